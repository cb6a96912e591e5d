#pragma once

#include "common/qt/InterfaceReading.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>

namespace netudp {

// Reads Qt's interface list into records of kind `Record` for the provider interface `Provider`
// and keeps the reading for `maxAgeMs` of `Timestamp`'s time. It may be queried from several
// threads: the reading is guarded by `_mutex`, which a full reading holds while it asks the
// system; a look-up by name asks the system outside it.
template <class Provider, class Record, class Timestamp>
class TQRealNetworkIFaceProvider : public Provider {
public:
    using Pointer = decltype(std::declval<const Provider&>().interfaceFromName(QString(), false));
    using List = typename common::qt::InterfaceReading<Pointer>::List;

    explicit TQRealNetworkIFaceProvider(std::uint64_t maxAgeMs)
        : _reading(maxAgeMs, &makeRecord)
    {
    }

    List allInterfaces(bool useCache) const override
    {
        std::lock_guard lock(_mutex);
        return _reading.all(useCache, Timestamp::now());
    }

    Pointer interfaceFromName(const QString& name, bool useCache) const override
    {
        {
            std::lock_guard lock(_mutex);
            if (auto kept = _reading.kept(name, useCache, Timestamp::now()))
                return kept;
        }
        return _reading.readOne(name);
    }

private:
    static Pointer makeRecord(const QNetworkInterface& iface) { return std::make_shared<Record>(iface); }

    mutable std::mutex _mutex;
    // The queries are const; reading the system refreshes what is kept.
    mutable common::qt::InterfaceReading<Pointer> _reading;
};

} // namespace netudp
