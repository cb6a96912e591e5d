#include "fuzz/netiface/Records.h"

#include "net/iface/IAddress.h"
#include "net/iface/IInterface.h"

namespace tesmir::fuzz {

std::unique_ptr<netrep::model::Object> makeRecord(std::uint8_t selector)
{
    if (selector % 2 == 0)
        return std::make_unique<netiface::IAddress>();
    return std::make_unique<netiface::IInterface>();
}

std::vector<Bytes> recordSeeds(const std::function<std::string(const netrep::model::Object&)>& form)
{
    netiface::IAddress address;
    address.setIp(QStringLiteral("fe80::1%eth0"));
    address.setMask(64);
    address.setPresent(true);
    netiface::IInterface iface;
    iface.setType(4);
    iface.setName(QStringLiteral("wlan0"));
    iface.setHardwareAddress(QStringLiteral("02:00:00:00:00:02"));
    iface.setHumanReadableName(QStringLiteral("Wi-Fi"));
    iface.setMaximumTransmissionUnit(1500);
    iface.setIsUp(true);
    iface.setCanMulticast(true);
    iface.setPresent(true);
    std::vector<Bytes> seeds;
    const auto add = [&](std::uint8_t selector, const netrep::model::Object& record) {
        const std::string bytes = form(record);
        seeds.push_back(Bytes{selector});
        seeds.back().insert(seeds.back().end(), bytes.begin(), bytes.end());
    };
    add(0, address);
    add(1, iface);
    add(0, netiface::IAddress());
    add(1, netiface::IInterface());
    return seeds;
}

} // namespace tesmir::fuzz
