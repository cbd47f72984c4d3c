// The main program's toolbar entry "使用手册" finds the manual program built
// beside it, and the manual starts as a program of its own, once per start.
#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include "toolbar.h"

class ManualBesideMainCheck : public QObject {
    Q_OBJECT
private slots:
    void builtBesideTheMainProgram()
    {
        const QFileInfo manual(QStringLiteral(MANUAL_PROGRAM));
        const QFileInfo main(QStringLiteral(MAIN_PROGRAM));
        QCOMPARE(manual.fileName(), QStringLiteral("使用手册"));
        QCOMPARE(main.fileName(), QStringLiteral("Tarnwick"));
        QCOMPARE(manual.absolutePath(), main.absolutePath());
        // This check is built in the same directory as both programs, so the
        // path the toolbar works out from its own directory is the manual's.
        QCOMPARE(QFileInfo(tw::ui::manualProgramPath()).canonicalFilePath(), manual.canonicalFilePath());
        QVERIFY(manual.isExecutable());
    }

    // Two starts give two independent running programs; each is ended here.
    void startsAsItsOwnProgramTwice()
    {
        QProcess first, second;
        for (QProcess* p : {&first, &second}) {
            p->setWorkingDirectory(QCoreApplication::applicationDirPath());
            p->start(tw::ui::manualProgramPath(), {});
            QVERIFY(p->waitForStarted(10000));
        }
        QTest::qWait(1500);
        QCOMPARE(first.state(), QProcess::Running);
        QCOMPARE(second.state(), QProcess::Running);
        QVERIFY(first.processId() != second.processId());
        for (QProcess* p : {&first, &second}) {
            p->kill();
            QVERIFY(p->waitForFinished(10000));
        }
    }
};

QTEST_GUILESS_MAIN(ManualBesideMainCheck)
#include "manual_beside_main_check.moc"
