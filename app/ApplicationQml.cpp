// The QML module "Tesmir" 1.0 as the application offers it, and the libraries' own modules.
#include "app/Application.h"

#include "app/ShowFileInfoList.h"
#include "app/Station.h"
#include "controllers/ControllerQmlTypes.h"
#include "engines/recording/PlayerApi.h"
#include "engines/recording/SessionRecorderEngine.h"
#include "engines/vorn/KeypointCamerasModel.h"

#include "lumivex/CalibrationLayout.h"
#include "lumivex/CalibrationMarkerList.h"
#include "lumivex/CalibrationMarkerReference.h"
#include "lumivex/CalibrationPointList.h"
#include "lumivex/CalibrationPointReference.h"
#include "lumivex/CameraDriver.h"
#include "lumivex/CameraFormat.h"
#include "lumivex/CameraList.h"
#include "lumivex/CameraReference.h"
#include "lumivex/CameraRole.h"
#include "lumivex/CameraType.h"
#include "lumivex/DeviceList.h"
#include "lumivex/DeviceReference.h"
#include "lumivex/FundamentalStereoMatrixList.h"
#include "lumivex/FundamentalStereoMatrixReference.h"
#include "lumivex/NotifyDeviceClient.h"
#include "lumivex/NotifyDeviceList.h"
#include "lumivex/NotifySocket.h"
#include "lumivex/QmlRegistration.h"
#include "lumivex/media/VideoProvider.h"
#include "lumivex/streaming/DeviceServer.h"
#include "lumivex/net/tcp/QmlRegistration.h"
#include "model/logs/LogEntryModel.h"
#include "model/logs/LogEntryModelList.h"
#include "model/logs/LogEntryModelListList.h"
#include "model/logs/LogEntryModelListReference.h"
#include "model/logs/LogEntryModelReference.h"
#include "model/QmlTypes.h"
#include "model/Version.h"
#include "net/iface/NetIface.h"
#include "net/session/Qml.h"
#include "net/tcp/QmlRegistration.h"
#include "net/udp/NetUdp.h"
#include "psn/Psn.h"
#include "ui/QmlRegistration.h"

#include <QtQml>

