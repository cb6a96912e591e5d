#include "outputs/osc/OscEntries.h"

namespace tesmir {

OscEntries::Slot OscEntries::slotOf(const QString& key)
{
    const auto found = _index.constFind(key);
    if (found != _index.constEnd())
        return found.value();
    _slots.push_back({key, {}});
    return _index.insert(key, _slots.size() - 1).value();
}

void OscEntries::push(Slot slot, QVariant value)
{
    OscEntry& entry = _slots[slot].entry;
    if (entry.seen)
        return;
    entry.seen = true;
    if (entry.value != value)
        change(entry, std::move(value));
}

void OscEntries::clear()
{
    _slots.clear();
    _index.clear();
    ++_generation;
}

void OscEntries::change(OscEntry& entry, QVariant value)
{
    entry.value = std::move(value);
    entry.elapsed.reset();
}

void OscEntries::forgetFrom(std::size_t first)
{
    _slots.erase(_slots.begin() + std::ptrdiff_t(first), _slots.end());
    _index.clear();
    for (Slot slot = 0; slot < _slots.size(); ++slot)
        _index.insert(_slots[slot].key, slot);
    ++_generation;
}

} // namespace tesmir
