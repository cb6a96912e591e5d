#pragma once

#include "replication/obj/UidIndex.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <new>
#include <vector>

namespace netrep::obj {

// Entries keyed by a local uid (the member `Key` of `Entry`), in ascending uid: one sorted
// array rather than a tree node or a deque block per entry, so that the entry at an index is
// one load. Entries come mostly in ascending uid (loading, appending) and leave mostly from the
// front (clearing, teardown): both ends take constant time, the front through a head offset
// into the array. A node's children and a list's rows are kept this way. A large table keeps an
// index beside the entries while its uids are dense enough, which finds any entry in one step
// whatever the gaps; the others search from where the uids' spread puts an entry. An entry's uid
// changes only through the table (`rekey`).
template <class Entry, std::uint32_t Entry::*Key>
class UidTable {
public:
    using value_type = Entry;
    using iterator = Entry*;
    using const_iterator = const Entry*;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;

    bool empty() const { return _head == _entries.size(); }
    std::size_t size() const { return _entries.size() - _head; }

    const_iterator begin() const { return _entries.data() + _head; }
    const_iterator end() const { return _entries.data() + _entries.size(); }
    const_iterator cbegin() const { return begin(); }
    iterator begin() { return _entries.data() + _head; }
    iterator end() { return _entries.data() + _entries.size(); }
    const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }
    const Entry& operator[](std::size_t index) const { return _entries[_head + index]; }
    Entry& operator[](std::size_t index) { return _entries[_head + index]; }
    const Entry& front() const { return _entries[_head]; }
    const Entry& back() const { return _entries.back(); }
    // Throws std::out_of_range past the end, as the standard containers do.
    const Entry& at(std::size_t index) const { return _entries.at(_head + index); }

    const_iterator lower_bound(std::uint32_t uid) const
    {
        return _index.built() ? begin() + _index.lowerBound(uid, size()) : lowerBound(begin(), end(), uid);
    }
    iterator lower_bound(std::uint32_t uid)
    {
        return begin() + (static_cast<const UidTable&>(*this).lower_bound(uid) - cbegin());
    }
    const_iterator find(std::uint32_t uid) const
    {
        const std::size_t row = indexOf(uid);
        return row == UidIndex::NONE ? end() : begin() + row;
    }
    // The index of the entry of `uid`, or UidIndex::NONE.
    std::size_t indexOf(std::uint32_t uid) const
    {
        if (_index.built())
            return _index.rowOf(uid);
        const auto it = lowerBound(begin(), end(), uid);
        return it != end() && (*it).*Key == uid ? static_cast<std::size_t>(it - begin()) : UidIndex::NONE;
    }
    iterator find(std::uint32_t uid) { return begin() + (static_cast<const UidTable&>(*this).find(uid) - cbegin()); }

    void reserve(std::size_t count) { _entries.reserve(_head + count); }

    // Places `entry`, whose uid no entry holds.
    void insert(const Entry& entry)
    {
        const std::uint32_t uid = entry.*Key;
        if (empty() || uid > back().*Key) {
            // A table that takes entries at the back and loses them at the front drops the
            // entries that left once they outnumber the others.
            if (_head > size()) {
                _entries.erase(_entries.begin(), _entries.begin() + static_cast<std::ptrdiff_t>(_head));
                _head = 0;
            }
            _entries.push_back(entry);
            changeIndex([this, uid] {
                if (indexKeeps(uid))
                    _index.appended(uid, size() - 1);
            });
            return;
        }
        const auto at = static_cast<std::size_t>(lower_bound(uid) - _entries.data());
        if (at == _head && _head > 0)
            _entries[--_head] = entry;
        else
            _entries.insert(_entries.begin() + static_cast<std::ptrdiff_t>(at), entry);
        changeIndex([this, uid] {
            if (indexKeeps(uid))
                _index.inserted(uid);
        });
    }

