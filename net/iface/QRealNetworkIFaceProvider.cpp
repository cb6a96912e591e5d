/*
 * Answers look-ups from a kept reading of the system's interfaces, passing the current time so
 * that its age can be judged.
 */
#include "net/iface/QRealNetworkIFaceProvider.h"

#include "net/iface/QRealNetworkIface.h"
#include "net/iface/Timestamp.h"

namespace netiface {

namespace {

SharedRealIface makeRecord(const QNetworkInterface& iface) { return std::make_shared<QRealNetworkIface>(iface); }

} // namespace

QRealNetworkIFaceProvider::QRealNetworkIFaceProvider()
    : _reading(CACHE_MAX_AGE_MS, &makeRecord)
{
}

RealIfaces QRealNetworkIFaceProvider::allInterfaces(bool useCache) const
{
    return _reading.all(useCache, Timestamp::now());
}

SharedRealIface QRealNetworkIFaceProvider::interfaceFromName(const QString& name, bool useCache) const
{
    // A null result means the kept reading cannot answer; only then is this one interface read
    // from the system.
    if (auto kept = _reading.kept(name, useCache, Timestamp::now()))
        return kept;
    return _reading.readOne(name);
}

} // namespace netiface
