// The help topics: a missing help file, and a stub viewer started as a real process.
#include "platform/HelpViewerService.h"
#include "platform/ProcessList.h"
#include "platform/ProgramFolder.h"
#include "ui/clsHelp.h"
#include "support/FakeHelpViewerService.h"
#include "support/FakeMessageService.h"
#include "support/ScopedService.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The tests compare this name with `viewer.programName()` and pass it to `isProcessRunning`, so
// the stub's file name is the process name the running check looks for.
const QString kStubName = QStringLiteral("stubchmviewer");

// The real viewer service, counting its starts.
class CountingViewer : public HelpViewerService {
public:
    // The program name and each start are forwarded to `real()`, so a real process is started and
    // only the count is added.
    QString programName() const override { return real().programName(); }
    bool start(const QStringList& arguments) override
    {
        // The count goes up before the real start is tried, so a start that fails still counts;
        // `viewerThatCannotStartIsPassedOver` expects exactly 1 for a missing program.
        ++starts;
        return real().start(arguments);
    }
    int starts = 0;

private:
    // Built with `this`, so that while the object lives `clsHelp`'s starts reach this counter; the
    // `starts` checks in the tests rely on that.
    ScopedService<HelpViewerService> m_install{this};
};

// A viewer that writes its arguments and runs while the file "keep" exists.
void writeStub(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Each argument goes on its own line in `args.tmp`, which is then renamed to `args`, so a test
    // polling for `args` never reads a half-written list. The loop keeps the process alive until
    // the test deletes `keep`.
    file.write("#!/bin/sh\n"
               "d=$(dirname \"$0\")\n"
               "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$d/args.tmp\" && mv \"$d/args.tmp\" \"$d/args\"\n"
               "while [ -e \"$d/keep\" ]; do sleep 0.05; done\n");
    file.close();
    // Owner-execute is needed so the real viewer service can run the file as a program.
    QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
}

// Gives an empty list when the file can't be opened. The final newline would leave a trailing
// empty entry, so it is dropped: "a\nb\n" splits into ["a","b",""] and yields ["a","b"].
QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// Opening for writing creates an empty file, or empties an existing one; the `QFile` destructor
// closes it.
void touch(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}
} // namespace

class tst_clsHelp : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function and resets the global program folder and viewer program,
    // whose temporary folders are gone once that test ends.
    void cleanup()
    {
        setProgramFolder(QString());
        HelpViewerService::setProgram(QString());
    }

    void missingHelpFileShowsOnlyTheMessage()
    {
        QTemporaryDir folder;
        setProgramFolder(folder.path());
        FakeMessageService messages;
        FakeHelpViewerService viewer;
        // The folder is empty, so there is no `Movrelta.chm`. The call gives false, shows one
        // informational OK-only message and never reaches the viewer.
        QCOMPARE(clsHelp().ToonHelpPagina(QStringLiteral("Introductie.htm")), false);
        QCOMPARE(messages.calls.size(), 1);
        QCOMPARE(messages.calls[0].text, QStringLiteral("Helpbestand niet gevonden"));
        QCOMPARE(messages.calls[0].icon, int(MessageService::Information));
        QCOMPARE(messages.calls[0].buttons, int(MessageService::OkOnly));
        QCOMPARE(messages.calls[0].title, QString()); // the default caption
        QVERIFY(viewer.starts.isEmpty());
    }

    void topicOpensInTheViewerOnceWhileItRuns()
    {
        QTemporaryDir folder;
        QTemporaryDir stubFolder;
        setProgramFolder(folder.path());
        // The help file only has to exist, so an empty file is enough.
        touch(folder.filePath(QStringLiteral("Movrelta.chm")));
        const QString stub = stubFolder.filePath(kStubName);
        writeStub(stub);
        HelpViewerService::setProgram(stub);
        const QString keep = stubFolder.filePath(QStringLiteral("keep"));
        const QString args = stubFolder.filePath(QStringLiteral("args"));
        // `keep` must exist before the first topic, or the stub would exit at once and the running
        // checks below would fail.
        touch(keep);

        FakeMessageService messages;
        CountingViewer viewer;
        QCOMPARE(viewer.programName(), kStubName);
        // A stub left running from elsewhere would make the first topic show nothing, so this must
        // hold before the call.
        QVERIFY(!isProcessRunning(kStubName));
        // The result is false even though the viewer is started.
        QCOMPARE(clsHelp().ToonHelpPagina(QStringLiteral("klanten.htm")), false);
        QCOMPARE(viewer.starts, 1);
        QTRY_VERIFY(QFile::exists(args));
        // The expected arguments are "-showPage", the topic, and the full path of the help file in
        // the program folder.
        QCOMPARE(readLines(args), (QStringList{QStringLiteral("-showPage"), QStringLiteral("klanten.htm"),
                                               folder.filePath(QStringLiteral("Movrelta.chm"))}));
        QTRY_VERIFY(isProcessRunning(kStubName));
        QVERIFY(isProcessRunning(kStubName.toUpper())); // letter case does not count

        // While the viewer runs, another topic shows nothing.
        QVERIFY(QFile::remove(args));
        // The stub is still running, so no start is made and the count stays at 1.
        clsHelp().ToonHelpPagina(QStringLiteral("artikelen.htm"));
        QCOMPARE(viewer.starts, 1);

        // Once it has ended, the next topic starts it again.
        QVERIFY(QFile::remove(keep));
        // Waits until the stub's loop sees `keep` gone and the process ends.
        QTRY_VERIFY(!isProcessRunning(kStubName));
        clsHelp().ToonHelpPagina(QStringLiteral("Instellingen.htm"));
        QCOMPARE(viewer.starts, 2);
        QTRY_VERIFY(QFile::exists(args));
        // Entry 1 is the second argument, the topic.
        QCOMPARE(readLines(args).value(1), QStringLiteral("Instellingen.htm"));
        QVERIFY(messages.calls.isEmpty());
    }

    void viewerThatCannotStartIsPassedOver()
    {
        QTemporaryDir folder;
        setProgramFolder(folder.path());
        touch(folder.filePath(QStringLiteral("Movrelta.chm")));
        // No program exists at this path, so the start fails. It is counted once and no message is
        // shown.
        HelpViewerService::setProgram(folder.filePath(QStringLiteral("geen-viewer")));
        FakeMessageService messages;
        CountingViewer viewer;
        QCOMPARE(clsHelp().ToonHelpPagina(QStringLiteral("Introductie.htm")), false);
        QCOMPARE(viewer.starts, 1);
        QVERIFY(messages.calls.isEmpty());
    }
};

QTEST_MAIN(tst_clsHelp)
#include "tst_clsHelp.moc"
