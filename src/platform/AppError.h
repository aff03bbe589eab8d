#pragma once

#include <QString>
#include <exception>
#include <string>

// The one error type of the program: a number, a source and a description,
// thrown as an exception and passed up unchanged until an entry point from
// the window system catches it and shows it to the user.
class AppError : public std::exception {
public:
    // Numbers the program raises itself.
    enum Number : long {
        Overflow = 6,
        TypeMismatch = 13,
        SubscriptOutOfRange = 9,
        InvalidProcedureCall = 5,
        ObjectNotSet = 91,
        FileNotFound = 53,
        PathNotFound = 76,
        NoCurrentRecord = 3021,
        ConnectionClosed = 3709,
        DatabaseError = -2147467259, // the generic provider error
    };

    AppError(long number, QString source, QString description);

    // An error whose description is a whole message for the user (a
    // database held by another program): shown alone, without the wording
    // around other errors and without its number.
    static AppError userText(long number, QString source, QString description);
    bool IsUserText() const { return m_userText; }

    long Number() const { return m_number; }
    const QString& Source() const { return m_source; }
    const QString& Description() const { return m_description; }
    const char* what() const noexcept override { return m_what.c_str(); }

    // Standard errors with their usual description.
    static AppError overflow(const QString& source = {});
    static AppError typeMismatch(const QString& source = {});
    static AppError objectNotSet(const QString& source = {});
    static AppError subscriptOutOfRange(const QString& source = {});
    static AppError invalidProcedureCall(const QString& source = {});

private:
    long m_number;
    QString m_source;
    QString m_description;
    std::string m_what;
    bool m_userText = false;
};

// Throws ObjectNotSet when the pointer is empty; returns it otherwise.
template <typename P>
P& requireObject(P& pointer, const char* source)
{
    if (!pointer) throw AppError::objectNotSet(QString::fromLatin1(source));
    return pointer;
}