namespace tesmir {
namespace {

// The import name for the types registered under it below, with version 1.0 throughout; a view
// that imports this module sees them together.
constexpr const char* MODULE = "Tesmir";

// A camera library type under its "Lumivex" name, and its pointer under that name and "*".
template <class Type>
void registerLumivexType(const char* name, const char* pointerName)
{
    // QML may create the type itself, so `Type` needs a default constructor; an abstract class
    // would not compile here.
    qmlRegisterType<Type>(MODULE, 1, 0, name);
    // Qt looks up the types of properties and signal arguments by their spelling. The C++ name is
    // in the `lumivex` namespace, so a declaration that spells the pointer in the "Lumivex" form
    // is found only through this extra name.
    qRegisterMetaType<Type*>(pointerName);
}

// The camera library's types in the application's module too, as its views name them.
void registerLumivexToQml()
{
    // Despite their names, the `set...` functions passed here and below are providers: the QML
    // engine calls one when the singleton is first used and takes ownership of the object it
    // returns. Nothing is created at this point.
    qmlRegisterSingletonType<lumivex::CameraType>(MODULE, 1, 0, "LumivexCameraType", &lumivex::CameraType::setCameraType);
    qmlRegisterSingletonType<lumivex::CameraFormat>(
        MODULE, 1, 0, "LumivexCameraFormat", &lumivex::CameraFormat::setCameraFormat);
    qmlRegisterSingletonType<lumivex::CameraRole>(MODULE, 1, 0, "LumivexCameraRole", &lumivex::CameraRole::setCameraRole);
    qmlRegisterSingletonType<lumivex::CameraDriver>(
        MODULE, 1, 0, "LumivexCameraDriver", &lumivex::CameraDriver::setCameraDriver);
    // QML may name this type and use its enums, but not create one. The template above would make
    // it creatable, so its two steps are written out here, the pointer name on the next line.
    qmlRegisterUncreatableType<lumivex::CalibrationLayout>(MODULE, 1, 0, "LumivexCalibrationLayout", QString());
    qRegisterMetaType<lumivex::CalibrationLayout*>("LumivexCalibrationLayout*");
    registerLumivexType<lumivex::CalibrationMarker>("LumivexCalibrationMarker", "LumivexCalibrationMarker*");
    registerLumivexType<lumivex::CalibrationMarkerList>("LumivexCalibrationMarkerList", "LumivexCalibrationMarkerList*");
    registerLumivexType<lumivex::CalibrationMarkerReference>(
        "LumivexCalibrationMarkerReference", "LumivexCalibrationMarkerReference*");
    registerLumivexType<lumivex::CalibrationPoint>("LumivexCalibrationPoint", "LumivexCalibrationPoint*");
    registerLumivexType<lumivex::CalibrationPointList>("LumivexCalibrationPointList", "LumivexCalibrationPointList*");
    registerLumivexType<lumivex::CalibrationPointReference>(
        "LumivexCalibrationPointReference", "LumivexCalibrationPointReference*");
    registerLumivexType<lumivex::FundamentalStereoMatrix>(
        "LumivexFundamentalStereoMatrix", "LumivexFundamentalStereoMatrix*");
    registerLumivexType<lumivex::FundamentalStereoMatrixList>(
        "LumivexFundamentalStereoMatrixList", "LumivexFundamentalStereoMatrixList*");
    registerLumivexType<lumivex::FundamentalStereoMatrixReference>(
        "LumivexFundamentalStereoMatrixReference", "LumivexFundamentalStereoMatrixReference*");
    registerLumivexType<lumivex::Camera>("LumivexCamera", "LumivexCamera*");
    registerLumivexType<lumivex::CameraList>("LumivexCameraList", "LumivexCameraList*");
    registerLumivexType<lumivex::CameraReference>("LumivexCameraReference", "LumivexCameraReference*");
    registerLumivexType<lumivex::Device>("LumivexDevice", "LumivexDevice*");
    registerLumivexType<lumivex::DeviceList>("LumivexDeviceList", "LumivexDeviceList*");
    registerLumivexType<lumivex::DeviceReference>("LumivexDeviceReference", "LumivexDeviceReference*");
    registerLumivexType<lumivex::NotifySocket>("LumivexNotifySocket", "LumivexNotifySocket*");
    registerLumivexType<lumivex::NotifyDevice>("LumivexNotifyDevice", "LumivexNotifyDevice*");
    registerLumivexType<lumivex::NotifyDeviceList>("LumivexNotifyDeviceList", "LumivexNotifyDeviceList*");
    registerLumivexType<lumivex::NotifyDeviceClient>("LumivexNotifyDeviceClient", "LumivexDeviceClient*");
    registerLumivexType<lumivex::DeviceServer>("LumivexDeviceServer", "LumivexDeviceServer*");
    registerLumivexType<lumivex::VideoProvider>("LumivexVideoProvider", "LumivexVideoProvider*");
}

// Types only, no objects: nothing here needs an `Application`, which is why it is a free function,
// unlike `registerSingletonsToQml`. A new type that views create or name goes here; an object they
// share goes there.
void registerShowToQml()
{
    registerLumivexToQml();
    // This call and the view models' further down are told the module and version, so their types
    // join the ones listed here; the recorder's takes no arguments and settles its names itself.
    registerQmlTypes(MODULE, 1, 0);
    SessionRecorderEngine::registerQmlTypes();
    qmlRegisterType<LogEntryModel>(MODULE, 1, 0, "LogEntryModel");
    qmlRegisterType<LogEntryModelList>(MODULE, 1, 0, "LogEntryModelList");
    qmlRegisterType<LogEntryModelReference>(MODULE, 1, 0, "LogEntryModelReference");
    qmlRegisterType<LogEntryModelListList>(MODULE, 1, 0, "LogEntryModelListList");
    qmlRegisterType<LogEntryModelListReference>(MODULE, 1, 0, "LogEntryModelListReference");
    qmlRegisterType<ShowFileInfo>(MODULE, 1, 0, "ShowFileInfo");
    qmlRegisterType<ShowFileInfoList>(MODULE, 1, 0, "ShowFileInfoList");
    qmlRegisterType<KeypointInfoModelEntry>(MODULE, 1, 0, "KeypointInfoModelEntry");
    qmlRegisterType<KeypointInfoModel>(MODULE, 1, 0, "KeypointInfoModel");
    qmlRegisterType<KeypointJointModelEntry>(MODULE, 1, 0, "KeypointJointModelEntry");
    qmlRegisterType<KeypointJointModel>(MODULE, 1, 0, "KeypointJointModel");
    qmlRegisterType<KeypointModel>(MODULE, 1, 0, "KeypointModel");
    qmlRegisterType<KeypointCameraModel>(MODULE, 1, 0, "KeypointCameraModel");
    qmlRegisterType<KeypointCamerasModel>(MODULE, 1, 0, "KeypointCamerasModel");
    registerViewModelQmlTypes(MODULE, 1, 0);
    // The views get a player from C++ and can't make one; the text is the error QML reports when a
    // file tries.
    qmlRegisterUncreatableType<PlayerApi>(
        MODULE, 1, 0, "PlayerApi", QStringLiteral("Error: only creatable from Application"));
}

// Each library registers its types itself. Where a library has QML files of its own, its
// `loadQmlResources` must have run before a view imports them, as a registered type alone doesn't
// bring the files in.
void registerDependenciesToQml()
{
    netudp::registerQmlTypes();
    netudp::loadQmlResources();
    // Not the same library as `lumivex::net::tcp` at the end, which registers separately.
    net::tcp::registerQmlTypes(nullptr, 1, 0);
    net::tcp::loadQmlResources();
    netsession::registerQmlTypes();
    netiface::registerQmlTypes("NetIface");
    netiface::loadQmlResources();
    psn::registerQmlTypes();
    psn::loadQmlResources();
    // The camera types are registered a second time here, by their library. Qt allows one C++ type
    // in several modules, so this doesn't replace the "Lumivex" names given above.
    lumivex::registerQmlTypes();
    lumivex::loadQmlResources();
    lumivex::net::tcp::registerQmlTypes();
}

} // namespace

// To be run before the main QML file loads, since imports are resolved during loading and a name
// registered later would be missing there. The registrations hold for the whole process, not for
// one engine.
void Application::registerToQml()
{
    registerShowToQml();
    registerDependenciesToQml();
    registerSingletonsToQml();
}

// The objects behind these names are the application's members as they are at this call: `_show`,
// `_showController` and `_station` must be set before it, and replacing one later would not change
// what QML sees.
void Application::registerSingletonsToQml()
{
    // The one singleton here that goes through a provider function, called when QML first uses it;
    // the application and the station are objects that exist already.
    qmlRegisterSingletonType<Version>(MODULE, 1, 0, "Version", &Version::setVersion);
    // Registered by instance, the object stays owned by C++. It must outlive the QML engine that
    // uses it and live in that engine's thread, and Qt lets only one engine use it. The same holds
    // for the station below.
    qmlRegisterSingletonInstance<Application>(MODULE, 1, 0, "Application", this);
    registerQmlShow(_show, MODULE, 1, 0);
    registerControllerQmlTypes(_showController, MODULE, 1, 0);
    qmlRegisterSingletonInstance<Station>(MODULE, 1, 0, "Station", _station);
}

} // namespace tesmir
