#pragma once

#include <QStringList>

#include <flatbuffers/flatbuffers.h>

namespace tesmir {

using StringVector = flatbuffers::Vector<flatbuffers::Offset<flatbuffers::String>>;

// One UTF-8 string per element, then their vector in list order (empty for an empty list).
flatbuffers::Offset<StringVector> flatbuffersWriteStringList(flatbuffers::FlatBufferBuilder& builder, const QStringList& list);
// The elements in vector order; no vector gives an empty list.
QStringList flatbuffersReadStringList(const StringVector* vector);

} // namespace tesmir
