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

} // namespace tesmir::localfiles
