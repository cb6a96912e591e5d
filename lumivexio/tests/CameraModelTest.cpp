/*
 * Fills a device registry with small hand-made devices and checks what its lookups return by
 * number and by text, and how adding, erasing, copying and moving change it. Devices are built
 * first, adjusted while the test still owns them, then moved into the model, so later changes go
 * through the model's own methods. Results come back as optional references, and the checks reduce
 * them to a uid, with 0 standing for nothing found.
 */
#include "TestRecordWriter.h"

#include "lumivexio/CameraModel.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace lumivexio::test {
namespace {

v1::DeviceT named(std::uint32_t uid, std::string name, std::string serial, std::initializer_list<std::uint8_t> cameras)
{
    auto device = deviceOf(uid, cameras);
    device.name = std::move(name);
    device.serial = std::move(serial);
    return device;
}

// Zero works as the mark for no device only because the devices added in these tests have uids
// from 1 up.
std::uint32_t uidOf(const CameraModel::Ref<v1::DeviceT>& device) { return device ? device->get().uid : 0; }

TEST(CameraModel, DevicesByTextPreferNameThenSerialThenNumber)
{
    CameraModel model;
    // The text "12" fits three devices here: the uid of the first, the name of the second and the
    // serial of the third. Each rank of the lookup therefore has its own candidate.
    model.addDevice(named(12, "front", "A1", {1}));
    model.addDevice(named(30, "12", "B2", {1}));
    model.addDevice(named(40, "back", "12", {1}));
    model.addDevice(named(50, "", "C3", {1}));
    // Numbers are read from the start of the text with their prefix: "0x0C" and octal "014" both
    // give 12, and "12abc" gives 12 with the tail ignored. "x12" has no digit at its start, and
    // 4294967296 is one more than 32 bits can hold, so neither finds a device.
    const struct {
        std::string text;
        std::uint32_t device; // 0: none
    } cases[] = {
        {"12", 30}, // a name before a serial before a number
        {"front", 12},
        {"A1", 12},
        {"0x0C", 12},
        {"12abc", 12},
        {"014", 12},
        {"0x1E", 30},
        {"", 50}, // the first empty name
        {"x12", 0},
        {"99", 0},
        {"4294967296", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(uidOf(model.getDevice(c.text)), c.device);
    }
    // With the name "12" gone, the serial of device 40 wins, still ahead of the uid of device 12.
    model.eraseDevice(30);
    EXPECT_EQ(uidOf(model.getDevice("12")), 40u);
    model.eraseDevice(50);
    model.addDevice(named(60, "named", "", {1}));
    EXPECT_EQ(uidOf(model.getDevice("")), 60u); // then the first empty serial
}

TEST(CameraModel, CamerasByUidOrText)
{
    CameraModel model;
    auto device = named(7, "device", "D7", {1, 2, 3});
    // This is the camera with uid 2. Its name equals the number of camera 3, so the text "3" must
    // find camera 2.
    device.cameras[1]->name = "3";
    model.addDevice(std::move(device));
    const auto cameraUid = [](const CameraModel::Ref<v1::CameraT>& camera) { return camera ? camera->get().uid : 0; };
    EXPECT_EQ(cameraUid(model.getCamera(7, 2)), 2);
    EXPECT_EQ(cameraUid(model.getCamera(7, 258)), 0); // 258 is no one-byte uid 2
    EXPECT_EQ(cameraUid(model.getCamera(8, 2)), 0);
    // "0b11abc" reads as binary 3 and reaches camera 3, since no name or serial matches the whole
    // text. "258" must not wrap to its low byte, which is 2.
    const struct {
        const char* device;
        const char* camera;
        std::uint8_t uid;
    } cases[] = {
        {"device", "cam1", 1}, {"D7", "S3", 3}, {"7", "3", 2}, {"0x7", "0b11abc", 3}, {"device", "cam9", 0},
        {"device", "258", 0}, {"nothing", "cam1", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.device << " " << c.camera);
        EXPECT_EQ(cameraUid(model.getCamera(c.device, c.camera)), c.uid);
    }
    const auto cameras = model.getCameras(7);
    ASSERT_EQ(cameras.size(), 3u);
    EXPECT_EQ(cameras[2].get().uid, 3);
    EXPECT_TRUE(model.getCameras(8).empty());
}

TEST(CameraModel, StereoPartnersAndOrderedMatrices)
{
    auto device = named(7, "device", "D7", {1, 2, 3});
    // Only camera 1 names a partner. The link is read in one direction, so asking from camera 2
    // finds nothing.
    device.cameras[0]->stereo_uid = 2;
    auto matrix = std::make_unique<v1::StereoCameraMatrixT>();
    matrix->left_uid = 2;
    matrix->right_uid = 1;
    device.stereo_matrices.push_back(std::move(matrix));
    matrix = std::make_unique<v1::StereoCameraMatrixT>();
    // The stored uid is signed while the lookup takes an unsigned one: -1 and 0xFFFFFFFF are the
    // same 32 bits and must match.
    matrix->left_uid = -1;
    matrix->right_uid = 3;
    device.stereo_matrices.push_back(std::move(matrix));
    CameraModel model;
    model.addDevice(std::move(device));

    ASSERT_TRUE(model.getStereoCamera(7, 1));
    EXPECT_EQ(model.getStereoCamera(7, 1)->get().uid, 2);
    EXPECT_FALSE(model.getStereoCamera(7, 2)); // no partner
    EXPECT_TRUE(model.getStereoCameraMatrix(7, 2, 1));
    EXPECT_FALSE(model.getStereoCameraMatrix(7, 1, 2));
    EXPECT_TRUE(model.getStereoCameraMatrix(7, 0xFFFFFFFFu, 3)); // signed uids as 32-bit patterns
    EXPECT_FALSE(model.getStereoCameraMatrix(8, 2, 1));
}

TEST(CameraModel, AddingReplacesTheUidAndRefusesNullCameras)
{
    CameraModel model;
    model.addDevice(named(1, "first", "", {1}));
    model.addDevice(named(2, "second", "", {1}));
    // Adding uid 1 again drops the old entry and puts the new one at the end, which is why
    // "second" comes first in the list below.
    model.addDevice(named(1, "replaced", "", {1, 2}));
    auto broken = named(3, "broken", "", {1});
    broken.cameras.push_back(nullptr);
    try {
        model.addDevice(std::move(broken));
        FAIL() << "added";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Fail to register device with null camera");
    }
    const auto devices = model.getDevices();
    ASSERT_EQ(devices.size(), 2u);
    EXPECT_EQ(devices[0].get().name, "second");
    EXPECT_EQ(devices[1].get().name, "replaced");
    EXPECT_EQ(devices[1].get().cameras.size(), 2u);

    // The copy must own its devices: erasing device 1 from the model, and later clearing the
    // object moved from it, leaves both devices in the copy.
    const CameraModel copy = model;
    model.eraseDevice(1);
    // Erasing a uid that is not there changes nothing and does not throw.
    model.eraseDevice(9);
    EXPECT_EQ(model.getDevices().size(), 1u);
    ASSERT_TRUE(copy.getCamera(1, 2));
    CameraModel moved = std::move(model);
    moved.clear();
    EXPECT_TRUE(moved.getDevices().empty());
    EXPECT_EQ(copy.getDevices().size(), 2u);
}

} // namespace
} // namespace lumivexio::test
