#pragma once

namespace netrep::obj {
class ObjectNode;
}

namespace tesmir {

// Makes `destination` a copy of `source`'s whole state (every attribute group and child, children
// the source lacks removed) through the object model's "Objs" buffer. Neither object is owned.
// False when the source cannot be written, the buffer does not verify or the read fails.
bool duplicateObject(const netrep::obj::ObjectNode* source, netrep::obj::ObjectNode* destination);

} // namespace tesmir
