#pragma once

#include "fuzz/support/Fuzz.h"

#include <string>

namespace netrep::obj {
class Manager;
class Object;
} // namespace netrep::obj

namespace netrep::serialization {
class IFlatbuffersSerializable;
}

namespace tesmir::fuzz {

// The object's (or command's) own finished buffer with every attribute group; empty when it
// writes nothing.
Bytes ownBuffer(const netrep::serialization::IFlatbuffersSerializable& object);

// Shape and state of a tree, one line per object, depth first in ascending local uid: local uid,
// unique id under `manager` when one is given, and the object's own buffer in hexadecimal.
std::string treeState(const netrep::obj::Object& root, const netrep::obj::Manager* manager = nullptr);

} // namespace tesmir::fuzz
