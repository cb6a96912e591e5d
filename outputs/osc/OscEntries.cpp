/*
 * Keeps the store's parallel arrays and its key index in step. A slot has one element in each
 * array, so adding, moving or dropping an entry touches all four, and whatever ends old slots
 * raises the generation so that holders look them up again.
 */
#include "outputs/osc/OscEntries.h"

namespace tesmir {

namespace {

template <class T>
void truncate(std::vector<T>& values, std::size_t size)
{
    values.erase(values.begin() + std::ptrdiff_t(size), values.end());
}

} // namespace

OscEntries::Slot OscEntries::slotOf(const QString& key)
{
    const auto found = _index.constFind(key);
    if (found != _index.constEnd())
        return found.value();
    _keys.push_back(key);
    _values.emplace_back();
    _sent.emplace_back();
    _seen.push_back(false);
    return _index.insert(key, _keys.size() - 1).value();
}

void OscEntries::push(Slot slot, QVariant value)
{
    // see comes first because it must mark the slot even for an equal value, or the next sweep
    // would forget the entry.
    if (see(slot) && _values[slot] != value)
        change(slot, std::move(value));
}

void OscEntries::clear()
{
    _keys.clear();
    _values.clear();
    _sent.clear();
    _seen.clear();
    _index.clear();
    ++_generation;
}

void OscEntries::forgetPackets()
{
    for (OscSent& sent : _sent) {
        sent.written = false;
        sent.address.clear();
    }
}

void OscEntries::change(Slot slot, QVariant value)
{
    _values[slot] = std::move(value);
    _sent[slot].elapsed.reset();
    _sent[slot].written = false;
}

void OscEntries::move(Slot from, Slot to)
{
    _keys[to] = std::move(_keys[from]);
    _values[to] = std::move(_values[from]);
    _sent[to] = _sent[from];
    _seen[to] = _seen[from];
}

void OscEntries::forgetFrom(std::size_t first)
{
    truncate(_keys, first);
    truncate(_values, first);
    truncate(_sent, first);
    truncate(_seen, first);
    // Kept keys may have moved: if slot 1 of three is dropped, the key of slot 2 now lies in 1.
    _index.clear();
    for (Slot slot = 0; slot < _keys.size(); ++slot)
        _index.insert(_keys[slot], slot);
    ++_generation;
}

} // namespace tesmir
