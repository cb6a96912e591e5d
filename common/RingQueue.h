#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace common {

// A double-ended queue over one reused block: pushing and popping at either end allocates
// nothing once the block has grown to the most items the queue held. Walked front to back.
template <class T>
class RingQueue {
public:
    std::size_t size() const { return _size; }
    bool empty() const { return _size == 0; }

    const T& front() const { return _items[_head]; }
    const T& back() const { return at(_size - 1); }
    T& back() { return _items[slot(_size - 1)]; }

    void push_back(const T& value)
    {
        makeRoom();
        _items[slot(_size)] = value;
        ++_size;
    }
    void push_front(const T& value)
    {
        makeRoom();
        _head = _head == 0 ? _items.size() - 1 : _head - 1;
        _items[_head] = value;
        ++_size;
    }
    void pop_front()
    {
        _head = slot(1);
        --_size;
    }
    void pop_back() { --_size; }
    void clear()
    {
        _head = 0;
        _size = 0;
    }
    // Keeps the first `count` items.
    void truncate(std::size_t count) { _size = std::min(_size, count); }

    // `visit(item)` for every item, front to back.
    template <class Visit>
    void forEach(Visit visit)
    {
        for (std::size_t i = 0; i < _size; ++i)
            visit(_items[slot(i)]);
    }
    template <class Visit>
    void forEach(Visit visit) const
    {
        for (std::size_t i = 0; i < _size; ++i)
            visit(_items[slot(i)]);
    }

private:
    const T& at(std::size_t i) const { return _items[slot(i)]; }
    std::size_t slot(std::size_t i) const
    {
        const std::size_t at = _head + i;
        return at >= _items.size() ? at - _items.size() : at;
    }
    void makeRoom()
    {
        if (_size < _items.size())
            return;
        std::vector<T> larger(std::max<std::size_t>(8, _items.size() * 2));
        for (std::size_t i = 0; i < _size; ++i)
            larger[i] = at(i);
        _items.swap(larger);
        _head = 0;
    }

    std::vector<T> _items;
    std::size_t _head = 0;
    std::size_t _size = 0;
};

} // namespace common
