#pragma once

#include "net/udp/InterfacesProvider.h"

#include "common/qt/InterfaceReading.h"

#include <cstdint>
#include <mutex>

namespace netudp {

// Reads Qt's interface list and keeps it for three seconds of monotonic time. Every worker
// thread and the QML singleton query it, so the reading is guarded by `_mutex`, which a full
// reading holds while it asks the system; a look-up by name asks the system outside it.
class QRealNetworkIFaceProvider : public InterfacesProvider::IProvider {
public:
    static constexpr std::uint64_t CACHE_MAX_AGE_MS = 2999;

    QRealNetworkIFaceProvider();

    InterfaceList allInterfaces(bool useCache) const override;
    SharedInterface interfaceFromName(const QString& name, bool useCache) const override;

private:
    mutable std::mutex _mutex;
    mutable common::qt::InterfaceReading<SharedInterface> _reading;
};

} // namespace netudp
