/*
 * Sets up the process before any window shows: memory reuse, the application, the real message box
 * behind MessageService, regional settings and the icon. The main window's load step then either
 * ends the program with its result or the event loop runs.
 */
#include "platform/MemoryTuning.h"
#include "platform/MessageBoxService.h"
#include "platform/RegionalSettings.h"
#include "ui/ProductPicture.h"
#include "shell/frmFactuur.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    keepFreedMemoryForReuse();
    QApplication application(argc, argv);
    MessageService::setReal(&messageBoxService());
    RegionalSettings::apply();
    QApplication::setWindowIcon(ProductPicture::icon(64));

    auto* window = new frmFactuur;
    const frmFactuur::StartResult result = window->MDIForm_Load();
    if (result != frmFactuur::Running) {
        delete window;
        return result;
    }
    // The program ends with its main window, whatever window stayed open.
    QObject::connect(window, &QObject::destroyed, &application, &QCoreApplication::quit);
    return application.exec();
}
