#pragma once

#include "net/udp/InterfacesProvider.h"
#include "net/udp/QRealNetworkIface.h"
#include "net/udp/TQRealNetworkIFaceProvider.h"
#include "net/udp/Timestamp.h"

#include <cstdint>

namespace netudp {

// Reads Qt's interface list and keeps it for three seconds of monotonic time; every worker
// thread and the QML singleton query it.
class QRealNetworkIFaceProvider
    : public TQRealNetworkIFaceProvider<InterfacesProvider::IProvider, QRealNetworkIface, Timestamp> {
public:
    static constexpr std::uint64_t CACHE_MAX_AGE_MS = 2999;

    QRealNetworkIFaceProvider()
        : TQRealNetworkIFaceProvider(CACHE_MAX_AGE_MS)
    {
    }
};

} // namespace netudp
