/*
 * Asks the user once before removing a set of keys, then runs the given removal for each key.
 * hideAfterQuestion passes modDatabase::Verbergen for the given table and key column as that
 * removal.
 */
#include "ui/RemoveAfterQuestion.h"

#include "data/modDatabase.h"
#include "platform/MessageService.h"

bool removeAfterQuestion(const QList<qint32>& keys, const QString& singular, const QString& plural,
                         const std::function<void(qint32)>& remove)
{
    // One key gets the singular text. An empty list or several keys get the plural.
    const QString& question = keys.size() == 1 ? singular : plural;
    if (msgBox(question, int(MessageService::YesNo) | int(MessageService::Question) | int(MessageService::DefaultButton2),
               QStringLiteral("Verwijderen module(n)"))
        != MessageService::Yes)
        return false;
    for (qint32 key : keys) remove(key);
    return true;
}

bool hideAfterQuestion(const QList<qint32>& keys, const QString& singular, const QString& plural,
                       const QString& table, const QString& keyColumn)
{
    return removeAfterQuestion(keys, singular, plural,
                               [&](qint32 key) { modDatabase::Verbergen(table, keyColumn, key); });
}
