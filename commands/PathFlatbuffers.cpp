/*
 * Converts object paths to and from FlatBuffers vectors by delegating to the replication library;
 * the read fills a fresh path and returns it by value.
 */
#include "commands/PathFlatbuffers.h"

#include "replication/command/FlatbuffersValues.h"

namespace tesmir {

flatbuffers::Offset<PathVector> flatbuffersWritePath(flatbuffers::FlatBufferBuilder& builder, const netrep::obj::Path& path)
{
    return netrep::command::fbs::flatbuffersWritePath(builder, path);
}

netrep::obj::Path flatbuffersReadPath(const PathVector* vector)
{
    netrep::obj::Path path;
    netrep::command::fbs::flatbuffersReadPath(vector, path);
    return path;
}

} // namespace tesmir
