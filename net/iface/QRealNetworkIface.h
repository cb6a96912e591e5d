#pragma once

#include "net/iface/IRealIface.h"
#include "net/udp/QRealNetworkIface.h"

#include <QNetworkInterface>

namespace netiface {

// One QNetworkInterface as read from the system: the UDP library's reader for validity, name and
// flags, and the rest read here.
class QRealNetworkIface : public netudp::TQRealNetworkIface<IRealIface> {
public:
    using TQRealNetworkIface::TQRealNetworkIface;

    std::uint32_t maximumTransmissionUnit() const override;
    QString humanReadableName() const override;
    std::uint8_t type() const override;
    QString hardwareAddress() const override;
    RealAddressEntries addressEntries() const override;

    // Qt's interface kind as a `netiface::Type` value; Unknown for kinds the library lacks.
    static std::uint8_t typeFromQt(QNetworkInterface::InterfaceType type);
    // The address text and prefix length of one entry, each after the protocol of its own value.
    static QString ipText(const QHostAddress& address);
    static std::uint8_t prefixLength(const QHostAddress& netmask);
};

} // namespace netiface
