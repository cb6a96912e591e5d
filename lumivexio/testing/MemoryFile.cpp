/*
 * Keeps a byte buffer in an anonymous memory file and offers it by path. The object owns the
 * descriptor, and the path leads to the file only while the object lives.
 */
#include "lumivexio/testing/MemoryFile.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace lumivexio {
namespace {

[[noreturn]] void fail(const char* what) { throw std::system_error(errno, std::system_category(), what); }

} // namespace

MemoryFile::MemoryFile(const std::uint8_t* data, std::size_t size) : _fd(memfd_create("record", MFD_CLOEXEC))
{
    if (_fd < 0)
        fail("memfd_create");
    while (size > 0) {
        const ssize_t written = ::write(_fd, data, size);
        if (written < 0) {
            // The close may overwrite errno, which fail() reads for its message, so the write's
            // error is kept across it.
            const int error = errno;
            ::close(_fd);
            errno = error;
            fail("write to memory file");
        }
        // A write may take fewer bytes than asked; the loop goes on from there.
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

MemoryFile::~MemoryFile() { ::close(_fd); }

std::string MemoryFile::path() const { return "/proc/self/fd/" + std::to_string(_fd); }

std::vector<std::uint8_t> MemoryFile::bytes() const
{
    struct stat status;
    if (fstat(_fd, &status) != 0)
        fail("fstat of memory file");
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(status.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        // Reads at explicit offsets, leaving the descriptor's own position alone.
        const ssize_t read = pread(_fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (read <= 0)
            fail("read of memory file");
        done += static_cast<std::size_t>(read);
    }
    return bytes;
}

} // namespace lumivexio
