/*
 * Loads QML text through the view's own engine to check that registered types, an enum, attached
 * properties and image providers work from the front end. Types are registered once for the suite;
 * a test then builds a component from a string, creates its object tree and inspects it through
 * properties and aliases. The registration has to come first, since imports are resolved when the
 * component is compiled.
 */
#include "ui/BoundingBox3DItem.h"
#include "ui/QmlRegistration.h"
#include "ui/View.h"
#include "ui/tests/SceneTest.h"

#include "lumivex/DeviceList.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <memory>

namespace tesmir {
namespace {

class QmlRegistrationTest : public test::SceneTest {
protected:
    // Type registration is process-wide, so it runs once before the first test rather than per
    // window.
    static void SetUpTestSuite()
    {
        registerCameraImageQmlTypes();
        registerViewModelQmlTypes();
        registerSidePanelQmlType();
    }
};

// Every type, and both mask providers, from QML without a warning.
TEST_F(QmlRegistrationTest, TheFrontEndReachesEveryTypeAndProvider)
{
    lumivex::DeviceList devices;
    lumivex::Camera* camera = devices.insert(3)->cameras()->insert(1);
    QImage mask(64, 32, QImage::Format_Grayscale8);
    mask.fill(0);
    camera->setMask(mask);
    addCameraFrameMaskImageProviders(*view.engine(), &devices);

    QQmlComponent component(view.engine());
    component.setData(R"(
import QtQuick 2.15
import Tesmir 1.0
import Tesmir.Controls 1.0
Item {
    width: 400; height: 300
    property alias box: box
    property alias colourMask: colourMask
    property alias greyMask: greyMask
    property alias current: current
    readonly property int categoryEnd: ShowExplorerCategory.OBJECT_ID_END
    BoundingBox3D { id: box; anchors.fill: parent; color: "red"; rotation: Qt.vector3d(0, 0, 90); scale: Qt.vector3d(2, 1, 1) }
    Ellipsoid3D { anchors.fill: parent; slices: 8; stacks: 6 }
    UwbTag3D { anchors.fill: parent; worldPosition: Qt.vector3d(1, 2, 0) }
    Pose2D { anchors.fill: parent; pose2DModel: undistortion.undistortedModel; lineWidth: 2 }
    Pose2DUndistortModel {
        id: undistortion
        undistortAlpha: 0.5
        model: Pose2DModel {}
    }
    WorldPositionToCameraPosition { id: world; worldPosition: Qt.vector3d(0, 0, 1) }
    FlatLumivexCameraModel { id: cameras }
    FlatLumivexCameraModelCurrentIndex { id: current; model: cameras; deviceUid: 3; cameraUid: 1 }
    SidePanel { anchors.fill: parent; edge: Qt.RightEdge; dragMargin: 24; drawer: Item { width: 100; height: 300 } }
    Image { id: colourMask; source: "image://CameraFrameMask/3/1?id=0.5" }
    Image { id: greyMask; source: "image://CameraFrameMaskGray/3/1"; sourceSize.width: 32 }
}
)",
        QUrl("qrc:/test.qml"));
    // create() hands the object to the caller. Declared after the devices, the tree is destroyed
    // before them.
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto* item = qobject_cast<QQuickItem*>(root.get());
    // Gives the tree a window to render in without passing ownership: the unique_ptr still deletes
    // it.
    item->setParentItem(view.contentItem());
    grab();

    auto* box = root->property("box").value<BoundingBox3DItem*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->rotation(), QVector3D(0, 0, 90)) << "the box's own rotation, not the item's";
    // The qualified call reaches the base class's own rotation, which the QML name no longer leads
    // to.
    EXPECT_EQ(box->QQuickItem::rotation(), 0);
    EXPECT_EQ(box->scale(), QVector3D(2, 1, 1));
    const auto imageSize = [&root](const char* name) {
        // Read by name because Qt keeps the class behind Image in its private headers.
        const QObject* image = root->property(name).value<QObject*>();
        return QSize(image->property("implicitWidth").toInt(), image->property("implicitHeight").toInt());
    };
    EXPECT_EQ(imageSize("colourMask"), QSize(64, 32));
    // The QML asks for a width of 32 and no height: 64×32 halved is 32×16.
    EXPECT_EQ(imageSize("greyMask"), QSize(32, 16)) << "the aspect ratio kept for a missing side";
    // The QML gives the camera model no device list, so uids 3 and 1 match no row.
    EXPECT_EQ(root->property("current").value<QObject*>()->property("currentIndex").toInt(), -1);
    EXPECT_EQ(root->property("categoryEnd").toInt(), 9) << "the explorer's categories end with their marker";
}

// The engine makes one attached view per object that reads it, a child of that object.
TEST_F(QmlRegistrationTest, EachObjectReadingTheAttachedViewGetsItsOwnChild)
{
    QQmlComponent component(view.engine());
    component.setData(R"(
import QtQuick 2.15
import Tesmir 1.0
Item {
    property alias inner: inner
    property int screen: View.screenUid
    Item { id: inner; property int page: View.pageUid }
}
)",
        QUrl("qrc:/attached.qml"));
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    QObject* inner = root->property("inner").value<QObject*>();
    // With false, Qt returns an attached object that already exists, or null, and makes none. A
    // non-null result therefore proves that the binding in the QML created it.
    QObject* outerView = qmlAttachedPropertiesObject<View>(root.get(), false);
    QObject* innerView = qmlAttachedPropertiesObject<View>(inner, false);
    ASSERT_TRUE(outerView && innerView);
    EXPECT_NE(outerView, innerView);
    EXPECT_EQ(outerView->parent(), root.get());
    EXPECT_EQ(innerView->parent(), inner);
}

} // namespace
} // namespace tesmir
