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
    // The root table of `buffer`, or null when the buffer is not acceptable. The default
    // checks the frame (root offset, table start and vtable inside the buffer, identifier
    // when the class has one); classes that read fields verify their whole table.
    virtual const flatbuffers::Table* flatbuffersReadRoot(const Buffer& buffer) const;
    virtual bool flatbuffersRead(const flatbuffers::Table* table, const Flags& flags);
    // Four-character file identifier of the table, or null.
    virtual const char* flatbuffersIdentifier() const;
};

} // namespace netrep::serialization
