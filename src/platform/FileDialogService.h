#pragma once

#include "platform/Service.h"

#include <QString>

// The file-open and folder dialogs. Both block until the user closes them
// and give "" when the user cancels.
class FileDialogService : public InstallableService<FileDialogService> {
public:
    virtual ~FileDialogService() = default;
    // One existing file; qtFilter is in Qt's form ("a (*.x);;b (*.y)"), its
    // first entry selected.
    virtual QString openFile(const QString& title, const QString& folder, const QString& qtFilter) = 0;
    // One folder of the file system.
    virtual QString chooseFolder(const QString& title) = 0;

    static FileDialogService& real();
};
