/*
 * Captures replicated objects as bytes or text so that two states can be compared. Every check
 * rests on ownBuffer: a round trip compares two such buffers, and treeState prints one for each
 * node. Reading goes through an aligned copy of the input.
 */
#include "fuzz/support/TreeState.h"

#include "replication/obj/Manager.h"

#include <utility>
#include <vector>

namespace tesmir::fuzz {

Bytes ownBuffer(const netrep::serialization::IFlatbuffersSerializable& object)
{
    flatbuffers::FlatBufferBuilder builder(256);
    // A write that returns 0 makes finished return an empty buffer.
    return finished(builder, object.flatbuffersWrite(builder, netrep::ALL_ATTRIBUTES, 0), object.flatbuffersIdentifier());
}

bool readOwnBuffer(netrep::serialization::IFlatbuffersSerializable& object, const std::uint8_t* data, std::size_t size)
{
    // Must live until the read is done, since the table points into this copy.
    const AlignedBytes aligned(data, size);
    const auto* table = object.flatbuffersReadRoot(netrep::Buffer{aligned.data(), aligned.size()});
    // A null root counts as refused and flatbuffersRead is not called.
    return table && object.flatbuffersRead(table, 0);
}

void checkBufferRoundTrip(const netrep::serialization::IFlatbuffersSerializable& object,
    netrep::serialization::IFlatbuffersSerializable& reader)
{
    const Bytes written = ownBuffer(object);
    require(readOwnBuffer(reader, written.data(), written.size()), "a written record reads back");
    require(ownBuffer(reader) == written, "a record read back writes the same buffer");
}

std::string treeState(const netrep::obj::ObjectNode& root, const netrep::obj::Manager* manager)
{
    static const char digits[] = "0123456789abcdef";
    std::string state;
    // An explicit stack replaces recursion, so a deep tree cannot exhaust the call stack.
    std::vector<std::pair<const netrep::obj::ObjectNode*, std::size_t>> stack{{&root, 0}};
    while (!stack.empty()) {
        // Taken by value, because pop_back destroys the element.
        const auto [object, depth] = stack.back();
        stack.pop_back();
        state.append(2 * depth, ' ').append(std::to_string(object->uid()));
        if (manager)
            state.append(" #").append(std::to_string(manager->getUniqueId(object)));
        state += ' ';
        // High half first: the byte 0x3f is written as 3f.
        for (const std::uint8_t byte : ownBuffer(*object))
            state.append({digits[byte >> 4], digits[byte & 15]});
        state += '\n';
        const auto& children = object->replicatedChildren();
        // Pushed in reverse so that the first child is popped first: children 1, 2, 3 go on as 3,
        // 2, 1, and the whole subtree of 1 is printed before 2.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.emplace_back(it->second, depth + 1);
    }
    return state;
}

} // namespace tesmir::fuzz
