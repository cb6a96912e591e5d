#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

#include <chrono>
#include <optional>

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
// pushed for a key wins; a changed value is marked for sending.
class OscEntries {
public:
    using Hash = QHash<QString, OscEntry>;

    void push(const QString& key, QVariant value);
    // The same for a value of a known type: an unchanged value is compared in place, without
    // building a variant.
    template <class T>
    void push(const QString& key, const T& value)
    {
        const auto found = _entries.find(key);
        if (found == _entries.end()) {
            add(key, QVariant::fromValue(value));
            return;
        }
        OscEntry& entry = found.value();
        if (entry.seen)
            return;
        entry.seen = true;
        if (entry.value.userType() == qMetaTypeId<T>() && *static_cast<const T*>(entry.value.constData()) == value)
            return;
        change(entry, QVariant::fromValue(value));
    }

    Hash& entries() { return _entries; }
    const Hash& entries() const { return _entries; }
    void clear() { _entries.clear(); }

private:
    void add(const QString& key, QVariant value);
    static void change(OscEntry& entry, QVariant value);

    Hash _entries;
};

} // namespace tesmir
