/*
 * Sets the run's default locale from the system, or Dutch when the system reports the C locale,
 * then swaps Qt's own translation to match. apply calls installQtTranslation last, so the
 * translation follows the locale it has just set.
 */
#include "platform/RegionalSettings.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace RegionalSettings {

void apply()
{
    if (QLocale::system().language() == QLocale::C) QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    else QLocale::setDefault(QLocale::system());
    installQtTranslation();
}

bool installQtTranslation()
{
    // A QPointer turns null when the old translator has been deleted elsewhere, so the delete
    // below then has nothing to do.
    static QPointer<QTranslator> installed;
    delete installed.data();
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}

} // namespace RegionalSettings
