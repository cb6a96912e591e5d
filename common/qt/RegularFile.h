#pragma once

#include <QByteArray>
#include <QString>

#include <limits>
#include <optional>

namespace common::qt {

// The whole content of a regular file (or of a Qt resource); none, with the reason in `error`,
// for a path naming anything else: a FIFO or a device is refused before it is opened, so that
// nothing waits for a writer, and what was opened is checked again. A file of more than
// `maxSize` bytes is refused from its size, before a byte of it is read.
std::optional<QByteArray> readRegularFile(
    const QString& path, QString& error, qint64 maxSize = std::numeric_limits<qint64>::max());

} // namespace common::qt
