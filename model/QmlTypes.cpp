/*
 * Registers the show's C++ classes with the QML type system, so that QML can import them from one
 * module. registerQmlTypes resolves the module name and passes it on to the action and layout
 * groups; registerQmlShow adds the live Show object under the same default name. Both belong
 * before the loading of QML that uses these types, as a document naming an unknown type fails to
 * load.
 */
#include "model/QmlTypes.h"

#include "model/show/ActionQmlTypes.h"

#include "model/show/ActionAreaReference.h"
#include "model/layout/AreaReference.h"
#include "model/layout/ActionEditorViewToolUid.h"
#include "model/layout/AreaViewUid.h"
#include "model/layout/FullScreenView.h"
#include "model/layout/MaskPageMode.h"
#include "model/layout/Position.h"
#include "model/show/SessionRecorder.h"
#include "model/show/Show.h"
#include "model/layout/UserPageReference.h"
#include "model/layout/UserReference.h"
#include "model/layout/UserScreenReference.h"
#include "model/show/ActionAreaType.h"
#include "model/show/ImuBeaconReference.h"
#include "model/Logger.h"
#include "model/show/Timecode.h"
#include "model/show/TargetReference.h"
#include "model/show/TrackerReference.h"
#include "model/show/Uwb.h"
#include "model/show/UwbAnchorReference.h"
#include "model/show/UwbTagReference.h"

#include "common/qt/ModuleName.h"

#include <QtQml>

namespace tesmir {

namespace {

common::qt::ModuleName& moduleName()
{
    // One object for the whole process, built on first use and shared by registerQmlTypes and
    // registerQmlShow.
    static common::qt::ModuleName name("Tesmir");
    return name;
}

} // namespace

void registerQmlTypes(const char* uri, std::uint8_t major, std::uint8_t minor)
{
    const char* module = moduleName().use(uri);
    // Hands over the function, not an object: Qt calls setLogger when QML first uses Logger.
    qmlRegisterSingletonType<Logger>(module, major, minor, "Logger", &Logger::setLogger);
    // Uncreatable means that QML can name the type, for a property or an enum, but not build one.
    // Tracker, Target and ActionArea are registered so, while their lists and references can be
    // declared in QML.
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
    // A type name is looked up by its exact text, so the namespace is spelled out; queued signals
    // and properties that write the type this way then find it.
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

// Takes the name as it is, without moduleName(), so null gets no default here; registerQmlTypes
// passes one already resolved.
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
    // All entries of the braced list must have one type. std::pair turns each literal into a const
    // char*, so "Position" and "AreaViewUid" fit together despite their 8 and 11 characters. The
    // QML name is given by hand, not taken from the meta object.
    for (const auto& [meta, name] : {std::pair{&Position::staticMetaObject, "Position"},
             std::pair{&AreaViewUid::staticMetaObject, "AreaViewUid"},
             std::pair{&ActionEditorViewToolUid::staticMetaObject, "ActionEditorViewToolUid"},
             std::pair{&FullScreenView::staticMetaObject, "FullScreenView"},
             std::pair{&MaskPageMode::staticMetaObject, "MaskPageMode"}})
        qmlRegisterUncreatableMetaObject(*meta, module, major, minor, name, "Error: only enums");
}

void registerQmlShow(Show* show, const char* uri, std::uint8_t major, std::uint8_t minor)
{
    // Registers an object that already exists, so there is no function to call on first use,
    // unlike Logger. Qt requires it to live in the thread of the engine that uses it.
    qmlRegisterSingletonInstance<Show>(moduleName().use(uri), major, minor, "Show", show);
}

} // namespace tesmir
