#pragma once

#include <cstddef>
#include <cstdint>

namespace crashreport::signalsafe {

// write() until every byte is out; false when the descriptor fails first.
bool writeAll(int fd, const char* data, std::size_t size);
void writeText(int fd, const char* text);
void writeNumber(int fd, std::uint64_t value);

} // namespace crashreport::signalsafe
