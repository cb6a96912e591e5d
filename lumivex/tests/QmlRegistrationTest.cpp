/*
 * Checks what QML and queued signals can reach once the library has registered its types. Two of
 * the tests compile small pieces of QML through create() and look at the object or the error that
 * comes back; the others compare role names and look types up by name. Modules stay registered
 * from one test to the next, so the tests that follow the first use module names of their own.
 */
#include "lumivex/Device.h"
#include "lumivex/QmlRegistration.h"
#include "lumivex/media/PlayerRecordEntry.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace lumivex {
namespace {

// Compiles the text and creates its root object, which the caller owns and should destroy before
// the engine. A failure gives null, and the error text is read after create() so that it covers
// both compiling and creating.
std::unique_ptr<QObject> create(QQmlEngine& engine, const QByteArray& qml, QString* errors = nullptr)
{
    QQmlComponent component(&engine);
    component.setData(qml, QUrl());
    std::unique_ptr<QObject> object(component.create());
    if (errors)
        *errors = component.errorString();
    return object;
}

// Registration is for the whole process: one test walks through the calls in order.
TEST(QmlRegistration, ANullUriMeansTheLastOneGivenAndLumivexAtFirst)
{
    // This has to be the first registration in the process: the later tests name other modules,
    // and a null uri would then mean one of those instead of Lumivex.
    registerQmlTypes(nullptr, 1, 0);
    QQmlEngine engine;
    const auto object = create(engine,
        "import QtQml 2.12\nimport Lumivex 1.0\nQtObject { property var a: Version; property var b: Version;"
        " property var device: Device {} }");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->property("a"), object->property("b")) << "one Version";
    EXPECT_NE(qvariant_cast<Device*>(object->property("device")), nullptr);

    QString errors;
    // CalibrationLayout is known to QML but may not be made there, so creation has to fail with a
    // reason, while its neighbour CalibrationMarker can be made.
    EXPECT_EQ(create(engine, "import Lumivex 1.0\nCalibrationLayout {}", &errors), nullptr);
    EXPECT_FALSE(errors.isEmpty());
    EXPECT_NE(create(engine, "import Lumivex 1.0\nCalibrationMarker {}"), nullptr);

    {
        // The string is gone when the block ends, so the null call after it works only if
        // registration kept the text and not the pointer.
        const std::string uri = "LumivexElsewhere";
        registerQmlTypes(uri.c_str(), 1, 0);
    }
    // Version 2.0 of the module comes from this call alone, so the import below shows which uri
    // the null stood for.
    registerQmlTypes(nullptr, 2, 0);
    EXPECT_NE(create(engine, "import LumivexElsewhere 2.0\nDeviceList {}"), nullptr);
}

std::set<QByteArray> roles(const QAbstractItemModel& model)
{
    // Held in a variable so that both iterators belong to the same hash; the set then makes
    // comparisons independent of the hash's order.
    const auto names = model.roleNames();
    return {names.begin(), names.end()};
}

TEST(QmlRegistration, ADeviceShowsNineCameraRolesAndALoneListEveryProperty)
{
    Device device;
    // The set has ten names: the nine camera properties and qtObject. It is compared whole, so an
    // extra role fails as much as a missing one.
    EXPECT_EQ(roles(*device.cameras()),
        (std::set<QByteArray>{"qtObject", "isConnected", "temperatureAvailable", "isUpdating", "driver", "cameraId", "name",
            "stereoCameraId", "intrinsicPosition", "intrinsicRotation"}));
    CameraList alone;
    const auto all = roles(alone);
    // The first two roles are ones that the device's own list leaves out.
    EXPECT_TRUE(all.count("temperature") && all.count("extrinsicPosition") && all.count("qtObject"));
}

