#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The station's access to its own files on this machine.
namespace tesmir::localfiles {

// The whole content of a regular file (or of a Qt resource); none, with the reason in `error`,
// for a path naming anything else: a FIFO or a device is refused before it is opened, so that
// nothing waits for a writer, and what was opened is checked again.
std::optional<QByteArray> readRegularFile(const QString& path, QString& error);

// Creates the folder and its missing parents for the owner alone (0700, whatever the umask);
// folders that exist already stay as they are. True when the folder exists afterwards.
bool makeOwnerOnlyFolder(const QString& path);

// Makes the file its owner's alone: created empty (0600) with its missing folders when it does
// not exist, narrowed to 0600 when it does. For a file others write in place, such as the
// settings, whose writer then keeps the mode.
bool makeOwnerOnlyFile(const QString& path);

} // namespace tesmir::localfiles
