#pragma once

#include "net/udp/IInterface.h"

#include <QNetworkInterface>

namespace netudp {

// A snapshot of one QNetworkInterface: its flags are those of the moment it was read.
class QRealNetworkIface : public IInterface {
public:
    explicit QRealNetworkIface(const QNetworkInterface& iface);

    bool isValid() const override;
    QString name() const override;
    bool isUp() const override;
    bool isRunning() const override;
    bool canBroadcast() const override;
    bool isLoopBack() const override;
    bool isPointToPoint() const override;
    bool canMulticast() const override;

private:
    bool hasFlag(QNetworkInterface::InterfaceFlag flag) const;

    QNetworkInterface _iface;
};

} // namespace netudp
