/*
 * Checks a flat list with one row per device and camera pair, built from a two-level device list,
 * and a helper that turns a device and camera uid into a row index. setDevices() fills the rows
 * sorted by uid; from then on signals of the device list and of each device's camera list add and
 * remove rows. The index helper listens to the rows in turn, so one change in the device list
 * passes through the model to the index.
 */
#include "ui/FlatLumivexCameraModelCurrentIndex.h"
#include "ui/tests/WarningFreeTest.h"

#include "common/testing/WaitFor.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tesmir {
namespace {

using Pair = std::pair<uint, uint>;

// The list is declared before the model and so outlives it. The tester is in Warning mode: it logs
// a breach of the item model protocol and lets the test run on.
class FlatLumivexCameraModelTest : public test::WarningFreeTest {
protected:
    // Device 2 goes in before device 1, and camera 3 before camera 1, so the ascending order
    // expected later can't come from insertion order.
    void SetUp() override
    {
        addDevice(devices, 2, "two", {3, 1});
        addDevice(devices, 1, "one", {2});
    }

    // Cameras are named after their device and uid, so camera 1 of "two" is "two1".
    static lumivex::Device* addDevice(
        lumivex::DeviceList& list, uint uid, const QString& name, const std::vector<uint>& cameras)
    {
        lumivex::Device* device = list.insert(uid);
        device->setName(name);
        for (uint camera : cameras)
            device->cameras()->insert(camera)->setName(name + QString::number(camera));
        return device;
    }

    std::vector<Pair> rows() const
    {
        std::vector<Pair> pairs;
        for (int row = 0; row < model.count(); ++row)
            pairs.emplace_back(model.get(row)->deviceUid(), model.get(row)->cameraUid());
        return pairs;
    }

    lumivex::DeviceList devices;
    FlatLumivexCameraModel model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Warning};
};

TEST_F(FlatLumivexCameraModelTest, RowsFollowDevicesAndCamerasAsTheyComeAndGo)
{
    QSignalSpy devicesChanged(&model, &FlatLumivexCameraModel::devicesChanged);
    model.setDevices(&devices);
    model.setDevices(&devices);
    EXPECT_EQ(devicesChanged.count(), 1) << "the same list twice";
    EXPECT_EQ(rows(), (std::vector<Pair>{{1, 2}, {2, 1}, {2, 3}})) << "devices, then cameras, by ascending uid";
    EXPECT_EQ(model.get(1)->deviceName(), "two");
    EXPECT_EQ(model.get(1)->cameraName(), "two1");
    EXPECT_EQ(model.get(0)->parent(), &model);

    lumivex::Device* one = devices.item(1);
    // Sorting applies to the first fill. Afterwards rows are appended, so (1, 5) follows (2, 3),
    // and existing rows keep their index.
    one->cameras()->insert(5);
    EXPECT_EQ(rows().back(), Pair(1, 5)) << "a later camera goes to the end";
    // The device arrives without cameras and adds no row. Its camera list must be followed all the
    // same, or the camera inserted next would be missed.
    addDevice(devices, 4, "four", {});
    devices.item(4)->cameras()->insert(1);
    EXPECT_EQ(rows().back(), Pair(4, 1)) << "a later device's cameras are followed";
    EXPECT_EQ(rows().size(), 5u);

    one->setName("renamed");
    EXPECT_EQ(model.get(0)->deviceName(), "one") << "rows keep the names they were made with";

    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    devices.eraseImpl(2);
    EXPECT_EQ(removed.count(), 2) << "one removal per row of the device";
    EXPECT_EQ(rows(), (std::vector<Pair>{{1, 2}, {1, 5}, {4, 1}}));
    one->cameras()->eraseImpl(2);
    // Uids that match no row are ignored, so the removal handlers can be called for cameras that
    // were not listed.
    model.onDeviceRemoved(77);
    model.onCameraRemoved(1, 77);
    EXPECT_EQ(rows(), (std::vector<Pair>{{1, 5}, {4, 1}}));
    common::testing::runQueued();

    model.setDevices(nullptr);
    EXPECT_EQ(model.count(), 0);
    EXPECT_EQ(devicesChanged.count(), 2);
    // Device 1 was followed before, and its own camera list must be disconnected too, not just the
    // device list.
    one->cameras()->insert(9);
    addDevice(devices, 6, "six", {1});
    EXPECT_EQ(model.count(), 0) << "a list no longer followed adds nothing, nor do its devices";
}

