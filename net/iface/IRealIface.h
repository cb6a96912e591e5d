#pragma once

#include "net/iface/IRealAddressEntry.h"
#include "net/udp/IInterface.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace netiface {

// One network interface as the system reports it: the UDP library's record (validity, name and
// flags) and what this library shows besides.
class IRealIface : public netudp::IInterface {
public:
    virtual std::uint32_t maximumTransmissionUnit() const = 0;
    virtual QString humanReadableName() const = 0;
    // A `netiface::Type` value.
    virtual std::uint8_t type() const = 0;
    virtual QString hardwareAddress() const = 0;
    // In the system's order.
    virtual RealAddressEntries addressEntries() const = 0;
};

using SharedRealIface = std::shared_ptr<IRealIface>;
using RealIfaces = std::vector<SharedRealIface>;

} // namespace netiface