// Every row under its own module, as QML sees it: made, shared or refused.
TEST(QmlRegistration, EachRowIsCreatableSingletonOrUncreatableAsListed)
{
    registerQmlTypes("LumivexRows", 1, 0);
    enum Kind { CREATABLE, SINGLETON, UNCREATABLE };
    struct Row {
        const char* name;
        Kind kind;
    };
    // CalibrationLayout is the only row that must be refused. A newly registered type is checked
    // only once it has a row here.
    const Row rows[] = {{"Version", SINGLETON}, {"CalibrationLayout", UNCREATABLE}, {"CalibrationMarker", CREATABLE},
        {"CalibrationMarkerList", CREATABLE}, {"CalibrationMarkerReference", CREATABLE}, {"CalibrationPoint", CREATABLE},
        {"CalibrationPointList", CREATABLE}, {"CalibrationPointReference", CREATABLE}, {"Camera", CREATABLE},
        {"CameraType", SINGLETON}, {"CameraFormat", SINGLETON}, {"CameraShutterMode", SINGLETON},
        {"CameraDriver", SINGLETON}, {"CameraList", CREATABLE}, {"CameraReference", CREATABLE},
        {"FundamentalStereoMatrix", CREATABLE}, {"FundamentalStereoMatrixList", CREATABLE},
        {"FundamentalStereoMatrixReference", CREATABLE}, {"Device", CREATABLE}, {"DeviceList", CREATABLE},
        {"DeviceReference", CREATABLE}, {"DeviceModel", SINGLETON}, {"CameraEngine", CREATABLE},
        {"DeviceEngine", CREATABLE}, {"DevicesEngine", CREATABLE},
        {"UEyeColorMode", SINGLETON}, {"UEyeInterfaceType", SINGLETON}, {"UEyeBoardType", SINGLETON},
        {"UEyePixelColorMode", SINGLETON}, {"UEyeCameraInfo", CREATABLE}, {"UEyeDeviceInfo", CREATABLE},
        {"UEyeSensorInfo", CREATABLE}, {"DeviceRecorder", CREATABLE}, {"Player", CREATABLE},
        {"PlayerToDevicesAdapter", CREATABLE}, {"PlayerToDeviceAdapter", CREATABLE}, {"VideoProvider", CREATABLE},
        {"VideoDepthMapProvider", CREATABLE}, {"ImageRecorder", CREATABLE}, {"NotifySocket", CREATABLE}, {"NotifyDeviceClient", CREATABLE},
        {"DeviceServer", CREATABLE}, {"NotifyDevice", CREATABLE}, {"NotifyDeviceList", CREATABLE}};
    QQmlEngine engine;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QByteArray name(row.name);
        QString errors;
        // A singleton cannot be written as an element, so it is read into two properties, which
        // must hold the same object and not null.
        if (row.kind == SINGLETON) {
            const auto object = create(engine, "import QtQml 2.12\nimport LumivexRows 1.0\nQtObject { property var a: " + name +
                "; property var b: " + name + " }", &errors);
            // An assertion, since the next lines use the object; a failure here ends the test
            // without trying the remaining rows.
            ASSERT_NE(object, nullptr) << errors.toStdString();
            EXPECT_NE(qvariant_cast<QObject*>(object->property("a")), nullptr);
            EXPECT_EQ(object->property("a"), object->property("b"));
        } else {
            const auto object = create(engine, "import LumivexRows 1.0\n" + name + " {}", &errors);
            // One comparison serves both kinds: a creatable row must give an object, an
            // uncreatable one null.
            EXPECT_EQ(object != nullptr, row.kind == CREATABLE) << errors.toStdString();
        }
    }
}

// A queued connection finds its argument types by the name spelled in the signal, so each spelling
// in use needs its own registration.
TEST(QmlRegistration, QueuedSignalTypesResolveByEveryName)
{
    registerQmlTypes("LumivexMetaTypes", 1, 0);
    for (const char* name : {"lumivex::SharedStreamingPacket", "SharedStreamingPacket", "lumivex::net::SharedPacket", "net::SharedPacket", "SharedPacket", "lumivex::net::SharedFrame",
             "net::SharedFrame", "SharedFrame", "lumivex::net::SharedDeviceFrame", "net::SharedDeviceFrame",
             "SharedDeviceFrame", "SharedSensorInfoMsg", "SharedDeviceInfoMsg", "SharedCameraInfoMsg",
             "std::vector<std::shared_ptr<bapi::lumivexio::v1::DeviceT>>", "std::shared_ptr<lumivex::PlayerRecordEntry>",
             "std::vector<bapi::lumivexio::v1::UwbTagMetaT>"})
        EXPECT_NE(QMetaType::type(name), QMetaType::UnknownType) << name;
    // Being known is not enough: the short name must lead to the same id as the C++ type, or the
    // queued value would not match.
    EXPECT_EQ(QMetaType::type("SharedFrame"), qMetaTypeId<net::SharedFrame>());
    EXPECT_EQ(QMetaType::type("std::shared_ptr<lumivex::PlayerRecordEntry>"), qMetaTypeId<PlayerRecordEntryPtr>());
}

} // namespace
} // namespace lumivex
