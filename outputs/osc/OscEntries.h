#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>

#include <chrono>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace tesmir {

// When the value of one key was last sent.
struct OscSent {
    // Empty: not sent since stored or changed. Set: sent, holding the time summed since.
    std::optional<std::chrono::milliseconds> elapsed;
    // Its value could not be turned into arguments; reported once.
    bool reported = false;
    // The message as last written, sent again while `written` holds (the value and the prefix
    // stay). A new value is written into the same storage.
    QByteArray packet;
    bool written = false;
    // The message's address in UTF-8, made once for the key and prefix.
    QByteArray address;
};

// The feedback's store: the last value pushed for each key. Within one pass the first value
// pushed for a key wins; a changed value is marked for sending. Entries lie in slots, in the
// order their keys came: a caller that keeps a key's slot pushes without hashing the key, as long
// as the generation it took the slot in lasts (a sweep that forgets entries, or a clear, ends it).
// Keys, values, sending times and the marks of a pass lie in arrays of their own, so that a pass
// over an unchanged show reads only the values and the marks, and a sweep only the marks and times.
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
        if (!see(slot))
            return;
        const QVariant& stored = _values[slot];
        if (stored.userType() == qMetaTypeId<T>() && *static_cast<const T*>(stored.constData()) == value)
            return;
        change(slot, QVariant::fromValue(value));
    }
    template <class T>
    void push(const QString& key, const T& value)
    {
        push(slotOf(key), value);
    }

    // Forgets the entries not pushed since the last sweep and hands every other, in slot order,
    // to `visit(key, value, sent)`; the next pass starts unseen.
    template <class Visit>
    void sweep(Visit visit)
    {
        std::size_t kept = 0;
        for (std::size_t slot = 0; slot < _seen.size(); ++slot) {
            if (!_seen[slot])
                continue;
            if (kept != slot)
                move(slot, kept);
            _seen[kept] = false;
            visit(std::as_const(_keys[kept]), std::as_const(_values[kept]), _sent[kept]);
            ++kept;
        }
        if (kept != _seen.size())
            forgetFrom(kept);
    }

    int size() const { return int(_keys.size()); }
    bool isEmpty() const { return _keys.empty(); }
    bool contains(const QString& key) const { return _index.contains(key); }
    void clear();
    // The written messages and their addresses are written again at their next sending.
    void forgetPackets();

private:
    // Marks the slot pushed in this pass; false when it already was.
    bool see(Slot slot)
    {
        if (_seen[slot])
            return false;
        _seen[slot] = true;
        return true;
    }
    void change(Slot slot, QVariant value);
    void move(Slot from, Slot to);
    // Drops the slots from `first` on, the sweep having moved those it kept before it.
    void forgetFrom(std::size_t first);

    std::vector<QString> _keys;
    std::vector<QVariant> _values;
    std::vector<OscSent> _sent;
    // Pushed during the current pass.
    std::vector<std::uint8_t> _seen;
    QHash<QString, Slot> _index;
    std::uint64_t _generation = 0;
};

} // namespace tesmir
