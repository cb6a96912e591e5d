#include "model/QmlTypes.h"

#include "model/ActionQmlTypes.h"

#include "model/ActionAreaReference.h"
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

void registerQmlTypes(const char* uri, std::uint8_t major, std::uint8_t minor)
{
    static common::qt::ModuleName moduleName("Tesmir");
    const char* module = moduleName.use(uri);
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
}

} // namespace tesmir
