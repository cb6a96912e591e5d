#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace nettcpjson {

// Cuts a stream of JSON objects written back to back into the texts of the top-level objects.
// Braces inside string values do not count. The scan goes on where the previous read ended, so
// each byte is looked at once. Bytes outside objects are dropped.
class Extractor {
public:
    static constexpr std::uint64_t DEFAULT_MAX_BUFFER_ALLOWED_SIZE = 65535;

    explicit Extractor(std::uint64_t maxBufferAllowedSize = DEFAULT_MAX_BUFFER_ALLOWED_SIZE);

    // Feeds the bytes of one read; completed texts join the available ones. False for no bytes,
    // for a "}" outside any object, or when more than the maximum bytes have come since the last
    // complete object; then the scan starts afresh (texts completed before stay available).
    bool extract(const std::uint8_t* data, const std::size_t& size);

    const std::vector<std::string>& availableStrings() const { return _available; }
    std::vector<std::string> takeAvailableStrings();

    // Drops the bytes of an unfinished object; keeps the available texts.
    void clear();
    void setMaxBufferAllowedSize(std::uint64_t size) { _maxBufferAllowedSize = size; }

private:
    // A read of one byte, common in slow streams: the state machine alone, without the scan.
    bool extractByte(std::uint8_t c);
    // Kept out of line, so that a one-byte read enters without the scan's stack frame.
    [[gnu::noinline]] bool extractRun(const std::uint8_t* data, std::size_t size);
    void appendPending(const std::uint8_t* from, const std::uint8_t* to);
    // False, and the scan starts afresh, once the tail has grown past the maximum.
    bool tailAllowed()
    {
        if (_tailSize <= _maxBufferAllowedSize)
            return true;
        clear();
        return false;
    }

    std::vector<std::string> _available;
    // The unfinished object, from its opening brace.
    std::string _pending;
    // Bytes since the end of the last complete object, outside objects included.
    std::uint64_t _tailSize = 0;
    std::uint64_t _maxBufferAllowedSize;
    std::uint32_t _depth = 0;
    bool _inString = false;
    bool _escaped = false;
};

} // namespace nettcpjson
