#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <memory>

// Another program on the same file: a connection of its own that does not
// wait for a lock.
class OtherProgram {
public:
    explicit OtherProgram(const QString& path)
    {
        m_db = std::make_unique<QSqlDatabase>(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kName));
        m_db->setDatabaseName(path);
        m_db->setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        m_db->open();
    }
    ~OtherProgram()
    {
        m_db->close();
        m_db.reset();
        QSqlDatabase::removeDatabase(kName);
    }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;
    // True when the statement ran.
    bool run(const QString& sql) { return QSqlQuery(*m_db).exec(sql); }

private:
    static inline const QString kName = QStringLiteral("other-program");
    std::unique_ptr<QSqlDatabase> m_db;
};
