#include "net/udp/QRealNetworkIFaceProvider.h"

#include "net/udp/QRealNetworkIface.h"
#include "net/udp/Timestamp.h"

namespace netudp {

namespace {

SharedInterface makeRecord(const QNetworkInterface& iface) { return std::make_shared<QRealNetworkIface>(iface); }

} // namespace

QRealNetworkIFaceProvider::QRealNetworkIFaceProvider()
    : _reading(CACHE_MAX_AGE_MS, &makeRecord)
{
}

InterfaceList QRealNetworkIFaceProvider::allInterfaces(bool useCache) const
{
    std::lock_guard lock(_mutex);
    return _reading.all(useCache, Timestamp::now());
}

SharedInterface QRealNetworkIFaceProvider::interfaceFromName(const QString& name, bool useCache) const
{
    {
        std::lock_guard lock(_mutex);
        if (auto kept = _reading.kept(name, useCache, Timestamp::now()))
            return kept;
    }
    return _reading.readOne(name);
}

} // namespace netudp
