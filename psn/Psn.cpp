/*
 * Makes the library usable from QML in two separate steps: one enters its C++ types in Qt's type
 * registry, the other registers its compiled-in resource files. Neither step calls the other, and
 * both must run before a QML document that needs them is loaded.
 */
#include "psn/Psn.h"

#include "psn/ClientList.h"
#include "psn/ClientTrackerModelList.h"
#include "psn/Logger.h"
#include "psn/MetaTypes.h"
#include "psn/MulticastServer.h"
#include "psn/PacketCounter.h"
#include "psn/Server.h"
#include "psn/TrackerList.h"
#include "psn/Version.h"

#include "common/qt/ModuleName.h"

#include <QtQml>

// Declared outside the namespace because Qt's resource compiler defines it at global scope;
// declared within psn it would name another function and fail to link.
int qInitResources_Psn();

static int Psn_loadResources() { return qInitResources_Psn(); }

namespace psn {

void registerQmlTypes(const char* uri, std::uint8_t major, std::uint8_t minor)
{
    // Static, since a later call with a null uri needs the name this one was given.
    static common::qt::ModuleName moduleName("Psn");
    const char* module = moduleName.use(uri);
    Logger::UTILS->debug("Register {} {}", module, Version::version()->readable().toStdString());
    qmlRegisterSingletonType<Version>(module, major, minor, "Version", &Version::setVersion);
    qmlRegisterType<Tracker>(module, major, minor, "Tracker");
    qmlRegisterType<Server>(module, major, minor, "Server");
    qmlRegisterType<Client>(module, major, minor, "Client");
    qmlRegisterType<ClientList>(module, major, minor, "ClientList");
    qmlRegisterType<MulticastServer>(module, major, minor, "MulticastServer");
    qmlRegisterType<TrackerList>(module, major, minor, "TrackerList");
    qmlRegisterType<PacketCounter>(module, major, minor, "PacketCounter");
    registerMetaTypes();
    qmlRegisterUncreatableType<ClientTrackerModel>(module, major, minor, "ClientTrackerModel", QString());
    qmlRegisterType<ClientTrackerModelList>(module, major, minor, "ClientTrackerModelList");
}

void loadQmlResources()
{
    Logger::UTILS->debug("Load Psn.qrc {}", Version::version()->readable().toStdString());
    Psn_loadResources();
}

} // namespace psn
