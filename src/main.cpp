#include "data/clsDatabase.h"
#include "data/Connection.h"
#include "invoicing/clsContrInstellingen.h"
#include "platform/ProgramFolder.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QMessageBox>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (QLocale::system().language() == QLocale::C) QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    else QLocale::setDefault(QLocale::system());

    if (!QFile::exists(databasePath())) {
        QMessageBox::critical(nullptr, QStringLiteral("Movrelta"), QStringLiteral("Databasebestand ontbreekt"));
        return 1;
    }
    clsContrInstellingen settings;
    settings.Ophalen();
    if (!settings.Instellingen()) return 1;
    return 0;
}
