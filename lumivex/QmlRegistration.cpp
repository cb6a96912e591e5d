#include "lumivex/QmlRegistration.h"

#include "lumivex/CalibrationMarkerReference.h"
#include "lumivex/CalibrationPointReference.h"
#include "lumivex/CameraDriver.h"
#include "lumivex/CameraFormat.h"
#include "lumivex/CameraReference.h"
#include "lumivex/CameraShutterMode.h"
#include "lumivex/CameraType.h"
#include "lumivex/DeviceModel.h"
#include "lumivex/DeviceReference.h"
#include "lumivex/FundamentalStereoMatrixReference.h"
#include "lumivex/Logger.h"
#include "lumivex/NotifyDeviceClient.h"
#include "lumivex/NotifyDeviceList.h"
#include "lumivex/NotifySocket.h"
#include "lumivex/Version.h"
#include "lumivex/engine/CameraEngine.h"
#include "lumivex/engine/DeviceEngine.h"
#include "lumivex/engine/DevicesEngine.h"
#include "lumivex/media/DeviceRecorder.h"
#include "lumivex/media/ImageRecorder.h"
#include "lumivex/media/Player.h"
#include "lumivex/media/PlayerToDeviceAdapter.h"
#include "lumivex/media/PlayerToDevicesAdapter.h"
#include "lumivex/media/VideoDepthMapProvider.h"
#include "lumivex/media/VideoProvider.h"
#include "lumivex/net/Packet.h"
#include "lumivex/streaming/DeviceServer.h"
#include "lumivex/streaming/StreamingPacket.h"
#include "lumivex/ueye/BoardType.h"
#include "lumivex/ueye/CameraInfo.h"
#include "lumivex/ueye/CameraInfoMsg.h"
#include "lumivex/ueye/ColorMode.h"
#include "lumivex/ueye/DeviceInfo.h"
#include "lumivex/ueye/DeviceInfoMsg.h"
#include "lumivex/ueye/InterfaceType.h"
#include "lumivex/ueye/PixelColorMode.h"
#include "lumivex/ueye/SensorInfo.h"
#include "lumivex/ueye/SensorInfoMsg.h"

#include "common/qt/ModuleName.h"

#include <QGenericMatrix>
#include <QStringList>
#include <QtQml>

static void initLumivexResources()
{
    Q_INIT_RESOURCE(Lumivex);
    Q_INIT_RESOURCE(LumivexIcons);
}

