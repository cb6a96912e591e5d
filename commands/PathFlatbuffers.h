#pragma once

#include "replication/obj/Path.h"

#include <flatbuffers/flatbuffers.h>

namespace tesmir {

using PathVector = flatbuffers::Vector<std::uint32_t>;

// The path's local uids, root side first; an empty path gives an empty vector (never offset 0).
flatbuffers::Offset<PathVector> flatbuffersWritePath(flatbuffers::FlatBufferBuilder& builder, const netrep::obj::Path& path);
// A new path sharing nothing with the buffer; no vector gives the empty path.
netrep::obj::Path flatbuffersReadPath(const PathVector* vector);

} // namespace tesmir
