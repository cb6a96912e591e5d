#pragma once

#include "lumivexio/Milliseconds.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace lumivexio::details {

// What a recording says about UWB devices of one kind, one entry per uid in the order the uids
// first came; an unknown uid reads as an entry with a default description and no measures.
// Copies are deep; a moved-from model may only be destroyed or assigned to. No locks.
template <class Entry>
class UwbMetaModel {
public:
    using Meta = typename Entry::Meta;

    UwbMetaModel() : _entries(std::make_unique<std::vector<Entry>>()) {}
    UwbMetaModel(const UwbMetaModel& other) : _entries(std::make_unique<std::vector<Entry>>(*other._entries)) {}
    UwbMetaModel& operator=(const UwbMetaModel& other)
    {
        if (this != &other)
            _entries = std::make_unique<std::vector<Entry>>(*other._entries);
        return *this;
    }
    UwbMetaModel(UwbMetaModel&&) noexcept = default;
    UwbMetaModel& operator=(UwbMetaModel&&) noexcept = default;

    // Replaces the description of its uid, measures kept, or adds an entry.
    void addMeta(Meta meta) { entryOf(meta.uid).meta = std::move(meta); }
    Meta getMeta(std::uint32_t uid) const { return entryOrDefault(uid).meta; }
    bool contains(std::uint32_t uid) const { return find(uid) != nullptr; }
    bool empty() const { return _entries->empty(); }
    std::size_t size() const { return _entries->size(); }
    // The descriptions in entry order.
    std::vector<Meta> entries() const
    {
        std::vector<Meta> metas;
        metas.reserve(_entries->size());
        for (const auto& entry : *_entries)
            metas.push_back(entry.meta);
        return metas;
    }
    bool remove(std::uint32_t uid)
    {
        const auto before = _entries->size();
        _entries->erase(std::remove_if(_entries->begin(), _entries->end(),
                            [uid](const Entry& entry) { return entry.meta.uid == uid; }),
            _entries->end());
        return _entries->size() != before;
    }
    void clear() { _entries->clear(); }

protected:
    const Entry* find(std::uint32_t uid) const { return findIn(*_entries, uid); }
    const Entry& entryOrDefault(std::uint32_t uid) const
    {
        static const Entry none{};
        const Entry* entry = find(uid);
        return entry ? *entry : none;
    }
    // The entry of `uid`, appended with a description holding only the uid when there is none.
    Entry& entryOf(std::uint32_t uid)
    {
        if (Entry* entry = findIn(*_entries, uid))
            return *entry;
        _entries->emplace_back();
        _entries->back().meta.uid = uid;
        return _entries->back();
    }

private:
    template <class Entries>
    static auto findIn(Entries& entries, std::uint32_t uid) -> decltype(&entries.front())
    {
        const auto found =
            std::find_if(entries.begin(), entries.end(), [uid](const Entry& entry) { return entry.meta.uid == uid; });
        return found == entries.end() ? nullptr : &*found;
    }

    std::unique_ptr<std::vector<Entry>> _entries;
};

// The same with measures by millisecond, read exactly or interpolated (see the entry types).
template <class Entry>
class UwbMeasureModel : public UwbMetaModel<Entry> {
public:
    using Measure = typename Entry::Measure;
    using Measures = std::map<Milliseconds, Measure>;

    // Stored under its own timestamp; replaces a measure of the same millisecond.
    void addMeasure(Measure measure)
    {
        const Milliseconds time(measure.timestamp);
        this->entryOf(measure.uid).measures.insert_or_assign(time, std::move(measure));
    }
    Measures getMeasures(std::uint32_t uid) const { return this->entryOrDefault(uid).measures; }
    // Carries the entry's uid (0 when unknown) and `time`; without position when disconnected.
    Measure getMeasure(std::uint32_t uid, Milliseconds time) const
    {
        return this->entryOrDefault(uid).getMeasure(time);
    }
    bool isConnected(std::uint32_t uid, Milliseconds time) const { return getMeasure(uid, time).position != nullptr; }
};

} // namespace lumivexio::details