    // Erasing end() changes nothing.
    void erase(const_iterator it)
    {
        if (it == end())
            return;
        const std::uint32_t uid = (*it).*Key;
        if (it == begin()) {
            ++_head;
            if (empty()) {
                clear();
                return;
            }
            if (_index.built())
                _index.erasedFirst(uid, front().*Key);
        } else {
            _entries.erase(_entries.begin() + (it - _entries.data()));
            if (_index.built())
                _index.erased(uid, back().*Key);
        }
        if (_index.built() && !_index.worthKeeping(size()))
            dropIndex();
    }

    // Gives the entry at `it` the uid `uid`, which no entry holds; where it stands now.
    iterator rekey(const_iterator it, std::uint32_t uid)
    {
        Entry entry = *it;
        erase(it);
        entry.*Key = uid;
        insert(entry);
        return find(uid);
    }

    // Before the table is emptied whole, so that the entries leave without stepping the index.
    void dropIndex()
    {
        _index.clear();
        _changesUnindexed = 0;
    }

    void clear()
    {
        _entries.clear();
        _head = 0;
        _index.clear();
        _changesUnindexed = std::numeric_limits<std::size_t>::max();
    }

private:
    // Uids are distinct and ascending, so an entry stands about where the spread of the uids puts
    // it: exactly there without gaps (also while the table empties from the front) or with gaps
    // spread evenly, a few entries away after some erases. The search starts at that guess and
    // widens from it, so gaps cost the logarithm of the guess's miss rather than of the size.
    template <class It>
    static It lowerBound(It first, It last, std::uint32_t uid)
    {
        if (first == last || uid <= (*first).*Key)
            return first;
        const auto count = static_cast<std::size_t>(last - first);
        const std::uint32_t low = (*first).*Key;
        const std::uint32_t high = first[count - 1].*Key;
        if (uid > high)
            return last;
        // low < uid <= high: two entries at least, and the guess is one of them.
        const auto guess = static_cast<std::size_t>(std::uint64_t(uid - low) * (count - 1) / (high - low));
        if (first[guess].*Key == uid)
            return first + guess;
        const auto before = [](const Entry& entry, std::uint32_t key) { return entry.*Key < key; };
        std::size_t step = 1;
        if (first[guess].*Key < uid) {
            // Past the guess; the entry before `from` is below the uid, the last one is not.
            std::size_t from = guess + 1;
            while (from + step - 1 < count - 1 && first[from + step - 1].*Key < uid) {
                from += step;
                step *= 2;
            }
            return std::lower_bound(first + from, first + std::min(from + step, count), uid, before);
        }
        // Before the guess; the entry at `to` is not below the uid, the first one is.
        std::size_t to = guess;
        while (step < to && first[to - step].*Key >= uid) {
            to -= step;
            step *= 2;
        }
        return std::lower_bound(first + (step < to ? to - step : 0), first + to + 1, uid, before);
    }

    // The index is a shortcut the table is right without: when its growth fails part way it no
    // longer matches the entries, so it is dropped and the change stands.
    template <class Change>
    void changeIndex(const Change& change)
    {
        try {
            change();
        } catch (const std::bad_alloc&) {
            dropIndex();
        }
    }

    // Whether the index is to take `uid`, just placed; else it is dropped, or built when the table
    // is worth it now. A table that dropped its index builds it again only after as many inserts
    // as it has entries, so that the building costs each insert a step at most; a shrinking table
    // builds none.
    bool indexKeeps(std::uint32_t uid)
    {
        if (_index.built()) {
            if (_index.worthKeeping(uid, size()))
                return true;
            dropIndex();
            return false;
        }
        if (_changesUnindexed < size())
            ++_changesUnindexed;
        if (_changesUnindexed >= size() && UidIndex::worthBuilding(front().*Key, back().*Key, size())) {
            _index.start(front().*Key);
            for (std::size_t row = 0; row < size(); ++row)
                _index.appended((*this)[row].*Key, row);
        }
        return false;
    }

    std::vector<Entry> _entries;
    // Entries before it have left.
    std::size_t _head = 0;
    UidIndex _index;
    // Inserts since the index was dropped; as many as a table can count while it never had one.
    std::size_t _changesUnindexed = std::numeric_limits<std::size_t>::max();
};

} // namespace netrep::obj
