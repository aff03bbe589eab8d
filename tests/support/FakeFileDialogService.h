/*
 * Stands in for the file dialog service. Each openFile or chooseFolder call appends a Call record
 * and returns the same answer, so a test sets answer before acting and reads calls afterwards. A
 * folder call stores empty folder and filter texts.
 */
#pragma once

#include "platform/FileDialogService.h"
#include "support/ScopedService.h"

#include <QList>
#include <QString>

// Records the dialogs asked for and answers with a set path ("" = cancelled).
class FakeFileDialogService : public FileDialogService {
public:
    struct Call {
        QString kind; // "file" or "folder"
        QString title;
        QString folder;
        QString filter;
    };

    QString openFile(const QString& title, const QString& folder, const QString& qtFilter) override
    {
        calls.append({QStringLiteral("file"), title, folder, qtFilter});
        return answer;
    }
    QString chooseFolder(const QString& title) override
    {
        calls.append({QStringLiteral("folder"), title, QString(), QString()});
        return answer;
    }

    QString answer;
    QList<Call> calls;

private:
    ScopedService<FileDialogService> m_install{this};
};
