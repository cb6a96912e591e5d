#pragma once

#include <functional>
#include <vector>

namespace lumivex {

class ICamera;

// The camera properties a camera engine keeps in step between a camera and its driver, each
// with the way to follow its changes and to copy it once. `from` and `to` are the source and
// the target of one direction; a connection has the target as receiver.
class CameraSynchronization {
public:
    struct Property {
        std::function<void(ICamera& from, ICamera& to)> connect;
        std::function<void(const ICamera& from, ICamera& to)> copy;
    };

    // Status, description, limits and capabilities: what the driver knows.
    static const std::vector<Property>& fromDriver();
    // Binding, image format, controls and settings: what the user sets.
    static const std::vector<Property>& toDriver();
};

} // namespace lumivex