namespace lumivex {

namespace {

// QML has no form of its own for a 3 x 3 matrix (a stereo pair's): it prints it through this,
// row by row.
QString matrixText(const QMatrix3x3& matrix)
{
    QStringList rows;
    for (int row = 0; row < 3; ++row)
        rows << QStringLiteral("%1, %2, %3").arg(matrix(row, 0)).arg(matrix(row, 1)).arg(matrix(row, 2));
    return QStringLiteral("QMatrix3x3(") + rows.join(QStringLiteral("; ")) + QLatin1Char(')');
}

} // namespace

void registerQmlTypes(const char* uri, std::uint8_t major, std::uint8_t minor)
{
    static common::qt::ModuleName moduleName("Lumivex");
    const char* module = moduleName.use(uri);
    Logger::UTILS->debug("Register Lumivex {}", Version::version()->readable().toStdString());
    qmlRegisterSingletonType<Version>(module, major, minor, "Version", &Version::setVersion);
    qmlRegisterUncreatableType<CalibrationLayout>(module, major, minor, "CalibrationLayout", {});
    qmlRegisterType<CalibrationMarker>(module, major, minor, "CalibrationMarker");
    qmlRegisterType<CalibrationMarkerList>(module, major, minor, "CalibrationMarkerList");
    qmlRegisterType<CalibrationMarkerReference>(module, major, minor, "CalibrationMarkerReference");
    qmlRegisterType<CalibrationPoint>(module, major, minor, "CalibrationPoint");
    qmlRegisterType<CalibrationPointList>(module, major, minor, "CalibrationPointList");
    qmlRegisterType<CalibrationPointReference>(module, major, minor, "CalibrationPointReference");
    qmlRegisterType<Camera>(module, major, minor, "Camera");
    qmlRegisterSingletonType<CameraType>(module, major, minor, "CameraType", &CameraType::setCameraType);
    qmlRegisterSingletonType<CameraFormat>(module, major, minor, "CameraFormat", &CameraFormat::setCameraFormat);
    qmlRegisterSingletonType<CameraShutterMode>(
        module, major, minor, "CameraShutterMode", &CameraShutterMode::setCameraShutterMode);
    qmlRegisterSingletonType<CameraDriver>(module, major, minor, "CameraDriver", &CameraDriver::setCameraDriver);
    qmlRegisterType<CameraList>(module, major, minor, "CameraList");
    qmlRegisterType<CameraReference>(module, major, minor, "CameraReference");
    qmlRegisterType<FundamentalStereoMatrix>(module, major, minor, "FundamentalStereoMatrix");
    qmlRegisterType<FundamentalStereoMatrixList>(module, major, minor, "FundamentalStereoMatrixList");
    qmlRegisterType<FundamentalStereoMatrixReference>(module, major, minor, "FundamentalStereoMatrixReference");
    qmlRegisterType<Device>(module, major, minor, "Device");
    qmlRegisterType<DeviceList>(module, major, minor, "DeviceList");
    qmlRegisterType<DeviceReference>(module, major, minor, "DeviceReference");
    qmlRegisterSingletonType<DeviceModel>(module, major, minor, "DeviceModel", &DeviceModel::setDeviceModel);
    qmlRegisterType<CameraEngine>(module, major, minor, "CameraEngine");
    qmlRegisterType<DeviceEngine>(module, major, minor, "DeviceEngine");
    qmlRegisterType<DevicesEngine>(module, major, minor, "DevicesEngine");
    qmlRegisterSingletonType<ueye::ColorMode>(module, major, minor, "UEyeColorMode", &ueye::ColorMode::setColorMode);
    qmlRegisterSingletonType<ueye::InterfaceType>(
        module, major, minor, "UEyeInterfaceType", &ueye::InterfaceType::setInterfaceType);
    qmlRegisterSingletonType<ueye::BoardType>(module, major, minor, "UEyeBoardType", &ueye::BoardType::setBoardType);
    qmlRegisterSingletonType<ueye::PixelColorMode>(
        module, major, minor, "UEyePixelColorMode", &ueye::PixelColorMode::setPixelColorMode);
    qRegisterMetaType<ueye::SharedSensorInfoMsg>("SharedSensorInfoMsg");
    qRegisterMetaType<ueye::SharedDeviceInfoMsg>("SharedDeviceInfoMsg");
    qRegisterMetaType<ueye::SharedCameraInfoMsg>("SharedCameraInfoMsg");
    qmlRegisterType<ueye::CameraInfo>(module, major, minor, "UEyeCameraInfo");
    qmlRegisterType<ueye::DeviceInfo>(module, major, minor, "UEyeDeviceInfo");
    qmlRegisterType<ueye::SensorInfo>(module, major, minor, "UEyeSensorInfo");
    qmlRegisterType<DeviceRecorder>(module, major, minor, "DeviceRecorder");
    qmlRegisterType<Player>(module, major, minor, "Player");
    qmlRegisterType<PlayerToDevicesAdapter>(module, major, minor, "PlayerToDevicesAdapter");
    qmlRegisterType<PlayerToDeviceAdapter>(module, major, minor, "PlayerToDeviceAdapter");
    qmlRegisterType<VideoProvider>(module, major, minor, "VideoProvider");
    qmlRegisterType<VideoDepthMapProvider>(module, major, minor, "VideoDepthMapProvider");
    qmlRegisterType<ImageRecorder>(module, major, minor, "ImageRecorder");
    qmlRegisterType<NotifySocket>(module, major, minor, "NotifySocket");
    qmlRegisterType<NotifyDeviceClient>(module, major, minor, "NotifyDeviceClient");
    qmlRegisterType<DeviceServer>(module, major, minor, "DeviceServer");
    qmlRegisterType<NotifyDevice>(module, major, minor, "NotifyDevice");
    qmlRegisterType<NotifyDeviceList>(module, major, minor, "NotifyDeviceList");
    for (const char* name : {"lumivex::SharedStreamingPacket", "SharedStreamingPacket"})
        qRegisterMetaType<SharedStreamingPacket>(name);
    for (const char* name : {"lumivex::net::SharedPacket", "net::SharedPacket", "SharedPacket"})
        qRegisterMetaType<net::SharedPacket>(name);
    for (const char* name : {"lumivex::net::SharedFrame", "net::SharedFrame", "SharedFrame"})
        qRegisterMetaType<net::SharedFrame>(name);
    for (const char* name : {"lumivex::net::SharedDeviceFrame", "net::SharedDeviceFrame", "SharedDeviceFrame"})
        qRegisterMetaType<net::SharedDeviceFrame>(name);
    registerPlayerMetaTypes();
    qRegisterMetaType<DevicePtrs>("std::vector<std::shared_ptr<bapi::lumivexio::v1::DeviceT>>");
    qRegisterMetaType<PlayerRecordEntryPtr>("std::shared_ptr<lumivex::PlayerRecordEntry>");
    qRegisterMetaType<UwbTagMetas>("std::vector<bapi::lumivexio::v1::UwbTagMetaT>");
    if (!QMetaType::hasRegisteredConverterFunction<QMatrix3x3, QString>())
        QMetaType::registerConverter<QMatrix3x3, QString>(&matrixText);
}

void loadQmlResources()
{
    Logger::UTILS->debug("Load Lumivex.qrc {}", Version::version()->readable().toStdString());
    initLumivexResources();
}

} // namespace lumivex
