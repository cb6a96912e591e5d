#include "net/udp/DatagramRing.h"


namespace netudp {

DatagramRing::DatagramRing(std::size_t capacity)
    : _slots(capacity)
{
}

bool DatagramRing::isFree(std::size_t slot) const
{
    return _slots[slot] && isSoleHolder(_slots[slot]);
}

std::shared_ptr<RecycledDatagram> DatagramRing::reuse(std::size_t slot, std::size_t length)
{
    _position = slot;
    _slots[slot]->reset(length);
    return _slots[slot];
}

std::shared_ptr<RecycledDatagram> DatagramRing::make(std::size_t length)
{
    if (_fill > 0) {
        if (isFree(0))
            return reuse(0, length);
        const auto next = _position + 1;
        if (next < _fill && isFree(next))
            return reuse(next, length);
    }
    if (_fill == _slots.size())
        return _overflow.make(length);
    auto datagram = std::make_shared<RecycledDatagram>(length);
    ++_fill;
    _position = _position + 1 < _fill ? _position + 1 : 0;
    _slots[_position] = datagram;
    return datagram;
}

std::size_t DatagramRing::fill() const { return _fill; }
std::size_t DatagramRing::capacity() const { return _slots.size(); }

bool DatagramRing::resize(std::size_t capacity)
{
    if (capacity == 0)
        return false;
    _slots.assign(capacity, nullptr);
    _fill = 0;
    _position = 0;
    return true;
}

void DatagramRing::clear()
{
    for (auto& slot : _slots)
        slot.reset();
    _fill = 0;
    _position = 0;
    _overflow.clear();
}

void DatagramRing::release()
{
    std::vector<std::shared_ptr<RecycledDatagram>> kept(_slots.size());
    std::size_t count = 0;
    for (std::size_t i = 0; i < _fill; ++i) {
        if (isFree(i))
            kept[count++] = std::move(_slots[i]);
    }
    _slots = std::move(kept);
    _fill = count;
    _position = 0;
    _overflow.release();
}

} // namespace netudp
