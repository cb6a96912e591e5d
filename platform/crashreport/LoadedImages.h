#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>

namespace crashreport {

// The files mapped into this process (the executable and its shared libraries) that hold given
// addresses, found in /proc/self/maps, each with the build id read from its notes in memory.
// Async-signal-safe (open, read and close into fixed storage), for one caller at a time.
class LoadedImages {
public:
    static constexpr std::size_t MAX_IMAGES = 32;
    static constexpr std::size_t MAX_BUILD_ID_BYTES = 64;
    static constexpr std::size_t NONE = SIZE_MAX;

    struct Image {
        // Where the file's first byte is mapped, and the end of its last mapping.
        std::uintptr_t address = 0;
        std::uintptr_t end = 0;
        std::uint8_t buildId[MAX_BUILD_ID_BYTES] = {};
        std::size_t buildIdSize = 0;
        char path[PATH_MAX] = {};
    };

    // `imageOf[i]` becomes the index of the image holding `addresses[i]`, or NONE.
    void find(const std::uintptr_t* addresses, std::size_t count, std::size_t* imageOf);
    // Whether a mapping that lets code run holds `address`: a file's, the vDSO's or anonymous memory
    // (as a JIT writes).
    bool executable(std::uintptr_t address);
    std::size_t size() const { return _size; }
    const Image& operator[](std::size_t index) const { return _images[index]; }

private:
    struct Mapping {
        std::uintptr_t start = 0;
        std::uintptr_t end = 0;
        std::uintptr_t offset = 0;
        bool readable = false;
        bool executable = false;
        const char* path = "";
    };

    static bool parse(char* line, Mapping& mapping);
    int openMaps();
    bool readLine(int fd);
    bool follow(const Mapping& mapping);
    static void readBuildId(Image& image, std::uintptr_t headerEnd);

    Image _images[MAX_IMAGES];
    // The end of each image's first mapping when it is readable (its ELF header), else its address.
    std::uintptr_t _headerEnds[MAX_IMAGES] = {};
    std::size_t _size = 0;
    // The image the current mapping belongs to: _size while not yet kept, NONE for no file.
    std::size_t _current = NONE;
    char _chunk[4096];
    std::size_t _chunkSize = 0;
    std::size_t _chunkRead = 0;
    char _line[PATH_MAX + 128];
};

} // namespace crashreport
