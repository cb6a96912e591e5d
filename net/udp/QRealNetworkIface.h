#pragma once

#include "net/udp/IInterface.h"

#include <QNetworkInterface>

namespace netudp {

// A snapshot of one QNetworkInterface: its flags are those of the moment it was read.
// `Interface` is the record kind it fills: IInterface, or a wider record deriving from it whose
// reader reads the rest from `qtInterface()`.
template <class Interface>
class TQRealNetworkIface : public Interface {
public:
    explicit TQRealNetworkIface(const QNetworkInterface& iface)
        : _iface(iface)
    {
    }

    bool isValid() const override { return _iface.isValid(); }
    QString name() const override { return _iface.name(); }
    bool isUp() const override { return hasFlag(QNetworkInterface::IsUp); }
    bool isRunning() const override { return hasFlag(QNetworkInterface::IsRunning); }
    bool canBroadcast() const override { return hasFlag(QNetworkInterface::CanBroadcast); }
    bool isLoopBack() const override { return hasFlag(QNetworkInterface::IsLoopBack); }
    bool isPointToPoint() const override { return hasFlag(QNetworkInterface::IsPointToPoint); }
    bool canMulticast() const override { return hasFlag(QNetworkInterface::CanMulticast); }

protected:
    const QNetworkInterface& qtInterface() const { return _iface; }

private:
    bool hasFlag(QNetworkInterface::InterfaceFlag flag) const { return _iface.flags().testFlag(flag); }

    QNetworkInterface _iface;
};

using QRealNetworkIface = TQRealNetworkIface<IInterface>;

} // namespace netudp
