#pragma once

#include "support/OffscreenScreen.h"

#include <QByteArray>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <sys/types.h>

class QWidget;

// A test program on a virtual X screen with a real window manager: Xvfb of the
// size the command line names (as for OffscreenScreen), openbox on it, and the
// program's windows shown through Qt's X platform, so each window of its own
// gets the frame and title bar a user sees around it, told by the window
// manager only after the window is shown.
namespace FramedScreen {

// Xvfb and openbox, started for the test program and ended with it. Xvfb
// takes the first free display number itself (-displayfd), so test programs
// that run side by side never meet; both processes are killed by the system
// when the test program ends, however it ends.
class Session {
public:
    explicit Session(QSize size);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Empty when both run; otherwise what went wrong.
    QString error() const { return m_error; }
    // ":<number>"
    QByteArray display() const { return m_display; }

private:
    bool startServer(QSize size);
    bool startWindowManager();

    QTemporaryDir m_dir;
    QString m_error;
    QByteArray m_display;
    pid_t m_server = -1;
    pid_t m_manager = -1;
};

// True when the test program runs on the X platform (under the window manager).
bool active();

// Where a shown window lies on the screen as the X server has it now: the
// frame the window manager made around it and the window itself inside it.
// Both are the window where nothing framed it.
struct ServerPlacement {
    QRect frame;
    QRect window;
    bool framed() const { return frame != window && frame.contains(window); }
};
ServerPlacement serverPlacement(const QWidget& window);

// Runs the test on the offscreen screen the command line names or, with
// "framed" after the size, on a virtual X screen of that size under openbox.
template <class Test> int exec(int argc, char** argv)
{
    std::vector<char*> args(argv, argv + argc);
    OffscreenScreen::takeSize(args);
    if (args.size() < 2 || QByteArray(args.at(1)) != "framed") return OffscreenScreen::runOffscreen<Test>(args);
    args.erase(args.begin() + 1);
    Session session(OffscreenScreen::size());
    if (!session.error().isEmpty()) {
        std::fprintf(stderr, "FAIL: no framed screen: %s\n", qPrintable(session.error()));
        return 1;
    }
    qputenv("DISPLAY", session.display());
    qputenv("QT_QPA_PLATFORM", "xcb");
    return OffscreenScreen::run<Test>(args);
}

} // namespace FramedScreen

// The main of a test program run on the screen its command line names, with
// or without a window manager.
#define MOVRELTA_TEST_MAIN_ON_SCREEN_FRAMED_OR_NOT(Test)                                                               \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        return FramedScreen::exec<Test>(argc, argv);                                                                   \
    }
