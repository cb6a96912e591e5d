#pragma once

namespace netsession {

// Offers Application, ApplicationList and Session to QML as module "NetSession" 1.0.
void registerQmlTypes();

} // namespace netsession
