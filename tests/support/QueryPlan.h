#pragma once

#include "support/TestDatabase.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

// How SQLite reads the statement, through a connection of its own (its
// parameters bound, as a save binds them).
inline QString queryPlan(const TestDatabase& db, const QString& sql)
{
    QStringList steps;
    {
        QSqlDatabase own = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plan"));
        own.setDatabaseName(db.path());
        if (own.open()) {
            QSqlQuery q(own);
            q.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
            for (qsizetype i = sql.count(QLatin1Char('?')); i > 0; --i) q.addBindValue(QStringLiteral("7"));
            if (q.exec())
                while (q.next()) steps << q.value(3).toString();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("plan"));
    return steps.join(QLatin1Char(' '));
}
