#pragma once

#include "net/iface/IRealAddressEntry.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace netiface {

// One network interface as the system reports it.
class IRealIface {
public:
    virtual ~IRealIface() = default;
    // False for a name the system does not know.
    virtual bool isValid() const = 0;
    virtual std::uint32_t maximumTransmissionUnit() const = 0;
    virtual QString name() const = 0;
    virtual QString humanReadableName() const = 0;
    // A `netiface::Type` value.
    virtual std::uint8_t type() const = 0;
    virtual QString hardwareAddress() const = 0;
    // In the system's order.
    virtual RealAddressEntries addressEntries() const = 0;
    virtual bool isUp() const = 0;
    virtual bool isRunning() const = 0;
    virtual bool canBroadcast() const = 0;
    virtual bool isLoopBack() const = 0;
    virtual bool isPointToPoint() const = 0;
    virtual bool canMulticast() const = 0;
};

using SharedRealIface = std::shared_ptr<IRealIface>;
using RealIfaces = std::vector<SharedRealIface>;

} // namespace netiface
