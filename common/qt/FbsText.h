#pragma once

#include <QByteArray>
#include <QString>

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <limits>

namespace common::qt {

// A verified table string as text: UTF-8 up to its first zero byte. Decoded in place: a raw
// QByteArray around it would cost a heap block per string, and a show reads a name per object.
// The length is counted by a plain loop and kept visibly below 2^31, so that GCC sees neither a
// read past the String nor the strlen that QString::fromUtf8 makes of a length of -1.
inline QString textOf(const flatbuffers::String& text)
{
    const char* data = text.c_str();
    const uint length = qstrnlen(data, std::min<uint>(text.size(), std::numeric_limits<int>::max()));
    return QString::fromUtf8(data, static_cast<int>(length & 0x7fffffffu));
}

} // namespace common::qt
