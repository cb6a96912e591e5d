#include "net/iface/QRealNetworkIFaceProvider.h"

#include "net/iface/QRealNetworkIface.h"
#include "net/iface/Timestamp.h"

namespace netiface {

bool QRealNetworkIFaceProvider::isCacheFresh(std::uint64_t now) const
{
    return _cacheFilled && now - _fillTimeMs <= CACHE_MAX_AGE_MS;
}

RealIfaces QRealNetworkIFaceProvider::allInterfaces(bool useCache) const
{
    const auto now = Timestamp::now();
    if (useCache && isCacheFresh(now))
        return _cache;
    RealIfaces reading;
    for (const auto& iface : QNetworkInterface::allInterfaces())
        reading.push_back(std::make_shared<QRealNetworkIface>(iface));
    _cache = reading;
    _cacheFilled = true;
    _fillTimeMs = now;
    return reading;
}

SharedRealIface QRealNetworkIFaceProvider::interfaceFromName(const QString& name, bool useCache) const
{
    if (useCache && isCacheFresh(Timestamp::now())) {
        for (const auto& iface : _cache) {
            if (iface->name() == name)
                return iface;
        }
    }
    return std::make_shared<QRealNetworkIface>(QNetworkInterface::interfaceFromName(name));
}

} // namespace netiface
