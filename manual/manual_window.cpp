/*
 * Builds the manual's window and keeps its tree and its pages in step by position alone: topic k
 * is the k-th node in tree order and tab k. A picked node is turned into its index, and that index
 * selects the tab. Pages start empty and make their text boxes on first showing, or earlier when
 * titleBox or textBox asks for them.
 */
#include "manual_window.h"

#include <QFont>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "manual_pages.h"

namespace manual {

namespace {

QFont songFont(int pixelHeight, bool bold)
{
    // Sized in pixels, not points, so the text keeps its proportion to the boxes' fixed pixel
    // geometry at any screen resolution.
    QFont f(QStringLiteral("宋体"));
    f.setPixelSize(pixelHeight);
    f.setBold(bold);
    return f;
}

// A line indented by four blanks that starts with a Latin character is a
// command to type or a file's path: it shows in a fixed-pitch face, where
// "--" stays two hyphens and every character reads as typed.
void showCommandsFixedPitch(QTextEdit* box)
{
    QFont fixed(QStringLiteral("monospace"));
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setPixelSize(11);
    QTextCharFormat format;
    format.setFont(fixed, QTextCharFormat::FontPropertiesAll);
    for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next()) {
        const QString line = b.text();
        // The length test comes first because line[4] needs a fifth character. Four blanks and
        // "ls" match; a fifth blank or a Chinese character in that place does not.
        if (line.size() > 4 && line.startsWith(QStringLiteral("    ")) && line[4].unicode() < 0x80 && line[4] != u' ') {
            QTextCursor c(b);
            c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            c.mergeCharFormat(format);
        }
    }
}

QTextEdit* makeBox(QWidget* page, const QString& text, const QFont& font, bool centred)
{
    auto* box = new QTextEdit(page);
    box->setFont(font);
    box->setReadOnly(true);
    box->setAcceptRichText(false);
    if (centred) {
        // Every line centred, set once for the whole text before it is laid out.
        QTextOption option = box->document()->defaultTextOption();
        option.setAlignment(Qt::AlignHCenter);
        box->document()->setDefaultTextOption(option);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->document()->setDocumentMargin(2);
    }
    box->setPlainText(text);
    // Must follow setPlainText, which replaces the whole content: the formatting works on the
    // blocks that now exist.
    showCommandsFixedPitch(box);
    return box;
}

// One page of the tab control: its title and text boxes are made the first
// time it is shown or asked for.
class ManualPage : public QWidget {
public:
    explicit ManualPage(int k) : k_(k) { setObjectName(QStringLiteral("page%1").arg(k)); }

    // Runs its body once; later calls return at once, so showEvent, titleBox and textBox may all
    // call it in any order. The object names set here are what titleBox and textBox search for.
    void build()
    {
        if (built_)
            return;
        built_ = true;
        const ManualTopic& t = manualTopics()[static_cast<std::size_t>(k_)];
        const bool twoLines = (k_ == 0);
        QTextEdit* title = makeBox(this, QString::fromUtf8(t.title), songFont(19, true), true);
        title->setObjectName(QStringLiteral("title%1").arg(k_));
        QTextEdit* text = makeBox(this, QString::fromUtf8(t.text), songFont(14, false), false);
        text->setObjectName(QStringLiteral("text%1").arg(k_));
        // Both layouts end at the same height, 48 + 368 = 32 + 384 = 416; only the first page
        // gives its title the taller box.
        if (twoLines) {
            title->setGeometry(1, 1, 271, 48);
            text->setGeometry(1, 48, 271, 368);
        } else {
            title->setGeometry(1, 1, 271, 32);
            text->setGeometry(1, 32, 271, 384);
        }
        // Qt does not show children added to an already visible parent, so they are shown here. On
        // a hidden page they appear together with it.
        if (isVisible()) {
            title->show();
            text->show();
        }
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        build();
        QWidget::showEvent(event);
    }

private:
    int k_;
    bool built_ = false;
};

}  // namespace

