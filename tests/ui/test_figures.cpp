// Every page's figure names what the page asks for and keeps its texts
// legible: each input's letter is a text of the figure, every text lies on the
// white canvas, no two texts overlap as they are rendered, no text is empty or
// a leftover "None", the dimension texts have the house size and the
// development carries the plate fill.
#include <algorithm>

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>
#include <QTransform>
#include <QXmlStreamReader>

#include "calculators/pages.h"
#include "registry.h"
#include "ui_support.h"

using namespace tw;
using namespace tw::ui;

namespace {

// Figures mark a dimension text by this fill alone. The size check in figureFaults applies only to
// texts of this colour, so a change here without the same change in letterAt would leave the
// "small dimension letter" row with nothing to find.
const QString DIMENSION_COLOUR = QStringLiteral("#1f4fa0");
const QString PLATE_COLOUR = QStringLiteral("#f4efe1");
const double DIMENSION_SIZE = 18;

// Accepts the ASCII letters and the Greek range from capital alpha to small omega. Chinese
// characters lie outside all three ranges, which is what ends the run that inputLetter collects
// from the back of a label.
bool isLetterChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= 0x0391 && u <= 0x03C9);
}

bool isLetterOrDigitChar(QChar c) { return isLetterChar(c) || (c >= '0' && c <= '9'); }

// The letter an input label ends in: the run of Latin or Greek letters and
// digits at its end ("高度H2" -> "H2", "长轴2a" -> "2a"). A line break inside
// a label only wraps it ("高度H\r\n1" -> "H1"); trailing blanks and line
// breaks do not show. A label without such a letter ("多少等分") gives "".
QString inputLetter(const std::string& label)
{
    // Line breaks go first, wherever they stand, so that "高度H\r\n1" becomes "高度H1" and the
    // backward scan meets one unbroken run. Blanks inside a label stay and end the run.
    QString s = qs(label);
    s.remove(QLatin1Char('\r'));
    s.remove(QLatin1Char('\n'));
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    // The scan walks back from the end while it meets letters or digits. For "长轴2a" it takes "a"
    // and "2" and stops at "轴", leaving "2a"; an empty label leaves start at 0 and gives an empty
    // run.
    qsizetype start = s.size();
    while (start > 0 && isLetterOrDigitChar(s[start - 1]))
        --start;
    const QString run = s.mid(start);
    // A run of digits alone is a number in the label's wording and not a symbol, so "弯头节数12" gives
    // "" while "2a" counts because of its one letter.
    return std::any_of(run.begin(), run.end(), isLetterChar) ? run : QString();
}

struct FigureText {
    QString content;  // character data of the element, its tspans included
    QString fill;
    double fontSize = 0;
    // Line in the file as the XML reader stood when it had read the start tag; used only to locate
    // the text in fault messages.
    qint64 line = 0;
    QRectF bounds;    // as rendered, in canvas coordinates
};

QString describe(const FigureText& t)
{
    return QStringLiteral("text \"%1\" (line %2)").arg(t.content).arg(t.line);
}

QString describe(const QRectF& r)
{
    return QStringLiteral("[%1, %2 .. %3, %4]")
        .arg(r.left(), 0, 'f', 1)
        .arg(r.top(), 0, 'f', 1)
        .arg(r.right(), 0, 'f', 1)
        .arg(r.bottom(), 0, 'f', 1);
}

// One figure read twice: as XML for its texts and canvas, and through the
// SVG renderer the pages use for the texts' rendered bounds.
struct Figure {
    // Holds one entry for each outermost text element in document order. The constructor pairs
    // entries with the ids from tagTexts by index, so both must keep that order.
    QList<FigureText> texts;
    QRectF viewBox;
    // Stays a null rectangle unless the root's first child is a white rect. A null rectangle
    // contains nothing, so figureFaults then reports the background as well as the texts'
    // positions.
    QRectF canvas;  // the white background rectangle
    bool plateFilled = false;  // some shape carries the development's plate fill
    // Problems met while reading. When there are some, the other members may be only partly
    // filled, so figureFaults returns these before it looks at anything else.
    QStringList faults;

