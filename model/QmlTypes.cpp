#include "model/QmlTypes.h"

#include "model/ActionQmlTypes.h"

#include "model/ActionAreaReference.h"
#include "model/AreaReference.h"
#include "model/AreaViewUid.h"
#include "model/FullScreenView.h"
#include "model/Position.h"
#include "model/SessionRecorder.h"
#include "model/Show.h"
#include "model/UserPageReference.h"
#include "model/UserReference.h"
#include "model/UserScreenReference.h"
#include "model/ActionAreaType.h"
#include "model/ImuBeaconReference.h"
#include "model/Logger.h"
#include "model/Timecode.h"
#include "model/TargetReference.h"
#include "model/TrackerReference.h"
#include "model/Uwb.h"
#include "model/UwbAnchorReference.h"
#include "model/UwbTagReference.h"

#include "common/qt/ModuleName.h"

#include <QtQml>

namespace tesmir {

namespace {

common::qt::ModuleName& moduleName()
{
    static common::qt::ModuleName name("Tesmir");
    return name;
}

} // namespace

void registerQmlTypes(const char* uri, std::uint8_t major, std::uint8_t minor)
{
    const char* module = moduleName().use(uri);
    qmlRegisterSingletonType<Logger>(module, major, minor, "Logger", &Logger::setLogger);
    qmlRegisterUncreatableType<Tracker>(module, major, minor, "Tracker", QString());
    qmlRegisterType<TrackerList>(module, major, minor, "TrackerList");
    qmlRegisterType<TrackerReference>(module, major, minor, "TrackerReference");
    qmlRegisterUncreatableType<Target>(module, major, minor, "Target", QString());
    qmlRegisterType<TargetList>(module, major, minor, "TargetList");
    qmlRegisterType<TargetReference>(module, major, minor, "TargetReference");
    qmlRegisterUncreatableType<ActionArea>(module, major, minor, "ActionArea", QString());
    qmlRegisterType<ActionAreaList>(module, major, minor, "ActionAreaList");
    qmlRegisterType<ActionAreaReference>(module, major, minor, "ActionAreaReference");
    qmlRegisterUncreatableMetaObject(
        ActionAreaType::staticMetaObject, module, major, minor, "ActionAreaType", "Error: only enums");
    qmlRegisterType<Timecode>(module, major, minor, "Timecode");
    qRegisterMetaType<Timecode*>("tesmir::Timecode*");
    qmlRegisterType<ImuBeacon>(module, major, minor, "ImuBeacon");
    qRegisterMetaType<ImuBeacon*>("tesmir::ImuBeacon*");
    qmlRegisterType<ImuBeaconList>(module, major, minor, "ImuBeaconList");
    qmlRegisterType<ImuBeaconReference>(module, major, minor, "ImuBeaconReference");
    qmlRegisterType<Uwb>(module, major, minor, "Uwb");
    qmlRegisterType<UwbTag>(module, major, minor, "UwbTag");
    qmlRegisterType<UwbTagList>(module, major, minor, "UwbTagList");
    qmlRegisterType<UwbTagReference>(module, major, minor, "UwbTagReference");
    qmlRegisterType<UwbAnchor>(module, major, minor, "UwbAnchor");
    qmlRegisterType<UwbAnchorList>(module, major, minor, "UwbAnchorList");
    qmlRegisterType<UwbAnchorReference>(module, major, minor, "UwbAnchorReference");
    registerActionQmlTypes(module, major, minor);
    registerLayoutQmlTypes(module, major, minor);
}

void registerLayoutQmlTypes(const char* module, std::uint8_t major, std::uint8_t minor)
{
    Show::registerPathType();
    qmlRegisterUncreatableType<User>(module, major, minor, "User", QString());
    qmlRegisterType<UserList>(module, major, minor, "UserList");
    qmlRegisterType<UserReference>(module, major, minor, "UserReference");
    qmlRegisterType<UserTheme>(module, major, minor, "UserTheme");
    qmlRegisterUncreatableType<UserScreen>(module, major, minor, "UserScreen", QString());
    qmlRegisterType<UserScreenList>(module, major, minor, "UserScreenList");
    qmlRegisterType<UserScreenReference>(module, major, minor, "UserScreenReference");
    qmlRegisterUncreatableType<UserPage>(module, major, minor, "UserPage", QString());
    qmlRegisterType<UserPageList>(module, major, minor, "UserPageList");
    qmlRegisterType<UserPageReference>(module, major, minor, "UserPageReference");
    qmlRegisterUncreatableType<Area>(module, major, minor, "Area", QString());
    qRegisterMetaType<Area*>("tesmir::Area*");
    qmlRegisterType<AreaList>(module, major, minor, "AreaList");
    qmlRegisterType<AreaReference>(module, major, minor, "AreaReference");
    qmlRegisterType<SessionRecorder>(module, major, minor, "SessionRecorder");
    for (const auto& [meta, name] : {std::pair{&Position::staticMetaObject, "Position"},
             std::pair{&AreaViewUid::staticMetaObject, "AreaViewUid"},
             std::pair{&FullScreenView::staticMetaObject, "FullScreenView"}})
        qmlRegisterUncreatableMetaObject(*meta, module, major, minor, name, "Error: only enums");
}

void registerQmlShow(Show* show, const char* uri, std::uint8_t major, std::uint8_t minor)
{
    qmlRegisterSingletonInstance<Show>(moduleName().use(uri), major, minor, "Show", show);
}

} // namespace tesmir
