#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QVariantList>

// A fresh "db.daa" made from the schema file in a temporary program folder.
// The shared connection is closed when the database is made and dropped.
class TestDatabase {
public:
    // makeFile false: the program folder exists but holds no "db.daa".
    explicit TestDatabase(bool makeFile = true);
    ~TestDatabase();

    QString folder() const { return m_dir.path(); }
    QString path() const;
    // Runs a statement through a connection of its own (fixtures and checks).
    void exec(const QString& sql, const QVariantList& params = {}) const;
    QVariant scalar(const QString& sql, const QVariantList& params = {}) const;
    // The same on another database file (a backup, a file to restore).
    static QVariant scalarOn(const QString& databaseFile, const QString& sql, const QVariantList& params = {});
    // The whole file, for before-and-after comparisons.
    QByteArray bytes() const;

private:
    QTemporaryDir m_dir;
};