TEST_F(FlatLumivexCameraModelTest, ShowsItsEntriesAsRolesAndOutlivesItsList)
{
    const QHash<int, QByteArray> roles = model.roleNames();
    // Role numbers start at Qt::UserRole, which is 256, and go up by one; data() below uses 261
    // for the camera uid.
    EXPECT_EQ(roles.value(256), "qtObject");
    EXPECT_EQ(roles.value(257), "objectName");
    EXPECT_EQ(roles.value(258), "deviceName");
    EXPECT_EQ(roles.value(259), "cameraName");
    EXPECT_EQ(roles.value(260), "deviceUid");
    EXPECT_EQ(roles.value(261), "cameraUid");

    auto list = std::make_unique<lumivex::DeviceList>();
    addDevice(*list, 1, "one", {1, 2});
    model.setDevices(list.get());
    EXPECT_EQ(model.data(model.index(1), 261).toUInt(), 2u);
    // The model must forget a destroyed list by itself. Setting the next list then starts from
    // nothing, with no row left from the old one.
    list.reset();
    EXPECT_EQ(model.devices(), nullptr);
    model.setDevices(&devices);
    EXPECT_EQ(rows(), (std::vector<Pair>{{1, 2}, {2, 1}, {2, 3}}));
}

TEST_F(FlatLumivexCameraModelTest, CurrentIndexFindsItsPairAndFollowsRows)
{
    model.setDevices(&devices);
    FlatLumivexCameraModelCurrentIndex current;
    EXPECT_EQ(current.currentIndex(), -1);
    current.setCameraUid(3);
    current.setDeviceUid(2);
    EXPECT_EQ(current.currentIndex(), -1) << "no model";

    // Both signals write to one list, which records their order as well as their number.
    std::vector<std::string> order;
    QObject::connect(&current, &FlatLumivexCameraModelCurrentIndex::currentIndexChanged, [&order] { order.push_back("index"); });
    QObject::connect(&current, &FlatLumivexCameraModelCurrentIndex::cameraUidChanged, [&order] { order.push_back("camera"); });
    current.setModel(&model);
    // The rows are (1, 2), (2, 1), (2, 3), so device 2 with camera 3 is row 2.
    EXPECT_EQ(current.currentIndex(), 2);
    current.setCameraUid(3);
    EXPECT_TRUE(order == std::vector<std::string>{"index"}) << "an equal uid emits nothing";
    order.clear();
    current.setCameraUid(1);
    EXPECT_EQ(current.currentIndex(), 1);
    // A handler of cameraUidChanged can therefore read currentIndex and already get the row of the
    // new camera.
    EXPECT_TRUE((order == std::vector<std::string>{"index", "camera"})) << "the index is told first";

    // Removing (1, 2) moves the selected pair (2, 1) up from row 1 to row 0, although neither uid
    // of the selection changed.
    devices.item(1)->cameras()->eraseImpl(2);
    EXPECT_EQ(current.currentIndex(), 0) << "recomputed on removed rows";
    devices.eraseImpl(2);
    EXPECT_EQ(current.currentIndex(), -1);
    // With the device unset, the pair (2, 1) inserted next must not be picked, even though its
    // camera uid matches.
    current.setDeviceUid(-1);
    devices.insert(2)->cameras()->insert(1);
    EXPECT_EQ(current.currentIndex(), -1) << "-1 matches no uid";
    current.setDeviceUid(2);
    EXPECT_EQ(current.currentIndex(), 0);
    common::testing::runQueued();
}

} // namespace
} // namespace tesmir
