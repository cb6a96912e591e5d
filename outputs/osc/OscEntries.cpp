#include "outputs/osc/OscEntries.h"

namespace tesmir {

void OscEntries::push(const QString& key, QVariant value)
{
    const auto found = _entries.find(key);
    if (found == _entries.end()) {
        add(key, std::move(value));
        return;
    }
    OscEntry& entry = found.value();
    if (entry.seen)
        return;
    entry.seen = true;
    if (entry.value != value)
        change(entry, std::move(value));
}

void OscEntries::add(const QString& key, QVariant value)
{
    OscEntry& entry = _entries[key];
    entry.value = std::move(value);
    entry.seen = true;
}

void OscEntries::change(OscEntry& entry, QVariant value)
{
    entry.value = std::move(value);
    entry.elapsed.reset();
}

} // namespace tesmir
