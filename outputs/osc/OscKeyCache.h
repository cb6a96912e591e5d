#pragma once

#include "outputs/osc/OscEntries.h"

#include "model/OscName.h"

#include <QCoreApplication>
#include <QLatin1String>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tesmir {

// The feedback's keys of each reported object, kept while its name and the key base it hangs
// under stay, and the slots of those keys in the store, kept while the store's slots stay: an
// unchanged show is read without building a text or hashing a key. Main thread only.
class OscKeyCache {
    Q_DECLARE_TR_FUNCTIONS(tesmir::OscKeyCache)

public:
    // Most keys an object has.
    static constexpr std::size_t MOST_KEYS = 8;

    class Keys {
    public:
        // The key text, to hang the keys of held objects under.
        const QString& operator[](std::size_t i) const { return _texts[i]; }
        // False when the object has no address its messages fit in a datagram under (a blank
        // name has none): the object is left out, with all it holds.
        bool addressable() const { return _addressable; }

        template <class T>
        void push(std::size_t i, const T& value)
        {
            if (_slots[i] == NO_SLOT)
                _slots[i] = _entries->slotOf(_texts[i]);
            _entries->push(_slots[i], value);
        }

    private:
        friend class OscKeyCache;
        static constexpr OscEntries::Slot NO_SLOT = ~OscEntries::Slot(0);

        const QObject* _object = nullptr;
        OscEntries* _entries = nullptr;
        QString _name;
        QString _base;
        std::vector<QString> _texts;
        // In place, not on the heap: an unchanged pass reads the slots of each object in order.
        std::array<OscEntries::Slot, MOST_KEYS> _slots{};
        std::uint64_t _generation = 0;
        bool _addressable = true;
    };

    // The prefix is read where a message's room is measured, and outlives the cache.
    OscKeyCache(OscEntries& entries, const QString& prefix);

    // base + escaped name + suffix, one per suffix, in order. The reference lasts until the next
    // call.
    template <std::size_t N>
    Keys& keys(const QObject* object, const QString& name, const QString& base, const QLatin1String (&suffixes)[N])
    {
        static_assert(N <= MOST_KEYS, "more keys than an object holds");
        Keys& cached = visit(object);
        if (cached._texts.size() != N || cached._name != name || cached._base != base) {
            cached._entries = &_entries;
            cached._name = name;
            cached._base = base;
            cached._texts.clear();
            const QString part = OscName::escape(name);
            const QString stem = base + part;
            for (const QLatin1String& suffix : suffixes)
                cached._texts.push_back(stem + suffix);
            checkAddress(cached, stem, part.isEmpty());
            forgetSlots(cached);
        } else if (cached._generation != _entries.generation()) {
            forgetSlots(cached);
        }
        return cached;
    }

    // Forgets the objects the last pass did not visit.
    void prune();
    void clear();

    // One line for each object left out since the last call, given once per name.
    bool hasSkipped() const { return !_skipped.isEmpty(); }
    QStringList takeSkipped() { return std::exchange(_skipped, {}); }

    // A long text, as a line shows it: by its start.
    static QString abridged(const QString& text);

private:
    // A pass visits the objects in the order of the last one while the show keeps its shape: each
    // is found next in that order, without a lookup.
    Keys& visit(const QObject* object)
    {
        if (_next < _order.size() && _order[_next]._object == object)
            return _order[_next++];
        return reorder(object);
    }

    // The show changed its shape: the objects not visited yet this pass are looked up from here on.
    Keys& reorder(const QObject* object);
    // Whether the object has an address, "/" + prefix + "/" + key, and its widest message fits.
    void checkAddress(Keys& cached, const QString& stem, bool blank);
    void forgetSlots(Keys& cached) const;

    OscEntries& _entries;
    // In pass order: an unchanged pass reads them front to back.
    std::vector<Keys> _order;
    std::size_t _next = 0;
    // Keys of objects that left their place in the order during this pass.
    std::unordered_map<const QObject*, Keys> _moved;
    const QString& _prefix;
    QStringList _skipped;
};

} // namespace tesmir
