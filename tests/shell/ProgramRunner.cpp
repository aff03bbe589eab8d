// A second program on a test's folder, started by the tests as a real
// process:
//   ProgramRunner start <folder>
//     runs the program's start-up on <folder>/db.daa (messages go to standard
//     error, the splash is closed at once, no network); when it runs, writes
//     "gestart" on standard output and keeps running until it is ended. The
//     exit code is the start-up's when it ends the start.
//   ProgramRunner afsluiten <folder>
//     as start, then opens the label window and ends the program with
//     "Afsluiten"; once the program's event loop has ended, writes
//     "afgesloten <n>" (n: the windows still shown) and goes on until its
//     standard input closes, as a process that takes its time to end.
//   ProgramRunner serve <folder>
//     one second program for many starts: for each folder read as a line on
//     standard input, runs the start-up on <folder>/db.daa as start does
//     (messages on standard error) and writes one line, "gestart" when the
//     program ran (it is then ended and gives up the database) or
//     "beeindigd <n>" with the start-up's exit code. Ends with its input.
// (A restore in a second program: tests/data/RestoreRunner.cpp.)
#include "data/Connection.h"
#include "data/DatabaseLock.h"
#include "platform/ProgramFolder.h"
#include "shell/frmFactuur.h"
#include "support/FakeHttpService.h"
#include "support/SplashCloser.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

int start(bool afsluiten)
{
    FakeHttpService http;
    auto* window = new frmFactuur;
    frmFactuur::StartResult result;
    {
        SplashCloser splash;
        result = window->MDIForm_Load();
    }
    if (result != frmFactuur::Running) {
        delete window;
        return result;
    }
    // As the program's main(): it ends with its main window.
    QObject::connect(window, &QObject::destroyed, qApp, &QCoreApplication::quit);
    if (afsluiten) {
        window->abMenu_ToolClick(QStringLiteral("tEtiket"));
        QTimer::singleShot(0, window, [window] { window->abMenu_ToolClick(QStringLiteral("tlAfsluiten")); });
    }
    std::fputs("gestart\n", stdout);
    std::fflush(stdout);
    const int code = QApplication::exec();
    if (!afsluiten) return code;
    int shown = 0;
    for (const QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible()) ++shown;
    std::printf("afgesloten %d\n", shown);
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return code;
}

int serve()
{
    char line[4096];
    while (std::fgets(line, sizeof line, stdin)) {
        setProgramFolder(QString::fromLocal8Bit(line).trimmed());
        FakeHttpService http;
        auto* window = new frmFactuur;
        frmFactuur::StartResult result;
        {
            SplashCloser splash;
            result = window->MDIForm_Load();
        }
        delete window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gobjConnectie().close();
        DatabaseLock::releaseForProcess();
        if (result == frmFactuur::Running)
            std::fputs("gestart\n", stdout);
        else
            std::printf("beeindigd %d\n", int(result));
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    const bool afsluiten = argc >= 2 && qstrcmp(argv[1], "afsluiten") == 0;
    const bool serves = argc >= 2 && qstrcmp(argv[1], "serve") == 0;
    const bool starts = afsluiten || serves || (argc >= 2 && qstrcmp(argv[1], "start") == 0);
    if (!starts) return 64;
    QApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) return 64;
    setProgramFolder(args.at(2));
    if (serves) return serve();
    return start(afsluiten);
}
