#pragma once

#include "netrep/command/fbs/Variant_generated.h"
#include "replication/obj/Path.h"

#include <QColor>
#include <QVariant>

// FlatBuffers forms of the paths and values that commands carry.
namespace netrep::command::fbs {

using PathVector = flatbuffers::Vector<std::uint32_t>;

// Writes the path root side first; an empty path gives an empty vector, never offset 0.
flatbuffers::Offset<PathVector> flatbuffersWritePath(flatbuffers::FlatBufferBuilder& builder, const obj::Path& path);
// Replaces the content of `path` (its own storage; paths that shared it keep theirs).
// A null vector gives the empty path.
void flatbuffersReadPath(const PathVector* vector, obj::Path& path);

flatbuffers::Offset<Color> flatbuffersWriteColor(flatbuffers::FlatBufferBuilder& builder, const QColor& color);
QColor flatbuffersReadColor(const Color* color);

// The UTF-8 text of a FlatBuffers string; empty for null.
QString flatbuffersReadText(const flatbuffers::String* text);

// Always writes a table; a value of a type the table cannot hold is logged and written empty.
flatbuffers::Offset<Variant> flatbuffersWriteVariant(flatbuffers::FlatBufferBuilder& builder, const QVariant& value);
// Invalid when the table holds nothing this reader knows.
QVariant flatbuffersReadVariant(const Variant* variant);

} // namespace netrep::command::fbs