ManualWindow::ManualWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName("ManualWindow");
    setWindowTitle(QStringLiteral("钣金展开使用手册"));
    setGeometry(50, 50, 445, 499);

    heading_ = new QLabel(QStringLiteral("钣金展开系统使用手册"), this);
    heading_->setObjectName("标签1");
    heading_->setGeometry(1, 0, 439, 32);
    heading_->setFont(songFont(20, true));
    heading_->setAlignment(Qt::AlignCenter);

    tree_ = new QTreeWidget(this);
    tree_->setObjectName("树型框1");
    tree_->setGeometry(0, 33, 168, 415);
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);

    pages_ = new QTabWidget(this);
    pages_->setObjectName("选择夹1");
    pages_->setGeometry(167, 32, 272, 432);
    // The pages are switched through the tree, so no headers and no frame:
    // each page fills the tab control.
    pages_->tabBar()->hide();
    pages_->setStyleSheet(QStringLiteral("QTabWidget::pane { border: 0; }"));

    // Holds the latest level 1 node, under which the following level 2 topics hang. The first
    // topic must therefore be level 1, or its node would have no place in the tree and later
    // indexes would shift.
    QTreeWidgetItem* parentNode = nullptr;
    const auto& topics = manualTopics();
    for (int k = 0; k < TOPIC_COUNT; ++k) {
        const ManualTopic& t = topics[k];
        const QString caption = QString::fromUtf8(t.node);
        if (t.level == 1)
            parentNode = new QTreeWidgetItem(tree_, QStringList{caption});
        else
            new QTreeWidgetItem(parentNode, QStringList{caption});

        pages_->addTab(new ManualPage(k), QString::number(k));
    }
    tree_->expandAll();
    pages_->setCurrentIndex(0);

    connect(tree_, &QTreeWidget::currentItemChanged, this, [this] { onNodePicked(); });
    // Clicking the node that is already current changes no current item, so the click is handled
    // too. When both signals arrive, the second selects the same page again, which does nothing.
    connect(tree_, &QTreeWidget::itemClicked, this, [this] { onNodePicked(); });

    onCreated();
}

void ManualWindow::onCreated()
{
    // The tab control ends at 32 + 432 = 464 and still fits in the height of 475.
    resize(445, 475);
}

QTextEdit* ManualWindow::titleBox(int page) const
{
    // The cast holds because the constructor adds only ManualPage tabs. An index out of range
    // gives a null widget, and so a null result.
    auto* p = static_cast<ManualPage*>(pages_->widget(page));
    if (!p)
        return nullptr;
    p->build();
    return p->findChild<QTextEdit*>(QStringLiteral("title%1").arg(page));
}

QTextEdit* ManualWindow::textBox(int page) const
{
    auto* p = static_cast<ManualPage*>(pages_->widget(page));
    if (!p)
        return nullptr;
    p->build();
    return p->findChild<QTextEdit*>(QStringLiteral("text%1").arg(page));
}

QTreeWidgetItem* ManualWindow::node(int index) const
{
    int k = 0;
    // The iterator visits a parent before its children, which is the order the constructor created
    // the nodes in, so the count equals the topic index.
    for (QTreeWidgetItemIterator it(tree_); *it; ++it, ++k)
        if (k == index)
            return *it;
    return nullptr;
}

int ManualWindow::currentNodeIndex() const
{
    const QTreeWidgetItem* current = tree_->currentItem();
    // With no current node the result is -1, which matches no topic in showPageForNode, so the
    // shown page stays.
    if (!current)
        return -1;
    int k = 0;
    for (QTreeWidgetItemIterator it(tree_); *it; ++it, ++k)
        if (*it == current)
            return k;
    return -1;
}

void ManualWindow::onNodePicked()
{
    showPageForNode(currentNodeIndex());
}

void ManualWindow::showPageForNode(int c)
{
    for (int k = 0; k < TOPIC_COUNT; ++k) {
        if (c == k) {
            pages_->setCurrentIndex(k);
            return;
        }
    }
}

}  // namespace manual
