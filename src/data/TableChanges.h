#pragma once

#include <QObject>
#include <QString>

// Tells the open lists that rows of a table were written outside them (an
// import of customers or articles), so that each list of that table reads
// its rows again. One object for the whole run; a list's controller
// listens while it lives.
class TableChanges : public QObject {
    Q_OBJECT
public:
    static TableChanges& instance();

    // The rows of the table ("Klant", "Artikel"; any case) have changed.
    void announce(const QString& table) { emit changed(table); }
    // Whether an announced name is the table (names compare in any case).
    static bool isTable(const QString& announced, const QString& table)
    {
        return announced.compare(table, Qt::CaseInsensitive) == 0;
    }

signals:
    void changed(const QString& table);

private:
    TableChanges() = default;
};
