/*
 * Writes text, numbers and JSON strings straight to a file descriptor, using stack buffers and
 * system calls, so that a signal handler can call it without allocating or locking. The writers
 * all pass through writeAll(), which alone tells whether the bytes went out.
 */
#include "platform/crashreport/SignalSafe.h"

#include <cerrno>
#include <cstring>

#include <sys/syscall.h>
#include <unistd.h>

namespace crashreport::signalsafe {
namespace {

constexpr char HEX_DIGITS[] = "0123456789abcdef";

// The length of the well-formed UTF-8 sequence at `text`, 0 when there is none (RFC 3629's table:
// no overlong forms, no surrogates, nothing past U+10FFFF).
std::size_t utf8Length(const unsigned char* text)
{
    const unsigned char lead = text[0];
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xbf;
    // 0xc0 and 0xc1 are left out because they could only begin overlong forms.
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        // Only the second byte's range depends on the lead: after 0xe0 a lower one would be
        // overlong, and after 0xed a higher one a surrogate (ed a0 80 would be U+D800).
        low = lead == 0xe0 ? 0xa0 : 0x80;
        high = lead == 0xed ? 0x9f : 0xbf;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        low = lead == 0xf0 ? 0x90 : 0x80;
        high = lead == 0xf4 ? 0x8f : 0xbf;
    } else {
        return 0;
    }
    // The string's final NUL fails this test and the one in the loop, so a sequence cut short is
    // never read past its end.
    if (text[1] < low || text[1] > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (text[i] < 0x80 || text[i] > 0xbf)
            return 0;
    }
    return length;
}

} // namespace

pid_t threadId()
{
    return static_cast<pid_t>(syscall(SYS_gettid));
}

bool writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        // Zero counts as failure too, since retrying it could loop forever. A short write goes on
        // with the rest.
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
    // Room for the largest value, 18446744073709551615. Digits come out lowest first, so the
    // buffer is filled from its end, and the do-while still writes "0" for zero.
    char digits[20];
    std::size_t n = sizeof(digits);
    do {
        digits[--n] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    writeAll(fd, digits + n, sizeof(digits) - n);
}

void writeHex(int fd, std::uint64_t value)
{
    // 16 digits and the "0x", which is also put in backwards: 0x2f is stored as f, 2, x, 0.
    char digits[18];
    std::size_t n = sizeof(digits);
    do {
        digits[--n] = HEX_DIGITS[value & 0xf];
        value >>= 4;
    } while (value > 0);
    digits[--n] = 'x';
    digits[--n] = '0';
    writeAll(fd, digits + n, sizeof(digits) - n);
}

void writeHexBytes(int fd, const std::uint8_t* bytes, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i) {
        // Both digits are kept, so 0x0a gives "0a".
        const char pair[2] = {HEX_DIGITS[bytes[i] >> 4], HEX_DIGITS[bytes[i] & 0xf]};
        writeAll(fd, pair, 2);
    }
}

void writeJsonString(int fd, const char* text)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    writeAll(fd, "\"", 1);
    while (*bytes != 0) {
        const unsigned char byte = *bytes;
        if (byte == '"' || byte == '\\') {
            const char escaped[2] = {'\\', static_cast<char>(byte)};
            writeAll(fd, escaped, 2);
        } else if (byte < 0x20) {
            const char escaped[6] = {'\\', 'u', '0', '0', HEX_DIGITS[byte >> 4], HEX_DIGITS[byte & 0xf]};
            writeAll(fd, escaped, 6);
        } else if (byte >= 0x80) {
            const std::size_t length = utf8Length(bytes);
            if (length == 0) {
                // Only one byte is replaced and reading resumes at the next, so the output stays
                // valid UTF-8.
                writeAll(fd, "?", 1);
            } else {
                writeAll(fd, reinterpret_cast<const char*>(bytes), length);
                // The sequence's last byte is left to the increment below.
                bytes += length - 1;
            }
        } else {
            writeAll(fd, reinterpret_cast<const char*>(bytes), 1);
        }
        ++bytes;
    }
    writeAll(fd, "\"", 1);
}

} // namespace crashreport::signalsafe
