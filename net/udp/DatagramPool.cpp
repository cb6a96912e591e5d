/*
 * Finds a free datagram by a circular search over the kept ones, and makes a new one only when
 * each of them is still held elsewhere.
 */
#include "net/udp/DatagramPool.h"

#include <algorithm>

namespace netudp {

DatagramPool::DatagramPool(std::size_t limit)
    : _limit(limit)
{
}

std::shared_ptr<RecycledDatagram> DatagramPool::make(std::size_t length)
{
    const std::size_t count = _entries.size();
    for (std::size_t step = 0; step < count; ++step) {
        // `_next` may be one past the end: with 3 entries and `_next` 3 the search visits 0, 1, 2.
        // An empty pool skips the loop, so the remainder is never taken by 0.
        const std::size_t i = (_next + step) % count;
        if (isSoleHolder(_entries[i])) {
            _next = i + 1;
            _entries[i]->reset(length);
            return _entries[i];
        }
    }
    auto datagram = std::make_shared<RecycledDatagram>(length);
    if (count < _limit) {
        _entries.push_back(datagram);
        _next = count + 1;
    }
    return datagram;
}

void DatagramPool::clear()
{
    _entries.clear();
    _next = 0;
}

void DatagramPool::release()
{
    _entries.erase(std::remove_if(_entries.begin(), _entries.end(), [](const auto& datagram) { return !isSoleHolder(datagram); }),
        _entries.end());
    _next = 0;
}

} // namespace netudp
