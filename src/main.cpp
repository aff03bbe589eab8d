#include "platform/MemoryTuning.h"
#include "platform/MessageBoxService.h"
#include "ui/ProductPicture.h"
#include "shell/frmFactuur.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[])
{
    keepFreedMemoryForReuse();
    QApplication application(argc, argv);
    MessageService::setReal(&messageBoxService());
    // The regional settings: the system's, or Dutch when the system has none.
    if (QLocale::system().language() == QLocale::C) QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    else QLocale::setDefault(QLocale::system());
    QApplication::setWindowIcon(ProductPicture::icon(64));

    auto* window = new frmFactuur;
    const frmFactuur::StartResult result = window->MDIForm_Load();
    if (result != frmFactuur::Running) {
        delete window;
        return result;
    }
    return application.exec();
}
