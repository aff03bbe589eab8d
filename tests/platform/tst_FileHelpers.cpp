// modGlobal.BestandBestaat and TrimNull.
#include "platform/FileHelpers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class tst_FileHelpers : public QObject {
    Q_OBJECT
private slots:
    void bestandBestaat_data()
    {
        QTest::addColumn<QString>("relative"); // "" = the empty path; "<dir>" = the folder itself
        QTest::addColumn<bool>("expected");
        // The empty path is false even though the test folder and its files exist.
        QTest::newRow("empty path") << QString() << false;
        QTest::newRow("existing file") << QStringLiteral("db.daa") << true;
        QTest::newRow("existing folder") << QStringLiteral("<dir>") << true;
        QTest::newRow("sub folder") << QStringLiteral("sub") << true;
        QTest::newRow("missing file") << QStringLiteral("geen.daa") << false;
        QTest::newRow("file in missing folder") << QStringLiteral("nergens/db.daa") << false;
        // The name is looked up with its case as given, so upper case does not find db.daa here.
        QTest::newRow("name case differs") << QStringLiteral("DB.DAA") << false;
        QTest::newRow("star matches") << QStringLiteral("*.daa") << true;
        QTest::newRow("question mark matches") << QStringLiteral("db.d?a") << true;
        // Wildcards also match names that start with a dot: .verborgen* finds the file made below.
        QTest::newRow("hidden file matches") << QStringLiteral(".verborgen*") << true;
        QTest::newRow("wildcard without match") << QStringLiteral("*.bu1") << false;
        QTest::newRow("wildcard in missing folder") << QStringLiteral("nergens/*") << false;
        // Square brackets are taken literally, so [d]b.daa names no existing file.
        QTest::newRow("brackets are no wildcard") << QStringLiteral("[d]b.daa") << false;
    }
    void bestandBestaat()
    {
        QFETCH(QString, relative);
        QFETCH(bool, expected);
        // Each row gets a new temporary folder that is removed when dir goes out of scope, so rows
        // cannot see each other's files.
        QTemporaryDir dir;
        for (const QString& name : {QStringLiteral("db.daa"), QStringLiteral(".verborgen")}) {
            // Opening for writing creates an empty file, which is closed when file goes out of
            // scope at the end of each loop turn.
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        // Maps the row's text to the path under test: a null QString, the folder itself, or a name
        // inside the folder.
        const QString path = relative.isEmpty() ? QString()
            : relative == QLatin1String("<dir>") ? dir.path()
                                                 : dir.filePath(relative);
        QCOMPARE(modGlobal::BestandBestaat(path), expected);
    }

    void trimNull_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no NUL") << QStringLiteral("C:/map/bestand.txt") << QStringLiteral("C:/map/bestand.txt");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("cut at the first NUL") << QStringLiteral("abc") + QChar(0) + QStringLiteral("def") + QChar(0)
                                              << QStringLiteral("abc");
        // A leading NUL leaves nothing before it, so the result is empty.
        QTest::newRow("starts with NUL") << QString(QChar(0)) + QStringLiteral("abc") << QString();
        QTest::newRow("blanks kept") << QStringLiteral(" a ") + QChar(0) << QStringLiteral(" a ");
    }
    void trimNull()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QString argument = text;
        // TrimNull returns the text before the first NUL and leaves that same text in its
        // argument, which it receives by reference.
        QCOMPARE(modGlobal::TrimNull(argument), expected);
        QCOMPARE(argument, expected); // the argument is changed too
    }
};

QTEST_GUILESS_MAIN(tst_FileHelpers)
#include "tst_FileHelpers.moc"
