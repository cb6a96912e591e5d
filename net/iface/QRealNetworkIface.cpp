/*
 * Translates one Qt network interface into the terms of this library. Plain values are passed
 * through, while interface kinds, addresses and netmasks are converted by the static helpers,
 * which need no instance.
 */
#include "net/iface/QRealNetworkIface.h"

#include "net/iface/QRealAddressEntry.h"
#include "net/iface/Type.h"
#include "net/stringify/Ipv4.h"
#include "net/stringify/Ipv6.h"

namespace netiface {

std::uint32_t QRealNetworkIface::maximumTransmissionUnit() const
{
    // Qt reports the size as a signed int, with 0 when it is unknown.
    return static_cast<std::uint32_t>(qtInterface().maximumTransmissionUnit());
}
QString QRealNetworkIface::humanReadableName() const { return qtInterface().humanReadableName(); }
std::uint8_t QRealNetworkIface::type() const { return typeFromQt(qtInterface().type()); }
QString QRealNetworkIface::hardwareAddress() const { return qtInterface().hardwareAddress(); }

RealAddressEntries QRealNetworkIface::addressEntries() const
{
    RealAddressEntries entries;
    for (const auto& entry : qtInterface().addressEntries())
        entries.push_back(std::make_shared<QRealAddressEntry>(ipText(entry.ip()), prefixLength(entry.netmask())));
    return entries;
}

QString QRealNetworkIface::ipText(const QHostAddress& address)
{
    // IPv4 is formatted from its 32-bit number; any other protocol takes the IPv6 path below.
    if (address.protocol() == QAbstractSocket::IPv4Protocol)
        return QString::fromStdString(stringify::net::ipv4::toString(address.toIPv4Address()));
    // The sixteen bytes carry no scope id, so an address Qt shows as fe80::1%eth0 loses the part
    // from the percent sign on.
    const Q_IPV6ADDR bytes = address.toIPv6Address();
    return QString::fromStdString(stringify::net::ipv6::toString(bytes.c));
}

std::uint8_t QRealNetworkIface::prefixLength(const QHostAddress& netmask)
{
    // The branch follows the netmask's own protocol, not that of the address it belongs to.
    if (netmask.protocol() == QAbstractSocket::IPv4Protocol)
        return stringify::net::ipv4::toMask(netmask.toIPv4Address());
    const Q_IPV6ADDR bytes = netmask.toIPv6Address();
    return stringify::net::ipv6::toMask(bytes.c);
}

std::uint8_t QRealNetworkIface::typeFromQt(QNetworkInterface::InterfaceType type)
{
    // Mapped case by case, so the library's numbers need not match Qt's. Ieee80211 has no case
    // because Qt defines it as the same value as Wifi, and a second label would not compile.
    switch (type) {
    case QNetworkInterface::Loopback: return Type::Loopback;
    case QNetworkInterface::Virtual: return Type::Virtual;
    case QNetworkInterface::Ethernet: return Type::Ethernet;
    case QNetworkInterface::Slip: return Type::Slip;
    case QNetworkInterface::CanBus: return Type::Can;
    case QNetworkInterface::Ppp: return Type::Ppp;
    case QNetworkInterface::Fddi: return Type::Fddi;
    case QNetworkInterface::Wifi: return Type::Wifi;
    case QNetworkInterface::Phonet: return Type::Phonet;
    case QNetworkInterface::Ieee802154: return Type::Ieee802154;
    case QNetworkInterface::SixLoWPAN: return Type::SixLoWPAN;
    case QNetworkInterface::Ieee80216: return Type::Ieee80216;
    case QNetworkInterface::Ieee1394: return Type::Ieee1394;
    // Also catches kinds that a newer Qt may add.
    default: return Type::Unknown;
    }
}

} // namespace netiface
