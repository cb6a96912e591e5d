/*
 * Runs a small state machine of depth, string and escape flags over each read; the flags live in
 * members, so an object may be split anywhere between reads. One-byte reads and longer ones take
 * separate paths that follow the same rules on the same state. A finished text moves from the
 * pending buffer to the available list, which a failed extract leaves alone, so a caller can
 * collect after either result.
 */
#include "sensors/nettcpjson/Extractor.h"

#include <array>

namespace nettcpjson {

namespace {

// The bytes that change the scan's state, inside and outside string values.
struct ByteClasses {
    std::array<bool, 256> structural {};
    std::array<bool, 256> inString {};
    constexpr ByteClasses()
    {
        structural['{'] = structural['}'] = structural['"'] = true;
        inString['"'] = inString['\\'] = true;
    }
};
constexpr ByteClasses CLASSES;

} // namespace

Extractor::Extractor(std::uint64_t maxBufferAllowedSize)
    : _maxBufferAllowedSize(maxBufferAllowedSize)
{
}

bool Extractor::extract(const std::uint8_t* data, const std::size_t& size)
{
    if (!data || size == 0)
        return false;
    return size == 1 ? extractByte(*data) : extractRun(data, size);
}

bool Extractor::extractRun(const std::uint8_t* data, std::size_t size)
{
    const std::uint8_t* const end = data + size;
    // Where the bytes of the open object start in this read, and where the last object ended.
    const std::uint8_t* objectFrom = data;
    const std::uint8_t* lastEnd = nullptr;
    for (const std::uint8_t* p = data; p < end; ++p) {
        // An escape that ended the previous read still covers the first byte of this one, so a
        // quote split from its backslash does not close the string.
        if (_escaped) {
            _escaped = false;
            continue;
        }
        const auto& special = _inString ? CLASSES.inString : CLASSES.structural;
        while (p < end && !special[*p])
            ++p;
        if (p == end)
            break;
        const std::uint8_t c = *p;
        if (_inString) {
            _escaped = c == '\\';
            _inString = c != '"';
        } else if (c == '"') {
            // A quote between objects opens no string; otherwise a stray one would hide the next
            // opening brace.
            _inString = _depth > 0;
        } else if (c == '{') {
            if (_depth++ == 0)
                objectFrom = p;
        } else if (_depth == 0) {
            clear();
            return false;
        } else if (--_depth == 0) {
            // For an object begun in an earlier read objectFrom is still data, so its bytes here
            // join those already pending.
            appendPending(objectFrom, p + 1);
            _available.push_back(std::move(_pending));
            _pending.clear();
            lastEnd = p + 1;
        }
    }
    if (_depth > 0)
        appendPending(objectFrom, end);
    // With a maximum of 10 and a tail of 8, a read of 5 bytes that ends no object makes 13 and
    // fails; if an object ends at its second byte, the tail is 3.
    _tailSize = lastEnd ? std::uint64_t(end - lastEnd) : _tailSize + size;
    return tailAllowed();
}

bool Extractor::extractByte(std::uint8_t c)
{
    // The last closing brace is stored here, while the depth still counts it; the first opening
    // one is added below, as the depth is still 0 at this point.
    if (_depth > 0)
        _pending.push_back(char(c));
    if (_escaped) {
        _escaped = false;
    } else if (_inString) {
        _escaped = c == '\\';
        _inString = c != '"';
    } else if (c == '"') {
        _inString = _depth > 0;
    } else if (c == '{') {
        if (_depth++ == 0)
            _pending.push_back(char(c));
    } else if (c == '}') {
        if (_depth == 0) {
            clear();
            return false;
        }
        if (--_depth == 0) {
            _available.push_back(std::move(_pending));
            _pending.clear();
            _tailSize = 0;
            return true;
        }
    }
    ++_tailSize;
    return tailAllowed();
}

// Streams cut into reads of a byte or two are common: those go in without the general append.
void Extractor::appendPending(const std::uint8_t* from, const std::uint8_t* to)
{
    if (to - from == 1)
        _pending.push_back(char(*from));
    else
        _pending.append(reinterpret_cast<const char*>(from), std::size_t(to - from));
}

std::vector<std::string> Extractor::takeAvailableStrings()
{
    std::vector<std::string> taken;
    taken.swap(_available);
    return taken;
}

void Extractor::clear()
{
    _pending.clear();
    _tailSize = 0;
    _depth = 0;
    _inString = false;
    _escaped = false;
}

} // namespace nettcpjson
