#pragma once

#include "replication/Flags.h"

#include <flatbuffers/flatbuffers.h>

namespace netrep::serialization {

// Everything that has a FlatBuffers form: replicated objects and commands.
class IFlatbuffersSerializable {
public:
    virtual ~IFlatbuffersSerializable() = default;

    // Writes the table into `builder` and returns its offset; 0 when nothing was written.
    virtual flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const Flags& attributes, const Flags& flags) const;
    // The root table of `buffer` once the whole table verifies, or null. The default refuses:
    // a class reads only what it named a table type for (obj::TableObject, TableCommand).
    virtual const flatbuffers::Table* flatbuffersReadRoot(const Buffer& buffer) const;
    virtual bool flatbuffersRead(const flatbuffers::Table* table, const Flags& flags);
    // Four-character file identifier of the table, or null.
    virtual const char* flatbuffersIdentifier() const;
};

} // namespace netrep::serialization
