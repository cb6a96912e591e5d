#pragma once

#include "net/iface/InterfacesFinder.h"
#include "net/iface/QRealNetworkIface.h"
#include "net/iface/Timestamp.h"
#include "net/udp/TQRealNetworkIFaceProvider.h"

#include <cstdint>

namespace netiface {

// Reads QNetworkInterface through the UDP library's provider and keeps the reading for one
// second of wall-clock time, so that the several look-ups of one fetch see one snapshot of the
// system.
class QRealNetworkIFaceProvider
    : public netudp::TQRealNetworkIFaceProvider<InterfacesFinder::IProvider, QRealNetworkIface, Timestamp> {
public:
    static constexpr std::uint64_t CACHE_MAX_AGE_MS = 999;

    QRealNetworkIFaceProvider()
        : TQRealNetworkIFaceProvider(CACHE_MAX_AGE_MS)
    {
    }
};

} // namespace netiface
