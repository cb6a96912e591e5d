#pragma once

#include <QByteArray>
#include <QString>

#include <flatbuffers/flatbuffers.h>

namespace common::qt {

// A verified table string as text: UTF-8 up to its first zero byte.
inline QString textOf(const flatbuffers::String& text)
{
    return QString::fromUtf8(QByteArray::fromRawData(text.c_str(), static_cast<int>(text.size())));
}

} // namespace common::qt
