#pragma once

#include <QByteArray>
#include <QString>

#include <flatbuffers/flatbuffers.h>

namespace netsession {

// A received text, read as UTF-8 up to its terminating zero. It stays plain text:
// nothing here or downstream may interpret it as markup.
inline QString wireText(const flatbuffers::String* text)
{
    return text ? QString::fromUtf8(QByteArray::fromRawData(text->c_str(), static_cast<int>(text->size())))
                : QString();
}

} // namespace netsession
