#pragma once

#include "net/iface/InterfacesFinder.h"

#include <cstdint>

namespace netiface {

// Reads QNetworkInterface and keeps the reading for one second, so that the several
// look-ups of one fetch see one snapshot of the system. Used from one thread: the cache
// has no lock.
class QRealNetworkIFaceProvider : public InterfacesFinder::IProvider {
public:
    static constexpr std::uint64_t CACHE_MAX_AGE_MS = 999;

    RealIfaces allInterfaces(bool useCache) const override;
    SharedRealIface interfaceFromName(const QString& name, bool useCache) const override;

private:
    // A clock set back before the fill makes the unsigned age huge, so the cache is stale.
    bool isCacheFresh(std::uint64_t now) const;

    mutable bool _cacheFilled = false;
    mutable std::uint64_t _fillTimeMs = 0;
    mutable RealIfaces _cache;
};

} // namespace netiface
