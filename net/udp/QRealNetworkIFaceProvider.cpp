#include "net/udp/QRealNetworkIFaceProvider.h"

#include "net/udp/QRealNetworkIface.h"

#include <chrono>

namespace netudp {

std::int64_t QRealNetworkIFaceProvider::nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool QRealNetworkIFaceProvider::isCacheFresh(std::int64_t now) const
{
    return _cacheValid && now - _lastReadingMs < CACHE_LIFETIME_MS;
}

InterfaceList QRealNetworkIFaceProvider::allInterfaces(bool useCache) const
{
    std::lock_guard lock(_mutex);
    const auto now = nowMs();
    if (useCache && isCacheFresh(now))
        return _cache;
    InterfaceList reading;
    for (const auto& iface : QNetworkInterface::allInterfaces())
        reading.push_back(std::make_shared<QRealNetworkIface>(iface));
    _cache = reading;
    _cacheValid = true;
    _lastReadingMs = now;
    return reading;
}

SharedInterface QRealNetworkIFaceProvider::interfaceFromName(const QString& name, bool useCache) const
{
    {
        std::lock_guard lock(_mutex);
        if (useCache && isCacheFresh(nowMs())) {
            for (const auto& iface : _cache) {
                if (iface->name() == name)
                    return iface;
            }
        }
    }
    return std::make_shared<QRealNetworkIface>(QNetworkInterface::interfaceFromName(name));
}

} // namespace netudp
