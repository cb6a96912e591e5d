#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QVariant>

namespace common::qt {

// A value from the bytes QDataStream wrote of a QVariant, read by Qt only when every count and
// length in them fits in the bytes there are. Qt's reader makes room for a list's count before
// it reads an element, so one corrupt count asks for more memory than there is and ends the
// process. Lists, maps, strings, byte arrays and fixed-size values are read; any other type,
// or lists nested deeper than a stack should take, give no value.
QVariant readStreamedVariant(const QByteArray& bytes, QDataStream::Version version);

} // namespace common::qt
