/*
 * Opens the file positioned at its end and takes that position as the size; after a failed open
 * tellg gives -1, which the cast turns into all bits set.
 */
#include "lumivexio/ReadSizeOfFile.h"

#include <fstream>
#include <string>

namespace lumivexio::details {

std::uint64_t readSizeOfFile(std::string_view path)
{
    std::ifstream file(std::string(path), std::ios::binary | std::ios::ate);
    return static_cast<std::uint64_t>(static_cast<std::streamoff>(file.tellg()));
}

} // namespace lumivexio::details
