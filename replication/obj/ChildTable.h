#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace netrep::obj {

class ObjectNode;

// The children of one node by local uid, in ascending uid: one sorted array rather than a tree
// node per child. Children come mostly in ascending uid (loading, appending) and leave mostly
// from the front (clearing, teardown): both ends take constant time, the front through a
// head offset into the array. Reads and iteration look like those of a std::map.
class ChildTable {
public:
    using value_type = std::pair<std::uint32_t, ObjectNode*>;
    using iterator = value_type*;
    using const_iterator = const value_type*;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;

    bool empty() const { return _head == _entries.size(); }
    std::size_t size() const { return _entries.size() - _head; }

    const_iterator begin() const { return _entries.data() + _head; }
    const_iterator end() const { return _entries.data() + _entries.size(); }
    iterator begin() { return _entries.data() + _head; }
    iterator end() { return _entries.data() + _entries.size(); }
    const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }

    const_iterator lower_bound(std::uint32_t uid) const { return lowerBound(begin(), end(), uid); }
    iterator lower_bound(std::uint32_t uid) { return lowerBound(begin(), end(), uid); }
    const_iterator find(std::uint32_t uid) const
    {
        const auto it = lower_bound(uid);
        return it != end() && it->first == uid ? it : end();
    }
    iterator find(std::uint32_t uid)
    {
        const auto it = lower_bound(uid);
        return it != end() && it->first == uid ? it : end();
    }

    void reserve(std::size_t count) { _entries.reserve(_head + count); }

    // Places `child` at `uid`, which no child holds.
    void insert(std::uint32_t uid, ObjectNode* child)
    {
        if (empty() || uid > _entries.back().first) {
            // A table that takes children at the back and loses them at the front drops the
            // entries that left once they outnumber the others.
            if (_head > size()) {
                _entries.erase(_entries.begin(), _entries.begin() + static_cast<std::ptrdiff_t>(_head));
                _head = 0;
            }
            _entries.emplace_back(uid, child);
            return;
        }
        const auto at = static_cast<std::size_t>(lower_bound(uid) - _entries.data());
        if (at == _head && _head > 0) {
            _entries[--_head] = {uid, child};
            return;
        }
        _entries.insert(_entries.begin() + static_cast<std::ptrdiff_t>(at), value_type{uid, child});
    }

    // Erasing end() changes nothing.
    void erase(const_iterator it)
    {
        if (it == end())
            return;
        if (it == begin()) {
            ++_head;
            if (empty())
                clear();
            return;
        }
        _entries.erase(_entries.begin() + (it - _entries.data()));
    }

    void clear()
    {
        _entries.clear();
        _head = 0;
    }

private:
    // Uids are distinct and at least 1, so uid u stands at most at entry u - 1; without gaps from
    // 1 it stands exactly there.
    template <class It>
    static It lowerBound(It first, It last, std::uint32_t uid)
    {
        if (uid - 1u < static_cast<std::size_t>(last - first) && first[uid - 1u].first == uid)
            return first + (uid - 1u);
        return std::lower_bound(first, last, uid, [](const value_type& entry, std::uint32_t key) { return entry.first < key; });
    }

    std::vector<value_type> _entries;
    // Entries before it have left.
    std::size_t _head = 0;
};

} // namespace netrep::obj
