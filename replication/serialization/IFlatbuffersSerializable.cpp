/*
 * Gives an object without a table its answers: the write returns offset 0 and the root read
 * returns null, both of which the JSON functions turn into errors, while flatbuffersRead accepts
 * its argument unread.
 */
#include "replication/serialization/IFlatbuffersSerializable.h"

namespace netrep::serialization {

flatbuffers::uoffset_t IFlatbuffersSerializable::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder&, const Flags&, const Flags&) const
{
    return 0;
}

const flatbuffers::Table* IFlatbuffersSerializable::flatbuffersReadRoot(const Buffer&) const
{
    return nullptr;
}

bool IFlatbuffersSerializable::flatbuffersRead(const flatbuffers::Table*, const Flags&)
{
    return true;
}

const char* IFlatbuffersSerializable::flatbuffersIdentifier() const
{
    return nullptr;
}

} // namespace netrep::serialization
