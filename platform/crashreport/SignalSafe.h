#pragma once

#include <cstddef>
#include <cstdint>

#include <sys/types.h>

namespace crashreport::signalsafe {

// The calling thread's id, as the kernel numbers it.
pid_t threadId();
// write() until every byte is out, again after a signal interrupted it; false when the
// descriptor fails first.
bool writeAll(int fd, const char* data, std::size_t size);
void writeText(int fd, const char* text);
void writeNumber(int fd, std::uint64_t value);
// "0x" and lower-case hexadecimal digits.
void writeHex(int fd, std::uint64_t value);
// `size` bytes as lower-case hexadecimal digit pairs.
void writeHexBytes(int fd, const std::uint8_t* bytes, std::size_t size);
// `text` as a JSON string, quotes included; a byte that is not part of well-formed UTF-8 is
// written as '?', since a JSON reader refuses the whole text for it.
void writeJsonString(int fd, const char* text);

} // namespace crashreport::signalsafe
