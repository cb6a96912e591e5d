#pragma once

#include <QMetaEnum>
#include <QString>

namespace common::qt {

// The enumerator's own name of `value` in the Q_ENUM `Enum`, or `fallback` when no enumerator
// has that value.
template <class Enum>
QString enumKey(int value, const char* fallback = "Unknown")
{
    const char* key = QMetaEnum::fromType<Enum>().valueToKey(value);
    return QString::fromLatin1(key ? key : fallback);
}

} // namespace common::qt
