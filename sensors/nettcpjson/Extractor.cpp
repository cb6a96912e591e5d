#include "sensors/nettcpjson/Extractor.h"

namespace nettcpjson {

Extractor::Extractor(std::uint64_t maxBufferAllowedSize)
    : _maxBufferAllowedSize(maxBufferAllowedSize)
{
}

bool Extractor::extract(const std::uint8_t* data, const std::size_t& size)
{
    if (!data || size == 0)
        return false;
    const char* bytes = reinterpret_cast<const char*>(data);
    // Start of the bytes of this read that belong to the open object.
    std::size_t objectFrom = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const char c = bytes[i];
        if (_inString) {
            if (_escaped)
                _escaped = false;
            else if (c == '\\')
                _escaped = true;
            else if (c == '"')
                _inString = false;
        } else if (c == '"') {
            _inString = _depth > 0;
        } else if (c == '{') {
            if (_depth++ == 0)
                objectFrom = i;
        } else if (c == '}') {
            if (_depth == 0) {
                clear();
                return false;
            }
            if (--_depth == 0) {
                _pending.append(bytes + objectFrom, i + 1 - objectFrom);
                _available.push_back(std::move(_pending));
                _pending.clear();
                _tailSize = 0;
                objectFrom = i + 1;
                continue;
            }
        }
        ++_tailSize;
    }
    if (_depth > 0)
        _pending.append(bytes + objectFrom, size - objectFrom);
    if (_tailSize > _maxBufferAllowedSize) {
        clear();
        return false;
    }
    return true;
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
