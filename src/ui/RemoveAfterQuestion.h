#pragma once

#include <QList>
#include <QString>

#include <functional>

// The lists' removal: the Yes/No question titled "Verwijderen module(n)"
// (question icon, No the default), the singular text for one key and the
// plural text for more; on Yes, remove runs for each key in the given order.
// An error from remove stops the loop and reaches the caller (the rows
// removed before it stay removed). Returns true when the user said Yes.
bool removeAfterQuestion(const QList<qint32>& keys, const QString& singular, const QString& plural,
                         const std::function<void(qint32)>& remove);

// The same where removing hides the row: only the table's Zichtbaar changes.
bool hideAfterQuestion(const QList<qint32>& keys, const QString& singular, const QString& plural,
                       const QString& table, const QString& keyColumn);
