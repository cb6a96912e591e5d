#pragma once

#include "net/iface/IRealIface.h"

#include <QNetworkInterface>

namespace netiface {

// One QNetworkInterface as read from the system.
class QRealNetworkIface : public IRealIface {
public:
    explicit QRealNetworkIface(const QNetworkInterface& iface);

    bool isValid() const override;
    std::uint32_t maximumTransmissionUnit() const override;
    QString name() const override;
    QString humanReadableName() const override;
    std::uint8_t type() const override;
    QString hardwareAddress() const override;
    RealAddressEntries addressEntries() const override;
    bool isUp() const override;
    bool isRunning() const override;
    bool canBroadcast() const override;
    bool isLoopBack() const override;
    bool isPointToPoint() const override;
    bool canMulticast() const override;

    // Qt's interface kind as a `netiface::Type` value; Unknown for kinds the library lacks.
    static std::uint8_t typeFromQt(QNetworkInterface::InterfaceType type);
    // The address text and prefix length of one entry, each after the protocol of its own value.
    static QString ipText(const QHostAddress& address);
    static std::uint8_t prefixLength(const QHostAddress& netmask);

private:
    bool hasFlag(QNetworkInterface::InterfaceFlag flag) const;

    QNetworkInterface _iface;
};

} // namespace netiface
