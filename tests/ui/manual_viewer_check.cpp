// The manual window: its frame and controls, picking a topic in the tree,
// the faces its texts are drawn in, and the floating-point reset at start-up.
#include <QApplication>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QRawFont>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>
#include <cfenv>

#include "manual_pages.h"
#include "manual_program.h"
#include "manual_window.h"

using manual::ManualWindow;

class ManualViewerCheck : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { manual::installManualFonts(); }

    void windowFrameAndControls()
    {
        ManualWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), QStringLiteral("钣金展开使用手册"));
        // 24 lower than the design height of 499; left and top unchanged.
        QCOMPARE(w.geometry(), QRect(50, 50, 445, 475));

        QCOMPARE(w.heading()->text(), QStringLiteral("钣金展开系统使用手册"));
        QCOMPARE(w.heading()->geometry(), QRect(1, 0, 439, 32));
        QCOMPARE(w.heading()->font().pixelSize(), 20);
        QVERIFY(w.heading()->font().bold());
        QCOMPARE(w.tree()->geometry(), QRect(0, 33, 168, 415));
        QCOMPARE(w.pages()->geometry(), QRect(167, 32, 272, 432));
        QCOMPARE(w.pages()->count(), 6);
        QCOMPARE(w.pages()->currentIndex(), 0);
        // Without headers or frame, a page fills the tab control.
        QCOMPARE(w.pages()->currentWidget()->geometry(), QRect(0, 0, 272, 432));
    }

    void topicsAndPages_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("node");
        QTest::addColumn<QString>("parentNode");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QRect>("titlePlace");
        QTest::addColumn<QRect>("textPlace");
        const QRect title(1, 1, 271, 32), text(1, 32, 271, 384);
        QTest::newRow("0") << 0 << "使用手册" << "" << "钣金展开系统\n使用手册"
                           << QRect(1, 1, 271, 48) << QRect(1, 48, 271, 368);
        QTest::newRow("1") << 1 << "快速上手" << "使用手册" << "快速上手" << title << text;
        QTest::newRow("2") << 2 << "图形快选" << "使用手册" << "图形快选" << title << text;
        QTest::newRow("3") << 3 << "辅助功能" << "使用手册" << "辅助功能" << title << text;
        QTest::newRow("4") << 4 << "数据计算" << "使用手册" << "数据计算" << title << text;
        QTest::newRow("5") << 5 << "注意事项" << "" << "注意事项" << title << text;
    }

    // Node k sits at its level of the tree and shows page k, captioned with
    // its index, with its title and text boxes in their places and fonts.
    void topicsAndPages()
    {
        QFETCH(int, k);
        QFETCH(QString, node);
        QFETCH(QString, parentNode);
        QFETCH(QString, title);
        QFETCH(QRect, titlePlace);
        QFETCH(QRect, textPlace);

        ManualWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTreeWidgetItem* item = w.node(k);
        QVERIFY(item);
        QCOMPARE(item->text(0), node);
        QCOMPARE(item->parent() ? item->parent()->text(0) : QString(), parentNode);
        QVERIFY(!item->isHidden() && (!item->parent() || item->parent()->isExpanded()));

        w.tree()->setCurrentItem(w.node((k + 3) % 6));
        QCOMPARE(w.pages()->currentIndex(), (k + 3) % 6);
        w.tree()->setCurrentItem(item);
        QCOMPARE(w.pages()->currentIndex(), k);
        QCOMPARE(w.pages()->tabText(k), QString::number(k));

        QTextEdit* t = w.titleBox(k);
        QTextEdit* x = w.textBox(k);
        QVERIFY(t && x);
        QVERIFY(t->isVisible() && x->isVisible());
        QCOMPARE(t->toPlainText(), title);
        QCOMPARE(t->geometry(), titlePlace);
        QCOMPARE(x->geometry(), textPlace);
        QCOMPARE(t->font().family(), QStringLiteral("宋体"));
        QCOMPARE(x->font().family(), QStringLiteral("宋体"));
        QVERIFY(t->font().bold());
        QVERIFY(!x->font().bold());
        QCOMPARE(t->font().pixelSize(), 19);
        QCOMPARE(x->font().pixelSize(), 14);
        QVERIFY(!x->toPlainText().isEmpty());
        QVERIFY(x->isReadOnly());
        // The title, even on two lines, shows without scrolling.
        QVERIFY(t->document()->size().height() <= t->viewport()->height());
    }

    // A mouse click on a node shows its page, also when it is already the
    // current node and another page was brought up meanwhile.
    void clickingANode()
    {
        ManualWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (int k : {5, 0, 2, 2}) {
            if (k == 2)
                w.pages()->setCurrentIndex(4);
            QTreeWidgetItem* item = w.node(k);
            QTest::mouseClick(w.tree()->viewport(), Qt::LeftButton, {},
                              w.tree()->visualItemRect(item).center());
            QCOMPARE(w.tree()->currentItem(), item);
            QCOMPARE(w.pages()->currentIndex(), k);
        }
        QCOMPARE(w.titleBox(5)->toPlainText(), QStringLiteral("注意事项"));
    }

    void otherNodeIndexChangesNothing_data()
    {
        QTest::addColumn<int>("c");
        QTest::newRow("none") << -1;
        QTest::newRow("6") << 6;
        QTest::newRow("7") << 7;
        QTest::newRow("large") << 1000;
        QTest::newRow("below") << -2;
    }

    void otherNodeIndexChangesNothing()
    {
        QFETCH(int, c);
        ManualWindow w;
        w.pages()->setCurrentIndex(3);
        w.showPageForNode(c);
        QCOMPARE(w.pages()->currentIndex(), 3);
    }

    void clearingTheCurrentNodeChangesNothing()
    {
        ManualWindow w;
        w.tree()->setCurrentItem(w.node(4));
        QCOMPARE(w.pages()->currentIndex(), 4);
        w.tree()->setCurrentItem(nullptr);
        QCOMPARE(w.pages()->currentIndex(), 4);
    }

    // 宋体 resolves to the installed Song face, and every character of the
    // heading, the nodes and the pages is in it or in the Hei fallback.
    void everyCharacterHasAGlyph()
    {
        ManualWindow w;
        const QFont font = w.textBox(0)->font();
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("AR PL SungtiL GB"));
        QFont bold = font;
        bold.setBold(true);
        const QRawFont song = QRawFont::fromFont(font);
        QFont heiFont(QStringLiteral("WenQuanYi Micro Hei"));
        heiFont.setPixelSize(14);
        const QRawFont hei = QRawFont::fromFont(heiFont);
        QVERIFY(song.isValid() && hei.isValid());

        QString all = w.heading()->text() + w.windowTitle();
        for (const auto& t : manual::manualTopics())
            all += QString::fromUtf8(t.node) + QString::fromUtf8(t.title) + QString::fromUtf8(t.text);
        for (const QChar ch : all) {
            if (ch == u'\n' || ch == u' ')
                continue;
            QVERIFY2(song.supportsCharacter(ch) || hei.supportsCharacter(ch),
                     qPrintable(QStringLiteral("no glyph for %1").arg(ch)));
        }
    }

    // Qt's own texts in the window (the text boxes' context menu, any
    // standard button) are Chinese.
    void qtTextsAreChinese()
    {
        QVERIFY(manual::installManualTranslations());
        QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));
    }

    // Page 0 tells how the program is built, installed, started and removed
    // (the install check holds it to the files the install rule puts down).
    void installationSection()
    {
        const QString text = QString::fromUtf8(manual::manualTopics()[0].text);
        for (const char* needle : {"软件的安装与卸载", "./run.sh", "cmake --install build --prefix ~/.local",
                                   "~/.local/bin/Tarnwick", "应用程序菜单", "删除"})
            QVERIFY2(text.contains(QString::fromUtf8(needle)), needle);
    }

    // Start-up leaves round to nearest with nothing trapping, whatever the
    // environment was before.
    void floatingPointReset()
    {
        std::fesetround(FE_UPWARD);
        feenableexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW);
        QVERIFY(fegetexcept() != 0);
        manual::resetFloatingPoint();
        QCOMPARE(std::fegetround(), FE_TONEAREST);
        QCOMPARE(fegetexcept(), 0);
        volatile double zero = 0.0;
        QVERIFY(std::isinf(1.0 / zero));
        QVERIFY(std::isnan(zero / zero));
    }
};

QTEST_MAIN(ManualViewerCheck)
#include "manual_viewer_check.moc"
