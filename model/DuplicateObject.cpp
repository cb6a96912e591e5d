#include "model/DuplicateObject.h"

#include "replication/obj/Manager.h"
#include "replication/serialization/BufferCheck.h"

#include <flatbuffers/flatbuffers.h>

namespace tesmir {

bool duplicateObject(const netrep::obj::ObjectNode* source, netrep::obj::ObjectNode* destination)
{
    if (!source || !destination)
        return false;
    flatbuffers::FlatBufferBuilder builder(1024);
    {
        netrep::obj::Manager writer;
        // The writer only reads the tree it is given.
        writer.setRoot(const_cast<netrep::obj::ObjectNode*>(source));
        const auto root = writer.flatbuffersWrite(builder, 0);
        writer.clearRoot();
        if (root == 0)
            return false;
        builder.Finish(flatbuffers::Offset<void>(root), netrep::obj::Manager::flatbuffersIdentifier());
    }
    // A tree of 4-byte fields finishes on a 4-byte boundary; the reader wants 8.
    netrep::serialization::AlignedBytes aligned;
    const auto* tree = netrep::obj::Manager::flatbuffersReadRoot(aligned.of(builder.GetBufferPointer(), builder.GetSize()));
    if (!tree)
        return false;
    netrep::obj::Manager reader;
    reader.setRoot(destination);
    const bool read = reader.flatbuffersRead(tree, 0);
    reader.clearRoot();
    return read;
}

} // namespace tesmir
