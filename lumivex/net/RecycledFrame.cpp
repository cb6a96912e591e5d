#include "lumivex/net/RecycledFrame.h"

#include <algorithm>
#include <cstring>

namespace lumivex::net {

namespace {

// Vectors of a verified buffer may sit at any 2- or 4-byte boundary; the samples are copied as
// bytes, which is the little-endian layout of both sides.
template <class T>
void copySamples(const flatbuffers::Vector<T>& samples, std::uint8_t* target, std::uint32_t capacity)
{
    const auto bytes = std::min<std::size_t>(std::size_t(samples.size()) * sizeof(T), capacity);
    if (bytes > 0)
        std::memcpy(target, samples.Data(), bytes);
}

} // namespace

RecycledFrame::RecycledFrame(std::uint32_t length)
{
    setLength(length);
}

void RecycledFrame::reset(std::uint32_t length)
{
    resetAll();
    setLength(length);
}

bool RecycledFrame::setLength(std::uint32_t length)
{
    if (length == 0) {
        _bytes.reset();
        _length = _capacity = 0;
    } else if (!_bytes || length > _capacity) {
        _bytes.reset(new std::uint8_t[length]());
        _length = _capacity = length;
    } else {
        _length = length;
    }
    return true;
}

bool RecycledFrame::read(const fbs::Frame* table)
{
    if (!table || !pixelsMatchConfiguration(*table) || !Frame::read(table))
        return false;
    if (const auto* data = table->data())
        copySamples(*data, buffer(), length());
    else if (const auto* data2 = table->data2())
        copySamples(*data2, buffer(), length());
    else if (const auto* data4 = table->data4())
        copySamples(*data4, buffer(), length());
    return true;
}

} // namespace lumivex::net
