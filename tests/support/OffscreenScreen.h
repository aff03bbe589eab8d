#pragma once

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

// A test program on an offscreen screen of a chosen size: its first argument
// "<width>x<height>" names the size (the rest go to the test), 800 x 600
// without one. The offscreen platform reads its screens from a configuration
// file named in QT_QPA_PLATFORM before the application object is made.
namespace OffscreenScreen {

// The size of the screen the test program runs on.
inline QSize& size()
{
    static QSize screen(800, 600);
    return screen;
}

// Takes a leading "<width>x<height>" argument into size().
inline void takeSize(std::vector<char*>& args)
{
    static const QRegularExpression form(QStringLiteral("^(\\d+)x(\\d+)$"));
    if (args.size() > 1) {
        const QRegularExpressionMatch m = form.match(QString::fromLocal8Bit(args.at(1)));
        if (m.hasMatch()) {
            size() = QSize(m.captured(1).toInt(), m.captured(2).toInt());
            args.erase(args.begin() + 1);
        }
    }
}

// Runs the test with its application object on the platform chosen before.
template <class Test> int run(std::vector<char*> args)
{
    int count = int(args.size());
    args.push_back(nullptr);
    QApplication app(count, args.data());
    Test test;
    return QTest::qExec(&test, count, args.data());
}

// Runs the test on an offscreen screen of size().
template <class Test> int runOffscreen(const std::vector<char*>& args)
{
    QTemporaryDir dir;
    QFile config(dir.filePath(QStringLiteral("screen.json")));
    if (!config.open(QIODevice::WriteOnly)) return 1;
    config.write(QStringLiteral(R"({"screens": [{"name": "Scherm", "x": 0, "y": 0, "width": %1, "height": %2,)"
                                R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                     .arg(size().width())
                     .arg(size().height())
                     .toUtf8());
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    return run<Test>(args);
}

template <class Test> int exec(int argc, char** argv)
{
    std::vector<char*> args(argv, argv + argc);
    takeSize(args);
    return runOffscreen<Test>(args);
}

} // namespace OffscreenScreen

// The main of a test program run on the screen its command line names.
#define MOVRELTA_TEST_MAIN_ON_SCREEN(Test)                                                                             \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        return OffscreenScreen::exec<Test>(argc, argv);                                                                \
    }
