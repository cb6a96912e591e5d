/*
 * Makes C++ types and image providers known to QML. Two functions register the camera image types
 * and the view models, a third registers the side panel, each under the module name and version
 * its caller gives; QML can import a type only once its function has run. The last function works
 * on a single engine instead and adds the two mask image providers to it.
 */
#include "ui/QmlRegistration.h"

#include "ui/ActionEditorViewToolModel.h"
#include "ui/AreaGesture.h"
#include "ui/AreaSplitterList.h"
#include "ui/BoundingBox3DItem.h"
#include "ui/CameraFrameMaskImageProvider.h"
#include "ui/Detection2DCameraModelReference.h"
#include "ui/Detection2DUndistortModel.h"
#include "ui/Detection3DCameraModelReference.h"
#include "ui/Ellipsoid3DItem.h"
#include "ui/EnumPropertyModel.h"
#include "ui/FakeWayfellController.h"
#include "ui/FlatLumivexCameraModelCurrentIndex.h"
#include "ui/KeypointCameraModelReference.h"
#include "ui/KeypointModelReference.h"
#include "ui/ModuleInfoModelReference.h"
#include "ui/OnDemandScene3DItem.h"
#include "ui/Pose2DItem.h"
#include "ui/Pose2DUndistortModel.h"
#include "ui/ShowExplorerCategory.h"
#include "ui/ShowExplorerCategoryModelList.h"
#include "ui/SidePanelItem.h"
#include "ui/Track2DCameraModelReference.h"
#include "ui/Track2DUndistortModel.h"
#include "ui/UwbTag3DItem.h"
#include "ui/View.h"
#include "ui/ViewCategoryModelList.h"
#include "ui/WindowPicture.h"
#include "ui/WorldPositionToCameraPosition.h"

#include <QQmlEngine>

namespace tesmir {

// The names are written out because several differ from their class: the overlay items lose the
// ending "Item", so Pose2DItem is "Pose2D" in QML. Changing such a string breaks the QML files
// that use it, though the C++ still compiles.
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
    qmlRegisterType<OnDemandScene3DItem>(uri, major, minor, "OnDemandScene3D");
}

namespace {

// Each under its class name without the namespace.
template <class... Types>
void registerCreatable(const char* uri, int major, int minor)
{
    (qmlRegisterType<Types>(uri, major, minor, Types::staticMetaObject.className() + sizeof("tesmir::") - 1), ...);
}

} // namespace

// registerCreatable takes the QML name from the meta object by skipping the prefix:
// sizeof("tesmir::") is 9 with the terminating zero, so 8 characters are dropped and
// "tesmir::AreaGesture" becomes "AreaGesture". A type listed here must therefore live directly in
// that namespace and have its own Q_OBJECT, or it would be registered under a cut or inherited
// name. Renaming such a class also renames it in QML.
void registerViewModelQmlTypes(const char* uri, int major, int minor)
{
    registerCreatable<Detection2DModel, Detection2DCameraModel, Detection2DEntryModel, Detection2DCameraModelReference,
        Detection2DUndistortModel, KeypointModelReference, KeypointCameraModelReference>(uri, major, minor);
    registerCreatable<Detection3DModel, Detection3DCameraModel, Detection3DEntryModel, Detection3DCameraModelReference>(
        uri, major, minor);
    registerCreatable<Track2DModel, Track2DCameraModel, Track2DEntryModel, Track2DCameraModelReference,
        Track2DUndistortModel>(uri, major, minor);
    registerCreatable<ViewDescriptionModel, ViewCategoryModel, ViewCategoryModelList, EnumPropertyElement,
        EnumPropertyModel, ActionEditorViewToolEntryModel, ActionEditorViewToolModel>(uri, major, minor);
    registerCreatable<ShowExplorerCategoryModel, ShowExplorerCategoryModelList>(uri, major, minor);
    registerCreatable<AreaSplitter, AreaSplitterList, AreaGesture, WindowPicture>(uri, major, minor);
    // Registers a bare meta object, so QML can read its enums, while an attempt to create an
    // element fails with the given message.
    qmlRegisterUncreatableMetaObject(
        ShowExplorerCategory::staticMetaObject, uri, major, minor, "ShowExplorerCategory", "Error: only enums");
    registerCreatable<ModuleInfoModelEntry, ModuleInfoModel, ModuleInfoModelReference>(uri, major, minor);
    registerCreatable<ChatModelEntry, ChatModel, WayfellModel, FakeWayfellController>(uri, major, minor);
    // QML can use the properties and methods of a controller it is handed, but cannot make one;
    // the text is the error it gets if it tries.
    qmlRegisterUncreatableType<WayfellController>(
        uri, major, minor, "WayfellController", QStringLiteral("Error: only creatable from Application"));
    qmlRegisterUncreatableType<View>(uri, major, minor, "View", QString());
}

void registerSidePanelQmlType(const char* uri, int major, int minor)
{
    qmlRegisterType<SidePanelItem>(uri, major, minor, "SidePanel");
}

// Adds one provider per colour mode, since the mode is a setting of the provider: false gives
// "CameraFrameMask" and true "CameraFrameMaskGray". These ids are what image URLs in QML refer to.
void addCameraFrameMaskImageProviders(QQmlEngine& engine, lumivex::DeviceList* devices)
{
    for (const bool gray : {false, true}) {
        auto* provider = new CameraFrameMaskImageProvider;
        // Both settings are made before the engine gets the provider, so no image can be requested
        // from a half-configured one.
        provider->setModel(devices);
        provider->setGray(gray);
        engine.addImageProvider(gray ? QStringLiteral("CameraFrameMaskGray") : QStringLiteral("CameraFrameMask"), provider);
    }
}

} // namespace tesmir
