#include "lumivex/net/RawFbFrame.h"

#include <utility>

namespace lumivex::net {

namespace {

// The writable address of a vector inside the packet, null when it does not lie in it.
template <class T>
T* viewInto(Packet& packet, const flatbuffers::Vector<T>& samples)
{
    const auto* begin = reinterpret_cast<const std::uint8_t*>(samples.Data());
    auto* first = packet.buffer();
    const std::size_t bytes = std::size_t(samples.size()) * sizeof(T);
    if (!first || begin < first || std::size_t(begin - first) > packet.length() || bytes > packet.length() - std::size_t(begin - first))
        return nullptr;
    return reinterpret_cast<T*>(first + (begin - first));
}

} // namespace

RawFbFrame::RawFbFrame(SharedPacket packet)
    : _packet(std::move(packet))
    , _in(_packet.get())
{
}

RawFbFrame::RawFbFrame(Packet* packet)
    : _in(packet)
{
}

bool RawFbFrame::readAfresh(const fbs::Frame* table)
{
    resetAll();
    detectionBoundingBoxes.clear();
    return read(table);
}

bool RawFbFrame::read(const fbs::Frame* table)
{
    if (!table || !pixelsMatchConfiguration(*table) || !Frame::read(table))
        return false;
    _bytes = nullptr;
    _samples2 = nullptr;
    _samples4 = nullptr;
    _length = 0;
    if (!_in)
        return false;
    if (const auto* data = table->data()) {
        _bytes = viewInto(*_in, *data);
        _length = _bytes ? data->size() : 0;
        return _bytes != nullptr;
    }
    if (const auto* data2 = table->data2()) {
        _samples2 = viewInto(*_in, *data2);
        _length = _samples2 ? 2 * data2->size() : 0;
        return _samples2 != nullptr;
    }
    if (const auto* data4 = table->data4()) {
        _samples4 = viewInto(*_in, *data4);
        _length = _samples4 ? 4 * data4->size() : 0;
        return _samples4 != nullptr;
    }
    return false;
}

} // namespace lumivex::net
