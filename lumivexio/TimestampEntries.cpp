#include "lumivexio/TimestampEntries.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace lumivexio::details {

// Map nodes keep their addresses when the map moves, so the links stay valid.
TimestampEntries::TimestampEntries(TimestampEntries&& other) noexcept
    : _byTime(std::move(other._byTime)),
      _first(std::exchange(other._first, nullptr)),
      _last(std::exchange(other._last, nullptr)),
      _changed(std::move(other._changed)),
      _unfoundChanged(std::exchange(other._unfoundChanged, false))
{
}

TimestampEntries& TimestampEntries::operator=(TimestampEntries&& other) noexcept
{
    _byTime = std::move(other._byTime);
    other._byTime.clear();
    _first = std::exchange(other._first, nullptr);
    _last = std::exchange(other._last, nullptr);
    _changed = std::move(other._changed);
    other._changed.clear();
    _unfoundChanged = std::exchange(other._unfoundChanged, false);
    return *this;
}

std::optional<std::uint64_t> TimestampEntries::firstTimestamp() const
{
    if (_byTime.empty())
        return std::nullopt;
    return _byTime.begin()->first;
}

std::optional<std::uint64_t> TimestampEntries::lastTimestamp() const
{
    if (_byTime.empty())
        return std::nullopt;
    return _byTime.rbegin()->first;
}

TimestampEntries::ByTime::iterator TimestampEntries::firstOf(std::uint64_t timestamp)
{
    // multimap::find may return any of several equal keys; the first one is wanted.
    const auto node = _byTime.lower_bound(timestamp);
    return node != _byTime.end() && node->first == timestamp ? node : _byTime.end();
}

TimestampEntries::Entry* TimestampEntries::find(std::uint64_t timestamp)
{
    const auto node = firstOf(timestamp);
    return node == _byTime.end() ? nullptr : &node->second;
}

const TimestampEntries::Entry* TimestampEntries::findFirst(std::uint64_t timestamp) const
{
    const auto node = _byTime.lower_bound(timestamp);
    return node != _byTime.end() && node->first == timestamp ? &node->second : nullptr;
}

TimestampEntries::Entry& TimestampEntries::getOrInsert(std::uint64_t timestamp)
{
    if (Entry* entry = find(timestamp))
        return *entry;
    return append(timestamp);
}

TimestampEntries::Entry& TimestampEntries::append(std::uint64_t timestamp)
{
    // After the entries of the same millisecond, so the first created stays the one found.
    return link(_byTime.emplace_hint(_byTime.upper_bound(timestamp), timestamp, Entry{}));
}

TimestampEntries::Entry& TimestampEntries::link(ByTime::iterator node)
{
    Entry& entry = node->second;
    entry.timestamp = node->first;
    entry.previous = _last;
    (_last ? _last->next : _first) = &entry;
    _last = &entry;
    return entry;
}

void TimestampEntries::erase(ByTime::iterator node)
{
    Entry& entry = node->second;
    _changed.push_back(entry.timestamp);
    (entry.previous ? entry.previous->next : _first) = entry.next;
    (entry.next ? entry.next->previous : _last) = entry.previous;
    _byTime.erase(node);
}

void TimestampEntries::eraseIfEmpty(std::uint64_t timestamp)
{
    const auto node = firstOf(timestamp);
    if (node != _byTime.end() && node->second.empty())
        erase(node);
}

void TimestampEntries::eraseAllEmpty()
{
    for (auto node = _byTime.begin(); node != _byTime.end();) {
        const auto current = node++;
        if (current->second.empty())
            erase(current);
    }
}

void TimestampEntries::markChanged(Entry& entry)
{
    if (entry.changed)
        return;
    if (findFirst(entry.timestamp) != &entry) {
        _unfoundChanged = true;
        return;
    }
    entry.changed = true;
    _changed.push_back(entry.timestamp);
}

bool TimestampEntries::changesAreEntries() const
{
    return !_unfoundChanged
        && std::all_of(_changed.begin(), _changed.end(), [this](std::uint64_t t) { return findFirst(t) != nullptr; });
}

std::vector<const TimestampEntries::Entry*> TimestampEntries::changedEntries() const
{
    std::vector<const Entry*> entries;
    std::unordered_set<const Entry*> seen;
    for (const auto timestamp : _changed) {
        const Entry* entry = findFirst(timestamp);
        if (entry && entry->changed && seen.insert(entry).second)
            entries.push_back(entry);
    }
    return entries;
}

void TimestampEntries::clearChanges()
{
    for (const auto timestamp : _changed)
        if (Entry* entry = find(timestamp))
            entry->changed = false;
    _changed.clear();
    _unfoundChanged = false;
}

} // namespace lumivexio::details
