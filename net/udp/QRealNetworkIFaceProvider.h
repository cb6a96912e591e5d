#pragma once

#include "net/udp/InterfacesProvider.h"

#include <cstdint>
#include <mutex>

namespace netudp {

// Reads Qt's interface list and keeps it for three seconds. Every worker thread and the
// QML singleton query it, so the cache and its time are guarded by `_mutex`.
class QRealNetworkIFaceProvider : public InterfacesProvider::IProvider {
public:
    InterfaceList allInterfaces(bool useCache) const override;
    SharedInterface interfaceFromName(const QString& name, bool useCache) const override;

private:
    static constexpr std::int64_t CACHE_LIFETIME_MS = 3000;
    static std::int64_t nowMs();
    bool isCacheFresh(std::int64_t now) const;

    mutable std::int64_t _lastReadingMs = 0;
    mutable InterfaceList _cache;
    mutable bool _cacheValid = false;
    mutable std::mutex _mutex;
};

} // namespace netudp
