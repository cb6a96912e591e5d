#include "fuzz/netiface/Records.h"

namespace tesmir::fuzz {

std::unique_ptr<netrep::model::Object> makeRecord(std::uint8_t selector)
{
    if (selector % 2 == 0)
        return std::make_unique<netiface::IAddress>();
    return std::make_unique<netiface::IInterface>();
}

void describe(netiface::IAddress& address)
{
    address.setIp(QStringLiteral("fe80::1%eth0"));
    address.setMask(64);
    address.setPresent(true);
}

void describe(netiface::IInterface& iface)
{
    iface.setType(4);
    iface.setName(QStringLiteral("wlan0"));
    iface.setHardwareAddress(QStringLiteral("02:00:00:00:00:02"));
    iface.setHumanReadableName(QStringLiteral("Wi-Fi"));
    iface.setMaximumTransmissionUnit(1500);
    iface.setIsUp(true);
    iface.setCanMulticast(true);
    iface.setPresent(true);
}

Bytes selected(std::uint8_t selector, const std::string& bytes)
{
    Bytes input{selector};
    input.insert(input.end(), bytes.begin(), bytes.end());
    return input;
}

} // namespace tesmir::fuzz
