// The printed report on paper: a PDF printed under the offscreen platform,
// read back with pdftotext; the print button of each window.
#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QPrinter>

#include "calculation_window.h"
#include "calculators/pages.h"
#include "print_settings.h"
#include "registry.h"
#include "report_printer.h"
#include "ui_support.h"

using namespace tw;
using namespace tw::ui;

namespace {

// The text of a PDF as trimmed lines without the blank ones. Trimming also removes the form feed
// that pdftotext puts before the first line of a following page. The list is empty when the tool
// cannot be started or takes more than 60 seconds, so the comparisons in the tests then fail.
QStringList pdfText(const QString& pdf)
{
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    if (!p.waitForFinished(60000))
        return {};
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    QStringList lines;
    for (QString l : text.split('\n')) {
        l = l.trimmed();
        if (!l.isEmpty())
            lines << l;
    }
    return lines;
}

// Takes the number after "Pages:" in the output of pdfinfo. Without such a line the result is -1,
// which fails the caller's check for more than 100 pages.
int pdfPages(const QString& pdf)
{
    QProcess p;
    p.start("pdfinfo", {pdf});
    p.waitForFinished(60000);
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        if (l.startsWith("Pages:"))
            return l.mid(6).trimmed().toInt();
    return -1;
}

// Prints through the same configurePrinter and renderReport steps for each report and hands the
// path back, so that the call can stand inside pdfText.
QString printToPdf(const ReportDataSource& source, const QString& path)
{
    QPrinter printer(QPrinter::HighResolution);
    configurePrinter(printer, source.settings());
    // Format and file name come after configurePrinter, so whatever output the settings choose,
    // the report ends up in this PDF.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    renderReport(printer, source);
    return path;
}

}  // namespace

class ReportPrintingTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        installFontSubstitutions();
        initPrintSettings();
    }
    void cleanupTestCase() { freePrintSettings(); }

    void pageReportPrintsAsRows()
    {
        NavigationState nav{0, 0};
        CalculationWindow w(ShapeGroup::SingleSectionPipe, nav);
        ShapePageWidget* page = w.page(0);
        // The second box stays empty on purpose: the calculation has to cope with a blank input
        // here.
        const QStringList in = {"200", "", "45", "10", "12"};
        for (int i = 0; i < in.size(); ++i)
            page->inputBoxes()[static_cast<std::size_t>(i)]->setText(in[i]);
        page->calculate(0);
        // The variable starts with the value that is not expected, so the check below proves that
        // buildCurrentReport has set it. For page 1 it still holds Preview and must change to
        // Print.
        ReportAction action = ReportAction::Print;
        QCOMPARE(w.buildCurrentReport(action), 0);
        QCOMPARE(action, ReportAction::Preview);
        QCOMPARE(w.reportPrinter()->gridName(), QStringLiteral("打印表格0"));

        QTemporaryDir dir;
        const QStringList text = pdfText(printToPdf(w.reportPrinter()->dataSource(), dir.filePath("r.pdf")));
        const QDate d = QDate::currentDate();
        // The paper holds the title, the date, the result lines in order and the page footer.
        // Month and day have no leading zero, as in 2026年3月5日.
        QStringList expected = {"斜截圆柱管", QStringLiteral("%1年%2月%3日").arg(d.year()).arg(d.month()).arg(d.day())};
        for (const std::string& l : page->resultLines())
            expected << qs(l);
        expected << "第 1 页";
        // Comparing the whole list catches extra lines as well as lost ones, and the single footer
        // shows that the report fits on one page.
        QCOMPARE(text, expected);

        // Page 1 of the same window prints; the report title is its caption.
        w.tabs()->setCurrentIndex(1);
        QCOMPARE(w.buildCurrentReport(action), 1);
        QCOMPARE(action, ReportAction::Print);
        // Nothing was calculated on page 1, yet its report has three rows, the first of them the
        // title.
        QCOMPARE(w.reportPrinter()->dataSource().rows().size(), std::size_t(3));
        QCOMPARE(qs(w.reportPrinter()->dataSource().rows()[0].text), QStringLiteral("斜截椭圆柱管"));
    }

    void longListRunsOverPagesWithoutLosingRows()
    {
        std::vector<std::string> list;
        // Each line carries its own number, so a lost, repeated or misplaced row can be told from
        // its text.
        for (int i = 0; i < 10000; ++i)
            list.push_back("所求的f(" + std::to_string(i) + ")=" + std::to_string(i * 3));
        ReportDataSource source;
        buildReport(source, programPrintSettings(), list, "测试", "2026年12月19日");
        QTemporaryDir dir;
        const QString pdf = printToPdf(source, dir.filePath("long.pdf"));
        const QStringList text = pdfText(pdf);
        // Keeping only the lines with this prefix drops the title, the date and the footers, so
        // what is left should match the list row for row.
        QStringList rows;
        for (const QString& l : text)
            if (l.startsWith("所求的"))
                rows << l;
        QCOMPARE(rows.size(), 10000);
        // Every 997th row is compared, from 0 to 9970. Row 997 must read f(997)=2991; a row lost
        // earlier would shift it and show up here.
        for (int i = 0; i < 10000; i += 997)
            QCOMPARE(rows[i], QStringLiteral("所求的f(%1)=%2").arg(i).arg(i * 3));
        const int pages = pdfPages(pdf);
        QVERIFY(pages > 100);
        // The footer with the highest number must agree with the page count that pdfinfo gives, so
        // numbering runs through to the last page.
        QVERIFY(text.contains(QStringLiteral("第 %1 页").arg(pages)));
    }

    void everyWindowOwnsItsGrid()
    {
        // Indexed by group, and needs an entry for each one. The numbers are not the group index
        // throughout: group 2 has 22, groups 3 to 5 have 2 to 4, and from group 6 on both agree.
        // Grid, data source and provider of a window share one number.
        const int expected[] = {0, 1, 22, 2, 3, 4, 6, 7, 8, 9, 10};
        for (int g = 0; g < GROUP_COUNT; ++g) {
            NavigationState nav{g, 0};
            CalculationWindow w(static_cast<ShapeGroup>(g), nav);
            QCOMPARE(w.reportPrinter()->gridName(), QStringLiteral("打印表格%1").arg(expected[g]));
            QCOMPARE(w.reportPrinter()->dataSourceName(), QStringLiteral("打印数据源%1").arg(expected[g]));
            QCOMPARE(w.reportPrinter()->providerName(), QStringLiteral("打印提供者%1").arg(expected[g]));
        }
        // The report title of PlateMemberWindow page 14 keeps its trailing blank.
        NavigationState nav{2, 14};
        CalculationWindow w(ShapeGroup::PlateMember, nav);
        // Starts as Preview so that the expected Print can only come from the call.
        ReportAction action = ReportAction::Preview;
        QCOMPARE(w.buildCurrentReport(action), 14);
        QCOMPARE(action, ReportAction::Print);
        QCOMPARE(qs(w.reportPrinter()->dataSource().rows()[0].text), QStringLiteral("方口直角偏心连接管 "));
    }
};

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    tw::PageRegistry::setUp(tw::registerAllCalculators);
    QApplication app(argc, argv);
    ReportPrintingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_report_printing.moc"
