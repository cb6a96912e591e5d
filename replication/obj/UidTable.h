#pragma once

#include "replication/obj/UidIndex.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <new>
#include <vector>

namespace netrep::obj {

// Entries keyed by a local uid (the member `Key` of `Entry`), in ascending uid: one sorted
// array rather than a tree node or a deque block per entry, so that the entry at an index is
// one load. Entries come mostly in ascending uid (loading, appending) and leave mostly from the
// front (clearing, teardown): both ends take constant time, the front through a head offset
// into the array. A node's children and a list's rows are kept this way. A large table keeps an
// index beside the entries, which finds any entry in one step whatever the gaps: it covers them
// but a few at either end whose uids lie far from the others, searched among themselves, and
// those appended since the last lookup, which the next lookup takes in, so that appending and
// loading touch no index. A table whose uids are too sparse for one searches from where the
// uids' spread puts an entry. An entry's uid changes only through the table (`rekey`).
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
        if ((_headRows | _tailRows) == 0 && _index.built())
            return begin() + _index.lowerBound(uid, size());
        if (empty() || uid > back().*Key)
            return end();
        return lowerBoundAmongOutside(uid);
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
        // The index marks only the uids it covers: a miss is the answer unless rows lie outside.
        if (_index.built()) {
            const std::size_t row = _index.rowOf(uid);
            if (row != UidIndex::NONE || (_headRows | _tailRows) == 0)
                return row;
        }
        // Appending and loading ask for the last uid and those past it, a teardown for the first.
        if (empty() || uid >= back().*Key)
            return !empty() && uid == back().*Key ? size() - 1 : UidIndex::NONE;
        if (uid <= front().*Key)
            return uid == front().*Key ? 0 : UidIndex::NONE;
        return indexAmongOutside(uid);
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
            placedLast();
            return;
        }
        insertBefore(entry);
    }

    // Erasing end() changes nothing.
    void erase(const_iterator it)
    {
        if (it == end())
            return;
        const std::uint32_t uid = (*it).*Key;
        const auto row = static_cast<std::size_t>(it - begin());
        if (row == 0) {
            ++_head;
            if (empty()) {
                clear();
                return;
            }
        } else {
            _entries.erase(_entries.begin() + (it - _entries.data()));
        }
        if (_index.built())
            erased(uid, row);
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
    void dropIndex() { forgetIndex(); }

    void clear()
    {
        _entries.clear();
        _head = 0;
        clearIndex();
        _insertsBeforeBuilding = 0;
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
    void changeIndex(const Change& change) const
    {
        try {
            change();
        } catch (const std::bad_alloc&) {
            forgetIndex();
        }
    }

    // Places `entry` before the last.
    __attribute__((noinline)) void insertBefore(const Entry& entry)
    {
        const std::uint32_t uid = entry.*Key;
        const auto at = static_cast<std::size_t>(lower_bound(uid) - _entries.data());
        const std::size_t row = at - _head;
        if (at == _head && _head > 0)
            _entries[--_head] = entry;
        else
            _entries.insert(_entries.begin() + static_cast<std::ptrdiff_t>(at), entry);
        changeIndex([this, uid, row] { placed(uid, row); });
    }

    std::size_t rowAmong(std::size_t from, std::size_t to, std::uint32_t uid) const
    {
        const auto it = lowerBound(begin() + from, begin() + to, uid);
        return it != begin() + to && (*it).*Key == uid ? static_cast<std::size_t>(it - begin()) : UidIndex::NONE;
    }

    // The lookups' slow ways are kept out of their own code, so that their common cases take a
    // few instructions and no saved registers.
    __attribute__((noinline)) const_iterator lowerBoundAmongOutside(std::uint32_t uid) const
    {
        if (!indexKeptUp())
            return lowerBound(begin(), end(), uid);
        if (_tailRows != 0 && uid > coverLast())
            return lowerBound(begin() + coveredEnd(), end(), uid);
        if (_headRows != 0 && uid < coverFirst())
            return lowerBound(begin(), begin() + _headRows, uid);
        return begin() + _index.lowerBound(uid, coveredEnd());
    }

    // The lookup of a uid between the first and the last in a table without an index, or with
    // rows outside it.
    __attribute__((noinline)) std::size_t indexAmongOutside(std::uint32_t uid) const
    {
        if (!indexKeptUp())
            return rowAmong(0, size(), uid);
        if (_tailRows != 0 && uid > coverLast())
            return rowAmong(coveredEnd(), size(), uid);
        if (_headRows != 0 && uid < coverFirst())
            return rowAmong(0, _headRows, uid);
        return _index.rowOf(uid);
    }


    // The index covers the rows from `_headRows` to `coveredEnd()`.
    std::size_t coveredEnd() const { return size() - _tailRows; }
    std::size_t coveredRows() const { return coveredEnd() - _headRows; }
    std::uint32_t coverFirst() const { return (*this)[_headRows].*Key; }
    std::uint32_t coverLast() const { return (*this)[coveredEnd() - 1].*Key; }
    bool fewOutside() const { return (_headRows + _tailRows) * OUTSIDE_SHARE <= size() + OUTSIDE_SHARE * OUTSIDE_ROWS; }

    // An entry past the others waits after the index until a lookup takes it in.
    void placedLast()
    {
        if (_index.built()) {
            ++_tailRows;
            ++_appendedRows;
        } else if (_insertsBeforeBuilding > 0) {
            --_insertsBeforeBuilding;
        }
    }

    // `uid`, now at `row` before the last, goes into the index, or among the rows before or
    // after it; with too many there, the index is built again around the rest.
    void placed(std::uint32_t uid, std::size_t row)
    {
        if (!_index.built()) {
            if (_insertsBeforeBuilding > 0)
                --_insertsBeforeBuilding;
            return;
        }
        // Where the rows after the index began before this one came.
        const std::size_t tailStart = size() - 1 - _tailRows;
        if (row < _headRows || (row == _headRows && _headRows != 0))
            placeBefore();
        else if (row == 0)
            _index.worthKeeping(uid, coveredRows()) ? _index.inserted(uid) : placeBefore();
        else if (row < tailStart)
            _index.inserted(uid);
        else
            ++_tailRows;
        if (!fewOutside())
            buildIndex();
    }

    void placeBefore()
    {
        ++_headRows;
        _index.shiftRows(1);
    }

    // `uid` left from `row`.
    void erased(std::uint32_t uid, std::size_t row)
    {
        if (row < _headRows) {
            --_headRows;
            _index.shiftRows(-1);
        } else if (row >= size() + 1 - _tailRows) {
            --_tailRows;
            _appendedRows = std::min(_appendedRows, _tailRows);
        } else if (coveredRows() == 0) {
            forgetIndex();
            return;
        } else if (row == 0) {
            _index.erasedFirst(uid, front().*Key);
        } else {
            _index.erased(uid, coverLast());
        }
        if (!_index.worthKeeping(coveredRows()))
            forgetIndex();
    }

    // Whether the lookup goes through the index, built first when the table has had as many
    // inserts as it held rows since it tried last, and taking in the rows appended since once
    // they are more than a few. The table is used from one thread: a lookup may change the
    // index, never the entries.
    bool indexKeptUp() const
    {
        if (_index.built() ? _appendedRows > OUTSIDE_ROWS : _insertsBeforeBuilding == 0 && size() >= UidIndex::INDEXED_ROWS)
            changeIndex([this] { keepIndexUp(); });
        return _index.built();
    }

    void keepIndexUp() const
    {
        if (!_index.built()) {
            buildIndex();
            return;
        }
        // Behind an outlying row they stay outside.
        if (_tailRows == _appendedRows) {
            for (std::size_t row = coveredEnd(); _tailRows != 0 && _index.worthKeeping((*this)[row].*Key, coveredRows() + 1); ++row) {
                _index.appended((*this)[row].*Key, row);
                --_tailRows;
            }
        }
        _appendedRows = 0;
        if (!fewOutside())
            buildIndex();
    }

    // Over the rows but a few outlying ones at either end, up to a share of the table: each step
    // leaves out the end whose uid stands further from its neighbour, while the uids are too
    // spread for an index.
    void buildIndex() const
    {
        clearIndex();
        if (size() < UidIndex::INDEXED_ROWS)
            return;
        std::size_t first = 0;
        std::size_t last = size() - 1;
        const auto key = [this](std::size_t row) { return (*this)[row].*Key; };
        while (!UidIndex::worthBuilding(key(first), key(last), last - first + 1)
            && (first + size() - last) * 2 * OUTSIDE_SHARE <= size()) {
            if (key(first + 1) - key(first) > key(last) - key(last - 1))
                ++first;
            else
                --last;
        }
        if (!UidIndex::worthBuilding(key(first), key(last), last - first + 1)) {
            _insertsBeforeBuilding = size();
            return;
        }
        _index.start(key(first), first);
        for (std::size_t row = first + 1; row <= last; ++row)
            _index.appended(key(row), row);
        _headRows = first;
        _tailRows = size() - 1 - last;
    }

    void forgetIndex() const
    {
        clearIndex();
        _insertsBeforeBuilding = size();
    }

    void clearIndex() const
    {
        _index.clear();
        _headRows = 0;
        _tailRows = 0;
        _appendedRows = 0;
    }

    // The rows left outside the index are at most a 32nd of the table when it is built, and it is
    // built again past a 16th (and a few rows), so that a rebuild comes after as many changes as
    // a 32nd of the rows.
    static constexpr std::size_t OUTSIDE_SHARE = 16;
    static constexpr std::size_t OUTSIDE_ROWS = 8;

    std::vector<Entry> _entries;
    // Entries before it have left.
    std::size_t _head = 0;
    // Kept up by the lookups too (see indexKeptUp).
    mutable UidIndex _index;
    // The rows before and after those the index covers, searched among themselves: uids far
    // from the others, so that one outlying uid does not spread the index out, and after it the
    // rows appended since the last lookup.
    mutable std::size_t _headRows = 0;
    mutable std::size_t _tailRows = 0;
    // The last of the rows after the index, appended since a lookup took such rows in.
    mutable std::size_t _appendedRows = 0;
    // Inserts to come before the table tries to build an index.
    mutable std::size_t _insertsBeforeBuilding = 0;
};

} // namespace netrep::obj
