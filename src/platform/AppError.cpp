/*
 * Builds AppError values. The constructor works out the what() text once, so what() can hand out a
 * pointer into a member. The named factories attach a fixed Dutch description to each standard
 * number.
 */
#include "platform/AppError.h"

AppError::AppError(long number, QString source, QString description)
    : m_number(number), m_source(std::move(source)), m_description(std::move(description))
{
    // Example: number 6 with description "Overloop" gives what() = "6 - Overloop"; the source is
    // left out of this text.
    m_what = (QString::number(m_number) + QStringLiteral(" - ") + m_description).toStdString();
}

AppError AppError::userText(long number, QString source, QString description)
{
    AppError error(number, std::move(source), std::move(description));
    // userMessage reads this flag and then shows the description alone, without number or
    // surrounding wording.
    error.m_userText = true;
    return error;
}

AppError AppError::overflow(const QString& source)
{
    return AppError(Overflow, source, QStringLiteral("Overloop"));
}

AppError AppError::typeMismatch(const QString& source)
{
    return AppError(TypeMismatch, source, QStringLiteral("Typen komen niet overeen"));
}

AppError AppError::objectNotSet(const QString& source)
{
    return AppError(ObjectNotSet, source,
                    QStringLiteral("Objectvariabele of blokvariabele With is niet ingesteld"));
}

AppError AppError::subscriptOutOfRange(const QString& source)
{
    return AppError(SubscriptOutOfRange, source, QStringLiteral("Subscript valt buiten het bereik"));
}

AppError AppError::invalidProcedureCall(const QString& source)
{
    return AppError(InvalidProcedureCall, source, QStringLiteral("Ongeldige procedure-aanroep of ongeldig argument"));
}
