// "关闭本软件" ends the whole program at once with exit code 0 while the
// elbow-and-tee window is open over the quick-select window; the
// print-settings record is released once. The program runs in a child
// process, as it would for the user.
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

#include "application.h"
#include "calculation_window.h"
#include "main_window.h"
#include "print_settings.h"
#include "quick_select.h"

using namespace tw;
using namespace tw::ui;

namespace {

// Write end of the pipe to the parent, kept in a global because an exit handler takes no
// arguments. It is set in the child only, before anything there can exit.
int reportFd = -1;

// Runs at exit after the program's own release of the record.
void reportRecord()
{
    char buf[96];
    const int n = std::snprintf(buf, sizeof buf, "%ld %ld %d\n", printSettingsCreated(), printSettingsReleased(),
                                currentPrintSettings() == nullptr ? 1 : 0);
    // A failed write ends with _exit and a nonzero status, since calling exit again from inside an
    // exit handler is undefined.
    if (n > 0 && write(reportFd, buf, static_cast<size_t>(n)) < 0)
        _exit(3);
}

template <class W>
W* modal()
{
    return qobject_cast<W*>(QApplication::activeModalWidget());
}

int runChild(int argc, char** argv, bool viaEndButton)
{
    // Exit handlers run in reverse order of registration. Registered before runApplication, this
    // one runs after any that the program registers itself, so it sees the final counts.
    std::atexit(reportRecord);
    const int code = runApplication(argc, argv, [viaEndButton](MainWindow& main) {
        if (!viaEndButton) {
            QTimer::singleShot(0, &main, [&main] { main.close(); });
            return;
        }
        // Each step is queued before the call that opens the next window, because that call does
        // not return while the window is open. The queued step then runs in the open window's own
        // event loop and finds it as the active modal widget.
        QTimer::singleShot(0, &main, [&main] {
            QTimer::singleShot(0, [] {
                QuickSelectWindow* quick = modal<QuickSelectWindow>();
                // _Exit skips the exit handlers, so the pipe stays empty and the parent prints the
                // failure together with the status. The codes 4, 5 and 6 tell which step went
                // wrong.
                if (!quick)
                    std::_Exit(4);
                QTimer::singleShot(0, [] {
                    CalculationWindow* elbow = modal<CalculationWindow>();
                    if (!elbow || elbow->group() != ShapeGroup::ElbowTee)
                        std::_Exit(5);
                    elbow->extraButton("关闭本软件")->click();
                });
                quick->openShapeFromThumbnail(1);
                // Reached only when the program has been told to end.
                if (modal<QuickSelectWindow>() != quick && modal<QuickSelectWindow>() != nullptr)
                    std::_Exit(6);
            });
            main.openQuickSelect();
        });
    });
    return code;
}

int runCase(int argc, char** argv, bool viaEndButton)
{
    int fds[2];
    if (pipe(fds) != 0)
        return 1;
    // Each case gets its own process, forked before the parent has made any application object, so
    // the record counts start afresh.
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        reportFd = fds[1];
        // The child must leave through std::exit: this runs reportRecord, and it keeps the child
        // from returning into main and starting the second case.
        std::exit(runChild(argc, argv, viaEndButton));
    }
    // Without this close the parent would itself hold the pipe open for writing, and the read
    // below would wait for ever on a child that ended without a report.
    close(fds[1]);
    int status = 0;
    // Waiting before reading cannot block the child, as its report is under 96 bytes and fits in
    // the pipe.
    waitpid(pid, &status, 0);
    char buf[96] = {};
    const ssize_t got = read(fds[0], buf, sizeof buf - 1);
    close(fds[0]);
    long created = -1, released = -1;
    int cleared = 0;
    if (got <= 0 || std::sscanf(buf, "%ld %ld %d", &created, &released, &cleared) != 3) {
        std::fprintf(stderr, "FAIL: no report from the program (status %d)\n", status);
        return 1;
    }
    // A pass needs a normal exit with code 0 and the report "1 1 1": one record made, one
    // released, and the pointer null.
    const bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && created == 1 && released == 1 && cleared == 1;
    std::fprintf(stderr, "%s: %s: exit %d, records made %ld, released %ld, pointer cleared %d\n",
                 ok ? "PASS" : "FAIL", viaEndButton ? "关闭本软件" : "closing the main window",
                 WIFEXITED(status) ? WEXITSTATUS(status) : -1, created, released, cleared);
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int failures = 0;
    failures += runCase(argc, argv, true);
    failures += runCase(argc, argv, false);
    std::fprintf(stderr, "%d passed, %d failed\n", 2 - failures, failures);
    return failures == 0 ? 0 : 1;
}
