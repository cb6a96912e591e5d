#include "lumivex/Device.h"
#include "lumivex/QmlRegistration.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace lumivex {
namespace {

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
    registerQmlTypes(nullptr, 1, 0);
    QQmlEngine engine;
    const auto object = create(engine,
        "import QtQml 2.12\nimport Lumivex 1.0\nQtObject { property var a: Version; property var b: Version;"
        " property var device: Device {} }");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->property("a"), object->property("b")) << "one Version";
    EXPECT_NE(qvariant_cast<Device*>(object->property("device")), nullptr);

    QString errors;
    EXPECT_EQ(create(engine, "import Lumivex 1.0\nCalibrationLayout {}", &errors), nullptr);
    EXPECT_FALSE(errors.isEmpty());
    EXPECT_NE(create(engine, "import Lumivex 1.0\nCalibrationMarker {}"), nullptr);

    {
        const std::string uri = "LumivexElsewhere";
        registerQmlTypes(uri.c_str(), 1, 0);
    }
    registerQmlTypes(nullptr, 2, 0);
    EXPECT_NE(create(engine, "import LumivexElsewhere 2.0\nDeviceList {}"), nullptr);
}

std::set<QByteArray> roles(const QAbstractItemModel& model)
{
    const auto names = model.roleNames();
    return {names.begin(), names.end()};
}

TEST(QmlRegistration, ADeviceShowsNineCameraRolesAndALoneListEveryProperty)
{
    Device device;
    EXPECT_EQ(roles(*device.cameras()),
        (std::set<QByteArray>{"qtObject", "isConnected", "temperatureAvailable", "isUpdating", "driver", "cameraId", "name",
            "stereoCameraId", "intrinsicPosition", "intrinsicRotation"}));
    CameraList alone;
    const auto all = roles(alone);
    EXPECT_TRUE(all.count("temperature") && all.count("extrinsicPosition") && all.count("qtObject"));
}

} // namespace
} // namespace lumivex
