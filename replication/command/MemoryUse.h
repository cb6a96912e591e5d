#pragma once

#include <cstddef>

class QString;
class QVariant;

namespace netrep::obj {
class Path;
}

namespace netrep::command {

// Rough heap bytes a command keeps for its values, so that a stack can bound the memory of its
// history. Shared storage is counted as if it were the command's own.
std::size_t memoryUse(const QString& text);
std::size_t memoryUse(const QVariant& value);
std::size_t memoryUse(const obj::Path& path);

} // namespace netrep::command
