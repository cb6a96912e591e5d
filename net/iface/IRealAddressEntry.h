#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace netiface {

// One address of an interface as the system reports it.
class IRealAddressEntry {
public:
    virtual ~IRealAddressEntry() = default;
    virtual QString ip() const = 0;
    // Prefix length of the netmask in bits.
    virtual std::uint8_t mask() const = 0;
};

using SharedRealAddressEntry = std::shared_ptr<IRealAddressEntry>;
using RealAddressEntries = std::vector<SharedRealAddressEntry>;

} // namespace netiface
