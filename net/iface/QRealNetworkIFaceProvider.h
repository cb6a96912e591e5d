#pragma once

#include "net/iface/InterfacesFinder.h"

#include "common/qt/InterfaceReading.h"

#include <cstdint>

namespace netiface {

// Reads QNetworkInterface and keeps the reading for one second of wall-clock time, so that the
// several look-ups of one fetch see one snapshot of the system. Used from one thread: the
// reading has no lock.
class QRealNetworkIFaceProvider : public InterfacesFinder::IProvider {
public:
    static constexpr std::uint64_t CACHE_MAX_AGE_MS = 999;

    QRealNetworkIFaceProvider();

    RealIfaces allInterfaces(bool useCache) const override;
    SharedRealIface interfaceFromName(const QString& name, bool useCache) const override;

private:
    // The queries are const; reading the system refreshes what is kept.
    mutable common::qt::InterfaceReading<SharedRealIface> _reading;
};

} // namespace netiface
