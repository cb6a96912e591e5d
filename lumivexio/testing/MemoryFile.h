#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace lumivexio {

// Bytes as a file that lives in memory only, opened by path like any file.
class MemoryFile {
public:
    MemoryFile(const std::uint8_t* data, std::size_t size);
    ~MemoryFile();
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    std::string path() const;
    // The whole file as it is now.
    std::vector<std::uint8_t> bytes() const;

private:
    int _fd;
};

} // namespace lumivexio
