#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace netudp {

// One network interface as the provider saw it. Records are immutable, so they may be
// shared between threads.
class IInterface {
public:
    virtual ~IInterface() = default;
    // False for a name the system does not know.
    virtual bool isValid() const = 0;
    virtual QString name() const = 0;
    virtual bool isUp() const = 0;
    virtual bool isRunning() const = 0;
    virtual bool canBroadcast() const = 0;
    virtual bool isLoopBack() const = 0;
    virtual bool isPointToPoint() const = 0;
    virtual bool canMulticast() const = 0;
};

using SharedInterface = std::shared_ptr<const IInterface>;
using InterfaceList = std::vector<SharedInterface>;

} // namespace netudp
