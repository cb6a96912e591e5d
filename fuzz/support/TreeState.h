#pragma once

#include "fuzz/support/Fuzz.h"

#include <string>

namespace netrep::obj {
class Manager;
class ObjectNode;
} // namespace netrep::obj

namespace netrep::serialization {
class IFlatbuffersSerializable;
}

namespace tesmir::fuzz {

// The object's (or command's) own finished buffer with every attribute group; empty when it
// writes nothing.
Bytes ownBuffer(const netrep::serialization::IFlatbuffersSerializable& object);
// The bytes, copied to aligned storage as a file or a datagram would be, read as the object's
// own table; false when it refuses them.
bool readOwnBuffer(netrep::serialization::IFlatbuffersSerializable& object, const std::uint8_t* data, std::size_t size);
// What a buffer round trip must keep: the object's own buffer reads into `reader`, an object of
// the same class (a fresh one, or one holding values that reading a whole table replaces), which
// writes it again to the byte.
void checkBufferRoundTrip(const netrep::serialization::IFlatbuffersSerializable& object,
    netrep::serialization::IFlatbuffersSerializable& reader);

// Shape and state of a tree, one line per object, depth first in ascending local uid: local uid,
// unique id under `manager` when one is given, and the object's own buffer in hexadecimal.
std::string treeState(const netrep::obj::ObjectNode& root, const netrep::obj::Manager* manager = nullptr);

} // namespace tesmir::fuzz
