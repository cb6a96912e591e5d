#pragma once

namespace lumivex::net::tcp {

// Makes "SharedPacket" and the shared transaction pointer known to Qt by name, so both travel
// through queued signals. Called at start-up after the camera library's own registration; safe
// to call again.
void registerQmlTypes();

} // namespace lumivex::net::tcp
