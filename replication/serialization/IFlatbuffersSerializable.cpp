#include "replication/serialization/IFlatbuffersSerializable.h"

#include "replication/serialization/BufferCheck.h"

namespace netrep::serialization {

flatbuffers::uoffset_t IFlatbuffersSerializable::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder&, const Flags&, const Flags&) const
{
    return 0;
}

const flatbuffers::Table* IFlatbuffersSerializable::flatbuffersReadRoot(const Buffer& buffer) const
{
    return checkedRootTable(buffer, flatbuffersIdentifier());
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
