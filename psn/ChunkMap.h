#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace psn {

// Chunks keyed by id in ascending order, one per id. A sorted vector: the wire brings ids in
// ascending order, so inserting is mostly appending, and clearing keeps the storage, so a
// recycled parent re-reads without allocating.
template <class T>
class ChunkMap {
public:
    using Entry = std::pair<std::uint16_t, std::shared_ptr<T>>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    T* find(std::uint16_t id) const
    {
        const auto it = lowerBound(id);
        return it != _entries.end() && it->first == id ? it->second.get() : nullptr;
    }

    // False, and nothing changes, when the id is taken.
    bool insert(std::uint16_t id, std::shared_ptr<T> value)
    {
        if (_entries.empty() || _entries.back().first < id) {
            _entries.emplace_back(id, std::move(value));
            return true;
        }
        const auto it = lowerBound(id);
        if (it != _entries.end() && it->first == id)
            return false;
        _entries.emplace(it, id, std::move(value));
        return true;
    }

    bool erase(std::uint16_t id)
    {
        const auto it = lowerBound(id);
        if (it == _entries.end() || it->first != id)
            return false;
        _entries.erase(it);
        return true;
    }

    void clear() { _entries.clear(); }

private:
    typename std::vector<Entry>::const_iterator lowerBound(std::uint16_t id) const
    {
        return std::lower_bound(_entries.begin(), _entries.end(), id,
            [](const Entry& entry, std::uint16_t key) { return entry.first < key; });
    }

    std::vector<Entry> _entries;
};

} // namespace psn
