#pragma once

#include <QString>

// Making written files durable before they replace others.
namespace FileSync {

// Flushes the file's written data to the disk. False when the file cannot be
// opened or the disk refuses, with errno saying why.
bool syncFile(const QString& path);
// Flushes an open file's data to the disk.
bool syncDescriptor(int descriptor);
// Flushes the folder that holds the path, so that a rename or a new name in
// it survives a power cut. Failures are passed over (not every file system
// can sync a folder).
void syncFolderOf(const QString& path);
// Renames from over to, replacing an existing file in one step (both in one
// folder). False on failure; from then still exists.
bool replaceFile(const QString& from, const QString& to);
// Copies the file byte for byte under a name that must not exist yet, and
// flushes the copy to the disk (a scratch copy that is read and removed
// again need not be). Only a regular file is copied, and opening it never
// waits (a named pipe, a device). False on any failure (a partial copy is
// removed), with errno saying why.
enum class CopyKind { Kept, Scratch };
bool copyFile(const QString& from, const QString& to, CopyKind kind = CopyKind::Kept);
// A second name for the same file (a hard link); false where the file
// system has none, or the name exists.
bool linkFile(const QString& existing, const QString& newName);

} // namespace FileSync
