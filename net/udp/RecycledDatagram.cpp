#include "net/udp/RecycledDatagram.h"

#include <cstring>

namespace netudp {

RecycledDatagram::RecycledDatagram(std::size_t length, Fill fill)
{
    if (length > 0)
        allocate(length, fill);
}

void RecycledDatagram::allocate(std::size_t length, Fill fill)
{
    _data.reset(fill == Fill::Zeroes ? new std::uint8_t[length]() : new std::uint8_t[length]);
    _length = length;
    _capacity = length;
}

void RecycledDatagram::resize(std::size_t length)
{
    if (length == 0) {
        _data.reset();
        _length = 0;
        _capacity = 0;
    } else if (!_data || _capacity < length) {
        allocate(length, Fill::Zeroes);
    } else {
        _length = length;
    }
}

void RecycledDatagram::reset(std::size_t length)
{
    reset(length, Fill::Zeroes);
}

void RecycledDatagram::reset(std::size_t length, Fill fill)
{
    if (fill == Fill::Zeroes) {
        resize(length);
        if (_length > 0)
            std::memset(_data.get(), 0, _length);
    } else if (length > _capacity) {
        allocate(length, fill);
    } else {
        _length = length;
    }
    Datagram::reset();
}

void RecycledDatagram::reset()
{
    resize(0);
    Datagram::reset();
}

std::uint8_t* RecycledDatagram::buffer() { return _data.get(); }
const std::uint8_t* RecycledDatagram::buffer() const { return _data.get(); }
std::size_t RecycledDatagram::length() const { return _length; }
std::size_t RecycledDatagram::capacity() const { return _capacity; }

} // namespace netudp
