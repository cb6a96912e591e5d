#include "net/udp/QRealNetworkIface.h"

namespace netudp {

QRealNetworkIface::QRealNetworkIface(const QNetworkInterface& iface)
    : _iface(iface)
{
}

bool QRealNetworkIface::isValid() const { return _iface.isValid(); }
QString QRealNetworkIface::name() const { return _iface.name(); }
bool QRealNetworkIface::isUp() const { return hasFlag(QNetworkInterface::IsUp); }
bool QRealNetworkIface::isRunning() const { return hasFlag(QNetworkInterface::IsRunning); }
bool QRealNetworkIface::canBroadcast() const { return hasFlag(QNetworkInterface::CanBroadcast); }
bool QRealNetworkIface::isLoopBack() const { return hasFlag(QNetworkInterface::IsLoopBack); }
bool QRealNetworkIface::isPointToPoint() const { return hasFlag(QNetworkInterface::IsPointToPoint); }
bool QRealNetworkIface::canMulticast() const { return hasFlag(QNetworkInterface::CanMulticast); }

bool QRealNetworkIface::hasFlag(QNetworkInterface::InterfaceFlag flag) const
{
    return _iface.flags().testFlag(flag);
}

} // namespace netudp
