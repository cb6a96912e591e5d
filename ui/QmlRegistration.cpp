#include "ui/QmlRegistration.h"

#include "ui/BoundingBox3DItem.h"
#include "ui/CameraFrameMaskImageProvider.h"
#include "ui/Ellipsoid3DItem.h"
#include "ui/FlatLumivexCameraModelCurrentIndex.h"
#include "ui/Pose2DItem.h"
#include "ui/Pose2DUndistortModel.h"
#include "ui/SidePanelItem.h"
#include "ui/UwbTag3DItem.h"
#include "ui/WorldPositionToCameraPosition.h"

#include <QQmlEngine>

namespace tesmir {

void registerCameraImageQmlTypes(const char* uri, int major, int minor)
{
    qmlRegisterType<FlatLumivexCameraModel>(uri, major, minor, "FlatLumivexCameraModel");
    qmlRegisterType<FlatLumivexCameraModelEntry>(uri, major, minor, "FlatLumivexCameraModelEntry");
    qmlRegisterType<FlatLumivexCameraModelCurrentIndex>(uri, major, minor, "FlatLumivexCameraModelCurrentIndex");
    qmlRegisterType<Pose2DModel>(uri, major, minor, "Pose2DModel");
    qmlRegisterType<Pose2DUndistortModel>(uri, major, minor, "Pose2DUndistortModel");
    qmlRegisterType<WorldPositionToCameraPosition>(uri, major, minor, "WorldPositionToCameraPosition");
    qmlRegisterType<UwbTag3DItem>(uri, major, minor, "UwbTag3D");
    qmlRegisterType<Ellipsoid3DItem>(uri, major, minor, "Ellipsoid3D");
    qmlRegisterType<BoundingBox3DItem>(uri, major, minor, "BoundingBox3D");
    qmlRegisterType<Pose2DItem>(uri, major, minor, "Pose2D");
}

void registerSidePanelQmlType(const char* uri, int major, int minor)
{
    qmlRegisterType<SidePanelItem>(uri, major, minor, "SidePanel");
}

void addCameraFrameMaskImageProviders(QQmlEngine& engine, lumivex::DeviceList* devices)
{
    for (const bool gray : {false, true}) {
        auto* provider = new CameraFrameMaskImageProvider;
        provider->setModel(devices);
        provider->setGray(gray);
        engine.addImageProvider(gray ? QStringLiteral("CameraFrameMaskGray") : QStringLiteral("CameraFrameMask"), provider);
    }
}

} // namespace tesmir