    // Takes the SVG by value because tagTexts rewrites it. The order matters: the XML pass fills
    // texts, tagging adds the ids, and only then can the renderer, loaded from the tagged copy, be
    // asked for each text's bounds.
    explicit Figure(QByteArray svg)
    {
        readXml(svg);
        if (!faults.isEmpty())
            return;
        const QStringList ids = tagTexts(svg);
        // The XML pass counts elements and the tagging counts tags by pattern. They can differ,
        // for instance when a comment holds a text tag, and pairing by index would then give texts
        // the bounds of their neighbours.
        if (ids.size() != texts.size()) {
            faults << QStringLiteral("%1 <text> tags but %2 text elements").arg(ids.size()).arg(texts.size());
            return;
        }
        QSvgRenderer renderer(svg);
        if (!renderer.isValid()) {
            faults << QStringLiteral("is not valid SVG");
            return;
        }
        viewBox = renderer.viewBoxF();
        // boundsOnElement leaves out the transformations of the parent elements, so the rectangle
        // is mapped through transformForElement to reach canvas coordinates. Without it a text
        // moved by its group would be checked at its unmoved place.
        for (qsizetype i = 0; i < texts.size(); ++i)
            texts[i].bounds = renderer.transformForElement(ids[i]).mapRect(renderer.boundsOnElement(ids[i]));
    }

private:
    // Walks the document once and keeps the nesting depth: the root is at depth 1 and its direct
    // children at depth 2. An XML error ends the loop, and the check after it turns the error into
    // a fault.
    void readXml(const QByteArray& svg)
    {
        QXmlStreamReader xml(svg);
        int depth = 0;
        int textDepth = 0;  // depth of the open <text>, 0 outside one
        bool firstDrawn = true;
        while (!xml.atEnd()) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (token == QXmlStreamReader::StartElement) {
                ++depth;
                const QXmlStreamAttributes a = xml.attributes();
                // Looks at the fill attribute of every element at any depth, so a plate shape
                // inside a group counts too. A fill given in a style attribute is not seen.
                if (a.value("fill").toString().compare(PLATE_COLOUR, Qt::CaseInsensitive) == 0)
                    plateFilled = true;
                // Only the root's very first child can be the background, whatever kind of element
                // it is, because anything drawn before it would be covered. A later white rect is
                // not accepted.
                if (depth == 2 && firstDrawn) {
                    firstDrawn = false;
                    if (xml.name() == QLatin1String("rect")
                        && a.value("fill").toString().compare("#ffffff", Qt::CaseInsensitive) == 0)
                        canvas = QRectF(a.value("x").toDouble(), a.value("y").toDouble(), a.value("width").toDouble(),
                                        a.value("height").toDouble());
                }
                // A text element nested in an open one starts no new entry; its characters go to
                // the outer text.
                if (xml.name() == QLatin1String("text") && textDepth == 0) {
                    textDepth = depth;
                    FigureText t;
                    t.fill = a.value("fill").toString();
                    t.fontSize = a.value("font-size").toDouble();
                    t.line = xml.lineNumber();
                    texts << t;
                }
            } else if (token == QXmlStreamReader::EndElement) {
                // The depth is compared before it is decremented, while it is still that of the
                // closing element. A closing tspan lies deeper than textDepth and so leaves the
                // text open.
                if (depth == textDepth)
                    textDepth = 0;
                --depth;
            } else if (token == QXmlStreamReader::Characters && textDepth != 0) {
                // The reader may deliver one text in several pieces, split around tspans for
                // example, so the pieces are appended. A non-zero textDepth guarantees that texts
                // has a last entry.
                texts.back().content += xml.text();
            }
        }
        if (xml.hasError())
            faults << QStringLiteral("XML error at line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    }

    // Gives every <text> tag an id the renderer can be asked about; returns
    // the ids in document order.
    static QStringList tagTexts(QByteArray& svg)
    {
        // The lookahead wants a blank, ">" or "/" after the tag name, which keeps out longer names
        // such as textPath. Group 1 holds the attributes, including the closing slash of a
        // self-closing tag.
        static const QRegularExpression tag(QStringLiteral("<text(?=[\\s>/])([^>]*)>"));
        static const QRegularExpression id(QStringLiteral("\\sid\\s*=\\s*\"([^\"]*)\""));
        QString s = QString::fromUtf8(svg);
        QStringList ids;
        QString out;
        qsizetype last = 0;
        for (QRegularExpressionMatchIterator it = tag.globalMatch(s); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            out += QStringView(s).mid(last, m.capturedStart() - last);
            // A text's own id is kept, since other parts of the figure may refer to it. The
            // pattern wants a blank before "id", so an attribute such as data-id does not pass for
            // one.
            const QRegularExpressionMatch own = id.match(m.captured(1));
            if (own.hasMatch()) {
                ids << own.captured(1);
                out += m.captured(0);
            } else {
                // The number is the count of ids gathered so far, those taken from the file
                // included: if the first text has its own id, the second becomes figure-text-1.
                ids << QStringLiteral("figure-text-%1").arg(ids.size());
                out += QStringLiteral("<text id=\"%1\"").arg(ids.back()) + m.captured(1) + QLatin1Char('>');
            }
            // Marks where the next copied stretch begins. The text between matches is passed
            // through unchanged, and the rest after the last match is added behind the loop.
            last = m.capturedEnd();
        }
        out += QStringView(s).mid(last);
        svg = out.toUtf8();
        return ids;
    }
};

// What is wrong with a figure of a page with these inputs; empty when nothing.
QStringList figureFaults(const QByteArray& svg, const std::vector<InputField>& inputs)
{
    const Figure figure(svg);
    QStringList faults = figure.faults;
    if (!faults.isEmpty())
        return faults;

    if (figure.viewBox != QRectF(0, 0, 600, 560))
        faults << QStringLiteral("canvas %1 is not 600 x 560").arg(describe(figure.viewBox));
    if (!figure.canvas.contains(figure.viewBox))
        faults << QStringLiteral("does not start with a white rectangle covering the canvas");
    // Texts must lie on the part of the white rectangle that is inside the view box. A rectangle
    // larger than the canvas therefore does not widen the permitted area.
    const QRectF area = figure.canvas & figure.viewBox;
    if (!figure.plateFilled)
        faults << QStringLiteral("no development is filled with the plate colour %1").arg(PLATE_COLOUR);

    for (const InputField& input : inputs) {
        // A label without a letter, such as "多少等分", asks for nothing in the figure and is skipped.
        const QString letter = inputLetter(input.label);
        if (letter.isEmpty())
            continue;
        // The whole trimmed text must equal the letter, so "H=" does not stand for "H". One
        // matching text is enough, and case counts.
        const bool shown = std::any_of(figure.texts.begin(), figure.texts.end(),
                                       [&](const FigureText& t) { return t.content.trimmed() == letter; });
        if (!shown)
            faults << QStringLiteral("no text \"%1\" for the input \"%2\"").arg(letter, displayLabel(input.label));
    }

    for (qsizetype i = 0; i < figure.texts.size(); ++i) {
        const FigureText& t = figure.texts[i];
        const QString content = t.content.trimmed();
        // An empty text gets this one fault and skips the remaining checks, which would only
        // report again that it renders nothing.
        if (content.isEmpty()) {
            faults << describe(t) + QStringLiteral(" is empty");
            continue;
        }
        if (content.contains(QLatin1String("None")))
            faults << describe(t) + QStringLiteral(" holds \"None\"");
        if (t.bounds.isEmpty())
            faults << describe(t) + QStringLiteral(" renders nothing");
        else if (!area.contains(t.bounds))
            faults << describe(t) + QStringLiteral(" at %1 runs off the drawing area %2")
                                        .arg(describe(t.bounds), describe(area));
        // The exact comparison works because 18 is exactly representable as a double. A missing
        // size, or one written with a unit such as "18px", converts to 0 and is reported too.
        if (t.fill.compare(DIMENSION_COLOUR, Qt::CaseInsensitive) == 0 && t.fontSize != DIMENSION_SIZE)
            faults << describe(t) + QStringLiteral(" is a dimension text of %1 px, not %2 px")
                                        .arg(t.fontSize)
                                        .arg(DIMENSION_SIZE);
        // Starting at i + 1 compares each pair once and never a text with itself. The intersection
        // must exceed 0.01 both ways, so boxes that merely touch, or meet through rounding, are no
        // overlap.
        for (qsizetype j = i + 1; j < figure.texts.size(); ++j) {
            const FigureText& u = figure.texts[j];
            const QRectF common = t.bounds & u.bounds;
            if (common.width() > 0.01 && common.height() > 0.01)
                faults << describe(t) + QStringLiteral(" and ") + describe(u)
                              + QStringLiteral(" overlap at %1").arg(describe(common));
        }
    }
    return faults;
}

QByteArray readFigure(const std::string& asset)
{
    QFile file(assetPath(asset));
    // A file that cannot be opened gives empty bytes. The XML reader reports these as a premature
    // end of document, so an unreadable figure shows up as a fault and not as a pass.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A canvas in the house style holding `body`.
QByteArray canvas(const char* body)
{
    // The white rectangle has to come before the body, because readXml takes only the root's first
    // child as the background.
    return QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"600\" height=\"560\" viewBox=\"0 0 600 560\">\n"
                      "<rect x=\"0\" y=\"0\" width=\"600\" height=\"560\" fill=\"#ffffff\"/>\n")
           + body + "\n</svg>\n";
}

QByteArray letterAt(const char* letter, int x, int y, int size = 18)
{
    // With the middle anchor, x is the centre of the text and y its baseline. A letter at x = 2
    // therefore reaches past the left edge, and one at y = 565 stands below the canvas height of
    // 560.
    return QStringLiteral("<text x=\"%1\" y=\"%2\" font-family=\"AR PL SungtiL GB, WenQuanYi Micro Hei, sans-serif\" "
                          "font-size=\"%3\" fill=\"#1f4fa0\" text-anchor=\"middle\">%4</text>\n")
        .arg(x)
        .arg(y)
        .arg(size)
        .arg(QString::fromUtf8(letter))
        .toUtf8();
}

}  // namespace

class FiguresTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before the other tests, so the fonts are settled before any text is measured; the
    // rendered bounds depend on them.
    void initTestCase() { installFontSubstitutions(); }

    void inputLetters_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("letter");
        QTest::newRow("letter and digit") << "高度H2" << "H2";
        QTest::newRow("Greek") << "角度φ" << "φ";
        QTest::newRow("trailing blank") << "下口半径R " << "R";
        QTest::newRow("trailing break") << "高度H\r\n" << "H";
        QTest::newRow("break inside") << "高度H\r\n1" << "H1";
        QTest::newRow("digit first") << "长轴2a" << "2a";
        QTest::newRow("letter only") << "n" << "n";
        QTest::newRow("no letter") << "多少等分" << "";
        QTest::newRow("digits only") << "弯头节数12" << "";
    }

    void inputLetters()
    {
        QFETCH(QString, label);
        QFETCH(QString, letter);
        QCOMPARE(inputLetter(label.toStdString()), letter);
    }

    void everyPageHasItsFigure()
    {
        const std::vector<PageDescriptor>& pages = PageRegistry::instance().pages();
        // The count guards the loop below, which would pass without a single check if the registry
        // were empty.
        QCOMPARE(pages.size(), std::size_t{127});
        for (const PageDescriptor& p : pages)
            QVERIFY2(assetExists(p.figure), qPrintable(qs(p.caption) + ": no figure " + qs(p.figure)));
    }

    void figureTexts_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("item");
        // One row per page, named after group and item, such as "g2_5", so that a failure names
        // its page and one page can be run alone.
        for (const PageDescriptor& p : PageRegistry::instance().pages()) {
            const int group = static_cast<int>(p.group);
            QTest::addRow("g%d_%d", group, p.item) << group << p.item;
        }
    }

    void figureTexts()
    {
        QFETCH(int, group);
        QFETCH(int, item);
        const PageDescriptor* page = PageRegistry::instance().find(group, item);
        QVERIFY(page);
        const QStringList faults = figureFaults(readFigure(page->figure), page->inputs);
        // One line each: a long failure message would be cut short.
        for (const QString& fault : faults)
            qWarning().noquote() << qs(page->figure) + ": " + fault;
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults in %2, listed above").arg(faults.size()).arg(qs(page->figure))));
    }

    // The check finds each kind of fault, and only where it is.
    void faultsAreFound_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("fault");  // empty: none expected
        const QByteArray plate = "<rect x=\"400\" y=\"400\" width=\"100\" height=\"100\" fill=\"#f4efe1\"/>\n";
        // The plate covers 400 to 500 both ways, clear of D at (300, 300) and H at (100, 300), so
        // that a row's fault comes from what the row itself adds.
        const QByteArray d = plate + letterAt("D", 300, 300);
        const QByteArray h = letterAt("H", 100, 300);
        QTest::newRow("clean") << d + h << "";
        // The group puts the plate and the D one level deeper, which shows that neither has to be
        // a direct child of the root.
        QTest::newRow("clean, in a group") << "<g>" + d + "</g>" + h << "";
        QTest::newRow("letter missing") << d << "no text \"H\" for the input \"高度H\"";
        QTest::newRow("letter in a longer text") << d + letterAt("H=", 100, 300) << "no text \"H\"";
        QTest::newRow("cut at the left edge") << d + letterAt("H", 2, 300) << "runs off the drawing area";
        QTest::newRow("below the canvas") << d + letterAt("H", 100, 565) << "runs off the drawing area";
        QTest::newRow("moved off by its group")
            << d + "<g transform=\"translate(0,-300)\">" + h + "</g>" << "runs off the drawing area";
        // H is only 6 to the right of and 6 below D, less than the size of an 18 px letter, so the
        // boxes cross. The next row, 16 to the right on the same baseline, must pass.
        QTest::newRow("overlap") << d + letterAt("H", 306, 306) << "overlap";
        QTest::newRow("side by side") << d + letterAt("H", 316, 300) << "";
        QTest::newRow("empty") << d + h + letterAt("", 200, 200) << "is empty";
        QTest::newRow("blank") << d + h + letterAt("  ", 200, 200) << "is empty";
        QTest::newRow("None") << d + h + letterAt("None", 200, 200) << "holds \"None\"";
        QTest::newRow("small dimension letter") << d + letterAt("H", 100, 300, 13) << "not 18 px";
        QTest::newRow("no plate fill") << letterAt("D", 300, 300) + h << "plate colour";
        QTest::newRow("no white canvas")
            << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 600 560\">") + d + h + "</svg>"
            << "white rectangle";
    }

    void faultsAreFound()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, fault);
        // A body that brings its own svg root is used as it stands; wrapping it would supply the
        // very white rectangle that the last row leaves out.
        const QByteArray svg = body.startsWith("<svg") ? body : canvas(body.constData());
        // The break after H must show neither in the letter looked for nor in the fault's wording,
        // and the third input must ask for no text.
        const std::vector<InputField> inputs = {{"直径D"}, {"高度H\r\n"}, {"多少等分"}};
        const QStringList faults = figureFaults(svg, inputs);
        if (fault.isEmpty())
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
        else
            QVERIFY2(faults.join("\n").contains(fault), qPrintable(faults.join("\n")));
    }
};

int main(int argc, char** argv)
{
    // The registry must be filled before qExec, because the data functions build their rows from
    // its pages.
    tw::PageRegistry::setUp(tw::registerAllCalculators);
    QApplication app(argc, argv);
    FiguresTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_figures.moc"
