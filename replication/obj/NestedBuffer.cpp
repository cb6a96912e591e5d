/*
 * Turns one object into a finished flatbuffer, embeds it as bytes in another buffer, and reads it
 * back. copy must follow a successful finish, while `scratch` still holds that buffer.
 */
#include "replication/obj/NestedBuffer.h"

#include "replication/obj/ObjectNode.h"

namespace netrep::obj {

bool NestedBuffer::finish(flatbuffers::FlatBufferBuilder& scratch, const ObjectNode& object, const Flags& flags)
{
    scratch.Clear();
    const flatbuffers::uoffset_t table = object.flatbuffersWrite(scratch, ALL_ATTRIBUTES, flags);
    if (table == 0)
        return false;
    scratch.Finish(flatbuffers::Offset<flatbuffers::Table>(table), object.flatbuffersIdentifier());
    return true;
}

flatbuffers::Offset<NestedBuffer::Bytes> NestedBuffer::copy(
    flatbuffers::FlatBufferBuilder& builder, const flatbuffers::FlatBufferBuilder& scratch)
{
    // Must come right before CreateVector: on its own, a byte vector is padded only for its length
    // field.
    builder.ForceVectorAlignment(scratch.GetSize(), sizeof(std::uint8_t), scratch.GetBufferMinAlignment());
    return builder.CreateVector(scratch.GetBufferPointer(), scratch.GetSize());
}

const flatbuffers::Table* NestedBuffer::table(
    const ObjectNode& object, const Bytes& bytes, serialization::AlignedBytes& aligned)
{
    return object.flatbuffersReadRoot(aligned.of(bytes.data(), bytes.size()));
}

} // namespace netrep::obj
