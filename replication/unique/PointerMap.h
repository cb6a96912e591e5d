#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace unique {

// Hash map from non-null pointers to small values, stored in one open-addressed array (linear
// probing, deletion by shifting back): no heap block per entry and one cache line per lookup,
// for tables that hold one entry per object of a large tree.
template <class Key, class Value>
class PointerMap {
    static_assert(std::is_pointer_v<Key>, "keys are pointers");

public:
    const Value* find(Key key) const
    {
        if (_size == 0 || !key)
            return nullptr;
        for (std::size_t slot = home(key);; slot = following(slot)) {
            if (_slots[slot].first == key)
                return &_slots[slot].second;
            if (!_slots[slot].first)
                return nullptr;
        }
    }

    std::size_t count(Key key) const { return find(key) ? 1 : 0; }

    // Starts loading the slot where `key` would be: a walk over a large table that knows its next
    // keys a few steps ahead waits for memory once, not once per key.
    void prefetch(Key key) const
    {
        if (!_slots.empty())
            __builtin_prefetch(&_slots[home(key)]);
    }

    // Enters the pair when `key` is not present yet; a null key is refused.
    bool insert(Key key, Value value)
    {
        if (!key)
            return false;
        if (2 * (_size + 1) > _slots.size())
            rehash(std::max<std::size_t>(MIN_SLOTS, 2 * _slots.size()));
        std::size_t slot = home(key);
        for (; _slots[slot].first; slot = following(slot)) {
            if (_slots[slot].first == key)
                return false;
        }
        _slots[slot] = {key, value};
        ++_size;
        return true;
    }

    bool erase(Key key) { return take(key).has_value(); }

    // Removes the entry of `key` and hands out its value; nothing when there is none.
    std::optional<Value> take(Key key)
    {
        if (_size == 0 || !key)
            return std::nullopt;
        std::size_t slot = home(key);
        for (; _slots[slot].first != key; slot = following(slot)) {
            if (!_slots[slot].first)
                return std::nullopt;
        }
        const Value value = _slots[slot].second;
        // Pull back every later entry of the run that may live at or before the hole.
        std::size_t hole = slot;
        for (std::size_t next = following(hole); _slots[next].first; next = following(next)) {
            const std::size_t wanted = home(_slots[next].first);
            if (distance(wanted, next) >= distance(hole, next)) {
                _slots[hole] = _slots[next];
                hole = next;
            }
        }
        _slots[hole] = {};
        --_size;
        return value;
    }

    // Room for `count` entries without growing.
    void reserve(std::size_t count)
    {
        std::size_t slotCount = MIN_SLOTS;
        while (slotCount < 2 * count)
            slotCount *= 2;
        if (slotCount > _slots.size())
            rehash(slotCount);
    }

    std::size_t size() const { return _size; }
    bool empty() const { return _size == 0; }

    // Keeps the slots: a table refilled to its former size needs no new storage.
    void clear()
    {
        if (_size != 0)
            std::fill(_slots.begin(), _slots.end(), std::pair<Key, Value>{});
        _size = 0;
    }

    // Calls function(key, value) for every entry, in no particular order.
    template <class Function>
    void forEach(Function&& function) const
    {
        for (const auto& [key, value] : _slots) {
            if (key)
                function(key, value);
        }
    }

private:
    static constexpr std::size_t MIN_SLOTS = 16;

    std::size_t home(Key key) const
    {
        // Fibonacci hashing: the high bits of the product spread aligned addresses evenly.
        const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
        return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 32) & (_slots.size() - 1);
    }

    std::size_t following(std::size_t slot) const { return (slot + 1) & (_slots.size() - 1); }
    std::size_t distance(std::size_t from, std::size_t to) const { return (to - from) & (_slots.size() - 1); }

    void rehash(std::size_t slotCount)
    {
        std::vector<std::pair<Key, Value>> old(slotCount);
        old.swap(_slots);
        _size = 0;
        for (const auto& [key, value] : old) {
            if (key)
                insert(key, value);
        }
    }

    std::vector<std::pair<Key, Value>> _slots;
    std::size_t _size = 0;
};

} // namespace unique
