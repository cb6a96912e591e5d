#pragma once

#include <string>

namespace netsession::testing {

// Moves the calling process into a network namespace of its own with only the loopback
// interface, up and able to multicast, so announcements never reach a real network.
// Returns false with the reason when the namespace cannot be made (it needs root).
bool enterPrivateNetwork(std::string& why);

// A UDP port that is free in the current namespace.
unsigned short freeUdpPort();

} // namespace netsession::testing
