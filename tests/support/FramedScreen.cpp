#include "support/FramedScreen.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QList>
#include <QThread>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace FramedScreen {
namespace {

// Bounded waits: for Xvfb to take a display and openbox the screen (generous
// for a machine busy with other builds), and for each to end.
constexpr int kStartMs = 30000;
constexpr int kEndMs = 5000;

// Texts as the null-ended array of C strings that exec takes, made before a fork.
class CStrings {
public:
    explicit CStrings(const QList<QByteArray>& texts)
        : m_texts(texts)
    {
        for (QByteArray& text : m_texts) m_pointers.push_back(text.data());
        m_pointers.push_back(nullptr);
    }
    CStrings(const CStrings&) = delete;
    CStrings& operator=(const CStrings&) = delete;
    char** data() { return m_pointers.data(); }

private:
    QList<QByteArray> m_texts;
    std::vector<char*> m_pointers;
};

// This program's environment with the settings ("NAME=value") put in.
QList<QByteArray> environmentWith(const QList<QByteArray>& settings)
{
    QList<QByteArray> result;
    for (char** entry = environ; *entry; ++entry) {
        const QByteArray text(*entry);
        const QByteArray name = text.left(text.indexOf('=') + 1);
        if (std::none_of(settings.cbegin(), settings.cend(), [&](const QByteArray& s) { return s.startsWith(name); }))
            result << text;
    }
    return result << settings;
}

// Starts the command with its output in the log file; the system kills it
// when this program ends. keepOpen names a descriptor it inherits.
pid_t spawn(
    const QList<QByteArray>& command, const QList<QByteArray>& environment, const QByteArray& log, int keepOpen = -1)
{
    CStrings argv(command);
    CStrings envp(environment);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid != 0) return pid;
    // The child, until the exec: only calls that are safe after a fork.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(127);
    const int in = open("/dev/null", O_RDONLY);
    const int out = open(log.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || out < 0) _exit(127);
    dup2(in, STDIN_FILENO);
    dup2(out, STDOUT_FILENO);
    dup2(out, STDERR_FILENO);
    if (keepOpen >= 0) fcntl(keepOpen, F_SETFD, 0);
    execvpe(argv.data()[0], argv.data(), envp.data());
    _exit(127);
}

// Asks the process to end, and kills it when it has not ended in time.
void end(pid_t& pid)
{
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    const QDeadlineTimer deadline(kEndMs);
    while (waitpid(pid, nullptr, WNOHANG) == 0) {
        if (deadline.hasExpired()) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            break;
        }
        QThread::msleep(10);
    }
    pid = -1;
}

template <class Reply> using XReply = std::unique_ptr<Reply, decltype(&std::free)>;

} // namespace

Session::Session(QSize size)
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return;
    }
    if (startServer(size)) startWindowManager();
}

Session::~Session()
{
    end(m_manager);
    end(m_server);
}

bool Session::startServer(QSize size)
{
    int pipe[2];
    if (pipe2(pipe, O_CLOEXEC) != 0) {
        m_error = QStringLiteral("no pipe");
        return false;
    }
    const QString log = m_dir.filePath(QStringLiteral("xvfb.log"));
    const QByteArray screen = QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height()) + "x24";
    m_server = spawn(
        {"Xvfb", "-displayfd", QByteArray::number(pipe[1]), "-screen", "0", screen, "-dpi", "96", "-nolisten", "tcp"},
        environmentWith({}), QFile::encodeName(log), pipe[1]);
    ::close(pipe[1]);
    // Xvfb writes its display number and a line end once it takes connections.
    QByteArray number;
    const QDeadlineTimer deadline(kStartMs);
    while (m_server > 0 && !number.endsWith('\n') && !deadline.hasExpired()) {
        pollfd ready {pipe[0], POLLIN, 0};
        if (poll(&ready, 1, int(std::max<qint64>(1, deadline.remainingTime()))) <= 0) continue;
        char part[16];
        const ssize_t count = read(pipe[0], part, sizeof part);
        if (count <= 0) break;
        number.append(part, count);
    }
    ::close(pipe[0]);
    if (!number.endsWith('\n')) {
        QFile text(log);
        text.open(QIODevice::ReadOnly);
        m_error = QStringLiteral("Xvfb took no display: ") + QString::fromLocal8Bit(text.readAll());
        return false;
    }
    m_display = ':' + number.trimmed();
    return true;
}

bool Session::startWindowManager()
{
    const QString ready = m_dir.filePath(QStringLiteral("ready"));
    const QString log = m_dir.filePath(QStringLiteral("openbox.log"));
    QDir(m_dir.path()).mkpath(QStringLiteral("cache"));
    QDir(m_dir.path()).mkpath(QStringLiteral("config"));
    // openbox runs its start-up command once it manages the screen; its
    // cache and settings stay in the session's own folder.
    m_manager = spawn({"openbox", "--sm-disable", "--startup", "touch '" + QFile::encodeName(ready) + '\''},
        environmentWith({"DISPLAY=" + m_display, "XDG_CACHE_HOME=" + QFile::encodeName(m_dir.filePath("cache")),
            "XDG_CONFIG_HOME=" + QFile::encodeName(m_dir.filePath("config"))}),
        QFile::encodeName(log));
    const QDeadlineTimer deadline(kStartMs);
    while (m_manager > 0 && !QFile::exists(ready)) {
        if (waitpid(m_manager, nullptr, WNOHANG) == m_manager)
            m_manager = -1;
        else if (deadline.hasExpired())
            break;
        else
            QThread::msleep(20);
    }
    if (m_manager > 0 && QFile::exists(ready)) return true;
    QFile text(log);
    text.open(QIODevice::ReadOnly);
    m_error = QStringLiteral("openbox did not start on %1: %2")
                  .arg(QString::fromLatin1(m_display), QString::fromLocal8Bit(text.readAll()));
    return false;
}

bool active()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

ServerPlacement serverPlacement(const QWidget& window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !window.isVisible()) return {};
    xcb_connection_t* connection = x11->connection();
    const auto client = xcb_window_t(window.winId());
    // The frame is the window's ancestor just below the root.
    xcb_window_t top = client;
    xcb_window_t root = XCB_NONE;
    for (;;) {
        const XReply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, top), nullptr), &std::free);
        if (!tree) return {};
        root = tree->root;
        if (tree->parent == root || tree->parent == XCB_NONE) break;
        top = tree->parent;
    }
    const XReply<xcb_get_geometry_reply_t> outer(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, top), nullptr), &std::free);
    const XReply<xcb_get_geometry_reply_t> inner(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, client), nullptr), &std::free);
    const XReply<xcb_translate_coordinates_reply_t> at(
        xcb_translate_coordinates_reply(connection, xcb_translate_coordinates(connection, client, root, 0, 0), nullptr),
        &std::free);
    if (!outer || !inner || !at) return {};
    const int border = outer->border_width;
    return {QRect(outer->x, outer->y, outer->width + 2 * border, outer->height + 2 * border),
        QRect(at->dst_x, at->dst_y, inner->width, inner->height)};
}

} // namespace FramedScreen
