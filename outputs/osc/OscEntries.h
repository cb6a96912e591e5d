#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace tesmir {

// One reported value of the show and when it was last sent.
struct OscEntry {
    QVariant value;
    // Empty: not sent since stored or changed. Set: sent, holding the time summed since.
    std::optional<std::chrono::milliseconds> elapsed;
    // Pushed during the current pass.
    bool seen = false;
    // Its value could not be turned into arguments; reported once.
    bool reported = false;
};

// The feedback's store: the last value pushed for each key. Within one pass the first value
// pushed for a key wins; a changed value is marked for sending. Entries lie in slots, in the
// order their keys came: a caller that keeps a key's slot pushes without hashing the key, as long
// as the generation it took the slot in lasts (a sweep that forgets entries, or a clear, ends it).
class OscEntries {
public:
    using Slot = std::size_t;

    // The slot of that key; a new key gets an empty entry, which a sweep forgets unless pushed.
    Slot slotOf(const QString& key);
    std::uint64_t generation() const { return _generation; }

    void push(const QString& key, QVariant value) { push(slotOf(key), std::move(value)); }
    void push(Slot slot, QVariant value);
    // The same for a value of a known type: an unchanged value is compared in place, without
    // building a variant.
    template <class T>
    void push(Slot slot, const T& value)
    {
        OscEntry& entry = _slots[slot].entry;
        if (entry.seen)
            return;
        entry.seen = true;
        if (entry.value.userType() == qMetaTypeId<T>() && *static_cast<const T*>(entry.value.constData()) == value)
            return;
        change(entry, QVariant::fromValue(value));
    }
    template <class T>
    void push(const QString& key, const T& value)
    {
        push(slotOf(key), value);
    }

    // Forgets the entries not pushed since the last sweep and hands every other, in slot order,
    // to `visit(key, entry)`; the next pass starts unseen.
    template <class Visit>
    void sweep(Visit visit)
    {
        std::size_t kept = 0;
        for (std::size_t slot = 0; slot < _slots.size(); ++slot) {
            if (!_slots[slot].entry.seen)
                continue;
            if (kept != slot)
                _slots[kept] = std::move(_slots[slot]);
            Keyed& keyed = _slots[kept++];
            keyed.entry.seen = false;
            visit(keyed.key, keyed.entry);
        }
        if (kept != _slots.size())
            forgetFrom(kept);
    }

    int size() const { return int(_slots.size()); }
    bool isEmpty() const { return _slots.empty(); }
    bool contains(const QString& key) const { return _index.contains(key); }
    void clear();

private:
    struct Keyed {
        QString key;
        OscEntry entry;
    };

    static void change(OscEntry& entry, QVariant value);
    // Drops the slots from `first` on, the sweep having moved those it kept before it.
    void forgetFrom(std::size_t first);

    std::vector<Keyed> _slots;
    QHash<QString, Slot> _index;
    std::uint64_t _generation = 0;
};

} // namespace tesmir
