// The QML module "Tesmir" 1.0 as the application offers it, and the libraries' own modules.
#include "app/Application.h"

#include "app/ShowFileInfoList.h"
#include "app/Station.h"
#include "controllers/ControllerQmlTypes.h"
#include "engines/recording/PlayerApi.h"
#include "engines/recording/SessionRecorderEngine.h"
#include "engines/vorn/KeypointCamerasModel.h"

#include "lumivex/QmlRegistration.h"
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

constexpr const char* MODULE = "Tesmir";

void registerShowToQml()
{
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
    qmlRegisterUncreatableType<PlayerApi>(
        MODULE, 1, 0, "PlayerApi", QStringLiteral("Error: only creatable from Application"));
}

void registerDependenciesToQml()
{
    netudp::registerQmlTypes();
    netudp::loadQmlResources();
    net::tcp::registerQmlTypes(nullptr, 1, 0);
    net::tcp::loadQmlResources();
    netsession::registerQmlTypes();
    netiface::registerQmlTypes("NetIface");
    netiface::loadQmlResources();
    psn::registerQmlTypes();
    psn::loadQmlResources();
    lumivex::registerQmlTypes();
    lumivex::loadQmlResources();
    lumivex::net::tcp::registerQmlTypes();
}

} // namespace

void Application::registerToQml()
{
    registerShowToQml();
    registerDependenciesToQml();
    qmlRegisterSingletonType<Version>(MODULE, 1, 0, "Version", &Version::setVersion);
    qmlRegisterSingletonInstance<Application>(MODULE, 1, 0, "Application", this);
    registerQmlShow(_show, MODULE, 1, 0);
    registerControllerQmlTypes(_showController, MODULE, 1, 0);
    qmlRegisterSingletonInstance<Station>(MODULE, 1, 0, "Station", _station);
}

} // namespace tesmir
