/*
 * Walks the process's memory map line by line and ties each address asked for to the mapped file
 * around it. Each line goes through readLine, parse and follow, and follow carries the current
 * image from one line to the next, so the lines must be taken in the map's order. Build ids are
 * read from memory only after the whole map has been walked. The chunk and line buffers are
 * members that find() and executable() share, so the two must not overlap.
 */
#include "platform/crashreport/LoadedImages.h"

#include <cstring>

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <unistd.h>

namespace crashreport {
namespace {

// Leaves `text` at the first character that is no lower-case hex digit: "7f00-" gives 0x7f00 and
// stops at the dash. False when there was no digit.
bool readHex(char*& text, std::uintptr_t& value)
{
    value = 0;
    const char* start = text;
    for (;; ++text) {
        const char c = *text;
        if (c >= '0' && c <= '9')
            value = value * 16 + static_cast<std::uintptr_t>(c - '0');
        else if (c >= 'a' && c <= 'f')
            value = value * 16 + static_cast<std::uintptr_t>(c - 'a' + 10);
        else
            break;
    }
    return text != start;
}

bool expect(char*& text, char c)
{
    if (*text != c)
        return false;
    ++text;
    return true;
}

void skipField(char*& text)
{
    while (*text != 0 && *text != ' ')
        ++text;
    while (*text == ' ')
        ++text;
}

// Copies of what lies in our own memory, so that no odd alignment is ever dereferenced.
template <typename T>
bool copyFrom(std::uintptr_t address, std::uintptr_t end, T& value)
{
    // `address > end` is tested first, since the subtraction would otherwise wrap to a huge size
    // and pass.
    if (address > end || end - address < sizeof(T))
        return false;
    std::memcpy(&value, reinterpret_cast<const void*>(address), sizeof(T));
    return true;
}

std::uintptr_t align4(std::uintptr_t size)
{
    // Note names and descriptions are padded to 4 bytes: 5 becomes 8, 4 stays 4.
    return (size + 3) & ~std::uintptr_t{3};
}

} // namespace

void LoadedImages::find(const std::uintptr_t* addresses, std::size_t count, std::size_t* imageOf)
{
    for (std::size_t i = 0; i < count; ++i)
        imageOf[i] = NONE;
    _size = 0;
    _current = NONE;
    const int fd = openMaps();
    if (fd < 0)
        return;
    while (readLine(fd)) {
        Mapping mapping;
        if (!parse(_line, mapping) || !follow(mapping))
            continue;
        for (std::size_t i = 0; i < count; ++i) {
            if (imageOf[i] != NONE || addresses[i] < mapping.start || addresses[i] >= mapping.end)
                continue;
            // The slot at _size is provisional until an address falls into it. Counting it here
            // keeps it; otherwise the next file mapped from offset 0 overwrites it. A later hit in
            // the same image finds _current below _size and does not count again.
            if (_current == _size)
                ++_size;
            imageOf[i] = _current;
        }
    }
    ::close(fd);
    for (std::size_t i = 0; i < _size; ++i)
        readBuildId(_images[i], _headerEnds[i]);
}

bool LoadedImages::executable(std::uintptr_t address)
{
    const int fd = openMaps();
    if (fd < 0)
        return false;
    bool found = false;
    while (!found && readLine(fd)) {
        Mapping mapping;
        found = parse(_line, mapping) && address >= mapping.start && address < mapping.end && mapping.executable;
    }
    ::close(fd);
    return found;
}

int LoadedImages::openMaps()
{
    // executable() may stop in the middle of a chunk, and its leftover must not be read as the
    // start of the new map.
    _chunkSize = 0;
    _chunkRead = 0;
    return ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
}

// "start-end perms offset device inode path", the path absent for anonymous memory.
bool LoadedImages::parse(char* line, Mapping& mapping)
{
    char* text = line;
    if (!readHex(text, mapping.start) || !expect(text, '-') || !readHex(text, mapping.end) || !expect(text, ' '))
        return false;
    mapping.readable = text[0] == 'r';
    mapping.executable = text[0] != 0 && text[1] != 0 && text[2] == 'x';
    skipField(text);
    if (!readHex(text, mapping.offset) || !expect(text, ' '))
        return false;
    // Skips device and inode. The padding before the path goes with the inode, so anonymous memory
    // ends up with an empty path.
    skipField(text);
    skipField(text);
    // Points into the caller's line, so it holds only until the next readLine().
    mapping.path = text;
    return true;
}

bool LoadedImages::readLine(int fd)
{
    std::size_t length = 0;
    bool any = false;
    for (;;) {
        if (_chunkRead == _chunkSize) {
            const ssize_t got = ::read(fd, _chunk, sizeof(_chunk));
            if (got <= 0)
                break;
            _chunkSize = static_cast<std::size_t>(got);
            _chunkRead = 0;
        }
        const char c = _chunk[_chunkRead++];
        any = true;
        if (c == '\n')
            break;
        // What does not fit is dropped, but the line is still consumed up to its newline, so the
        // next call starts at a line's beginning.
        if (length + 1 < sizeof(_line))
            _line[length++] = c;
    }
    _line[length] = 0;
    return any;
}

// A file's mappings follow one another from the one of offset 0 on; true when `mapping` is one
// of the current image's. Anonymous memory between them (a library's zeroed data) belongs to none.
bool LoadedImages::follow(const Mapping& mapping)
{
    // _current is left as it is, so that a file's mapping after the anonymous one still joins its
    // image.
    if (mapping.path[0] == 0)
        return false;
    if (mapping.path[0] == '/' && mapping.offset == 0) {
        // Once all slots are taken, addresses in further files stay NONE.
        _current = _size < MAX_IMAGES ? _size : NONE;
        if (_current == NONE)
            return false;
        Image& image = _images[_current];
        image.address = mapping.start;
        image.end = mapping.end;
        image.buildIdSize = 0;
        std::strncpy(image.path, mapping.path, sizeof(image.path) - 1);
        image.path[sizeof(image.path) - 1] = 0;
        // An unreadable first mapping gives an empty range, so readBuildId() fails its first
        // bounds check and never touches that memory.
        _headerEnds[_current] = mapping.readable ? mapping.end : mapping.start;
        return true;
    }
    // Compares only as many characters as an image keeps, so a path that was cut still matches.
    if (_current != NONE && std::strncmp(_images[_current].path, mapping.path, sizeof(Image::path) - 1) == 0) {
        _images[_current].end = mapping.end;
        return true;
    }
    _current = NONE;
    return false;
}

// The GNU build id note, found through the program headers in the file's first mapping.
void LoadedImages::readBuildId(Image& image, std::uintptr_t headerEnd)
{
    ElfW(Ehdr) header;
    if (!copyFrom(image.address, headerEnd, header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0
        || header.e_phentsize != sizeof(ElfW(Phdr)) || header.e_phoff > headerEnd - image.address)
        return;
    const std::uintptr_t programHeaders = image.address + header.e_phoff;
    // The loops below ignore copyFrom's result; this check is what ensures that each program
    // header lies within the mapping.
    if ((headerEnd - programHeaders) / sizeof(ElfW(Phdr)) < header.e_phnum)
        return;
    std::uintptr_t bias = image.address;
    for (std::size_t i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment;
        copyFrom(programHeaders + i * sizeof(segment), headerEnd, segment);
        if (segment.p_type == PT_LOAD) {
            // What to add to a file's virtual address to get the one in memory. With p_offset 0, a
            // segment of p_vaddr 0x400000 mapped at 0x400000 gives 0, and one of p_vaddr 0 gives
            // image.address.
            bias = image.address - (segment.p_vaddr - segment.p_offset);
            break;
        }
    }
    for (std::size_t i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment;
        copyFrom(programHeaders + i * sizeof(segment), headerEnd, segment);
        if (segment.p_type != PT_NOTE)
            continue;
        std::uintptr_t note = bias + segment.p_vaddr;
        // Only notes lying wholly in the first mapping are read, as nothing here shows that memory
        // beyond it is readable.
        if (note < image.address || note > headerEnd || headerEnd - note < segment.p_filesz)
            continue;
        const std::uintptr_t notesEnd = note + segment.p_filesz;
        ElfW(Nhdr) noteHeader;
        while (copyFrom(note, notesEnd, noteHeader)) {
            const std::uintptr_t name = note + sizeof(noteHeader);
            const std::uintptr_t description = name + align4(noteHeader.n_namesz);
            if (description > notesEnd || notesEnd - description < noteHeader.n_descsz)
                break;
            // The name's size of 4 counts the NUL after "GNU".
            if (noteHeader.n_type == NT_GNU_BUILD_ID && noteHeader.n_namesz == 4
                && std::memcmp(reinterpret_cast<const void*>(name), "GNU", 4) == 0) {
                image.buildIdSize = noteHeader.n_descsz < MAX_BUILD_ID_BYTES ? noteHeader.n_descsz : MAX_BUILD_ID_BYTES;
                std::memcpy(image.buildId, reinterpret_cast<const void*>(description), image.buildIdSize);
                return;
            }
            note = description + align4(noteHeader.n_descsz);
        }
    }
}

} // namespace crashreport
