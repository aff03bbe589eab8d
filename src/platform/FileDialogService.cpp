/*
 * Gives the real FileDialogService as a function-local static. Its two calls open Qt's modal file
 * and folder dialogs over the active window, and a cancelled dialog returns an empty string.
 */
#include "platform/FileDialogService.h"

#include <QApplication>
#include <QFileDialog>

namespace {
class RealFileDialogService final : public FileDialogService {
public:
    QString openFile(const QString& title, const QString& folder, const QString& qtFilter) override
    {
        // getOpenFileName accepts only a file that exists.
        return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, folder, qtFilter);
    }
    QString chooseFolder(const QString& title) override
    {
        // No start folder is passed, so the folder dialog opens in Qt's default folder and lists
        // folders only.
        return QFileDialog::getExistingDirectory(QApplication::activeWindow(), title, QString(),
                                                 QFileDialog::ShowDirsOnly);
    }
};
} // namespace

FileDialogService& FileDialogService::real()
{
    static RealFileDialogService service;
    return service;
}
