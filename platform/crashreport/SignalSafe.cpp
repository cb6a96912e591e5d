#include "platform/crashreport/SignalSafe.h"

#include <cstring>

#include <unistd.h>

namespace crashreport::signalsafe {

bool writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

void writeText(int fd, const char* text)
{
    writeAll(fd, text, std::strlen(text));
}

void writeNumber(int fd, std::uint64_t value)
{
    char digits[20];
    std::size_t n = sizeof(digits);
    do {
        digits[--n] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    writeAll(fd, digits + n, sizeof(digits) - n);
}

} // namespace crashreport::signalsafe
