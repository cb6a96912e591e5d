/*
 * Checks how a Device is written to and read from JSON, as a calibration object, as a whole
 * hierarchy and as a single camera. The round trips write from one device, read into the same or
 * another one and compare the results. The other tests feed in partial, broken or oversized input
 * and check what stays as it was, what lastJsonError reports and what is logged. An unusable
 * calibration entry is skipped, but a number too large for its float or a parse error rejects the
 * input as a whole.
 */
#include "lumivex/Device.h"
#include "lumivex/Logger.h"

#include "common/testing/LogCapture.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace lumivex {
namespace {

using Log = common::testing::LogCapture<Logger>;

// Text that is not valid JSON yields an empty object without an error, so a typing slip in a
// literal would look like an import with nothing in it.
QJsonObject parse(const char* text) { return QJsonDocument::fromJson(text).object(); }

// A device with a posed camera whose calibration points sit somewhere in the image.
void fillCalibrated(Device& device)
{
    device.calibrationLayout()->createLayoutRectangle({0.5, 0.25, 0}, 3, 2);
    device.setPosition({1, 2, 3});
    device.setRotation({0, 45, 0});
    // Uid 2 without a camera 1 keeps the uid distinct from the position in the exported array,
    // which is 0.
    Camera* camera = device.cameras()->insert(2, [](Camera* c) {
        c->setExtrinsicPositionInternal({0.1, 0.2, 0.3});
        c->setExtrinsicRotationInternal({0.01, 0.02, 0.03});
    });
    // Each point gets its own x, for example 0.3 for uid 3, so points exchanged by an import would
    // show up.
    for (const auto& row : camera->calibrationPoints()->rows())
        row.item->setPosition({0.1f * float(row.uid), 0.5f});
}

TEST(DeviceCalibrationFile, ExportThenImportChangesNothing)
{
    Device device;
    fillCalibrated(device);
    const QJsonObject exported = device.exportDeviceCalibrationToJson();
    const QJsonArray cameras = exported.value("camerasCalibration").toArray();
    ASSERT_EQ(cameras.size(), 1);
    EXPECT_EQ(cameras.at(0).toObject().value("uid").toInt(), 2);
    EXPECT_EQ(cameras.at(0).toObject().value("markers").toArray().size(), device.markers()->count());
    EXPECT_EQ(exported.value("calibrationLayout").toObject().value("width").toDouble(), 3.0);

    // Clears the record of changes first. Importing values the device already has must then leave
    // it at zero, so equal values do not count as changes.
    device.resetReplicatedAttributesChanged();
    EXPECT_TRUE(device.importDeviceCalibrationFromJson(exported));
    EXPECT_EQ(device.replicatedAttributesChanged(), 0u);
    EXPECT_EQ(device.exportDeviceCalibrationToJson(), exported);

    Device other;
    // Gives the exported entry with uid 2 a camera to fill; the layout, poses and points all have
    // to come from the import.
    other.cameras()->insert(2);
    other.importDeviceCalibrationFromJson(exported);
    EXPECT_EQ(other.exportDeviceCalibrationToJson(), exported);
}

TEST(DeviceCalibrationFile, ImportSkipsWhatItCannotUse)
{
    Device device;
    fillCalibrated(device);
    Camera* camera = device.cameras()->item(2);
    const QVector3D rotation = device.rotation();
    const auto extrinsic = camera->extrinsicPositionInternal();

    // The position names only x, so y and z become 0, while the absent rotation is kept. The
    // layout is a number instead of an object and is ignored. The camera entries 4, uid "2" as
    // text, uid 2.5 and uid 3 must all leave camera 2 alone; only the last entry addresses it.
    device.importDeviceCalibrationFromJson(parse(R"({"extrinsic": {"position": {"x": 1}}, "calibrationLayout": 7,
        "camerasCalibration": [4, {"uid": "2", "extrinsic": {"position": {"x": 9}}},
            {"uid": 2.5, "extrinsic": {"position": {"x": 9}}}, {"uid": 3, "extrinsic": {"position": {"x": 9}}},
            {"uid": 2, "markers": [{"uid": 1, "x": 0.75, "y": "no"}, {"uid": 99, "x": 1}, {"x": 1},
                {"uid": 2, "x": 0.5, "y": 0.5, "markerUid": 6}]}]})"));
    EXPECT_EQ(device.position(), QVector3D(1, 0, 0));
    EXPECT_EQ(device.rotation(), rotation);
    EXPECT_EQ(camera->extrinsicPositionInternal(), extrinsic);
    const CalibrationPoint* first = camera->calibrationPoints()->item(1);
    // The text given for y counts as 0 and replaces the earlier 0.5; it does not leave the old
    // value in place.
    EXPECT_EQ(first->position(), QVector2D(0.75f, 0));
    EXPECT_EQ(first->markerUid(), 1u) << "no markerUid: the point's own uid";
    EXPECT_EQ(camera->calibrationPoints()->item(2)->markerUid(), 6u);
    EXPECT_EQ(device.calibrationLayout()->width(), 3.f);
}

// A number too large for the float it is stored as refuses the whole file, whatever it sets
// beside it: nothing changes, and the device's JSON error names the member.
TEST(DeviceCalibrationFile, ANumberTooLargeForItsFloatRefusesTheWholeFile)
{
    struct Case {
        const char* json;
        const char* member;
    };
    // A float ends near 3.4e38, so 1e39 is valid as a JSON double but does not fit. Members are
    // named by their path with indexes from zero: markers[1] is the second marker. Some cases put
    // a usable value beside the bad one, which must not be applied either.
    const Case cases[] = {
        {R"({"calibrationLayout": {"width": 1e39}})", "calibrationLayout.width"},
        {R"({"extrinsic": {"rotation": {"x": 1}}, "calibrationLayout": {"depth": -1e39}})", "calibrationLayout.depth"},
        {R"({"calibrationLayout": {"origin": {"z": 1e39}, "width": 5}})", "calibrationLayout.origin"},
        {R"({"extrinsic": {"position": {"x": 1e300}}})", "extrinsic.position"},
        {R"({"camerasCalibration": [{"uid": 2, "extrinsic": {"rotation": {"y": 1e39}}}]})",
            "camerasCalibration[0].extrinsic.rotation"},
        {R"({"camerasCalibration": [{"uid": 2, "markers": [{"uid": 1, "x": 0.5}, {"uid": 2, "x": 1e39}]}]})",
            "camerasCalibration[0].markers[1]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Device device;
        fillCalibrated(device);
        const QJsonObject before = device.exportDeviceCalibrationToJson();
        // Even a value that was set and then put back could leave a mark here, so zero is a
        // stricter check than comparing the exports.
        device.resetReplicatedAttributesChanged();
        Log log;
        EXPECT_FALSE(device.importDeviceCalibrationFromJson(parse(c.json)));
        EXPECT_EQ(device.exportDeviceCalibrationToJson(), before);
        EXPECT_EQ(device.replicatedAttributesChanged(), 0u);
        EXPECT_EQ(device.lastJsonError(), QString::fromLatin1(c.member) + " is too large a number");
        EXPECT_TRUE(log.contains(c.member));
    }
    Device device;
    fillCalibrated(device);
    EXPECT_TRUE(device.importDeviceCalibrationFromJson(parse(R"({"calibrationLayout": {"width": 3.4e38}})")))
        << "the largest float still fits";
    EXPECT_EQ(device.calibrationLayout()->width(), 3.4e38f);
}

TEST(DeviceHierarchyText, RoundTripsThroughTextWithNamesOutsideAscii)
{
    Device source;
    // The names need two-byte and three-byte UTF-8 sequences, and the last character does not
    // exist in Latin-1, so a narrower conversion on the way would lose it.
    source.setUserName(QString::fromUtf8("Bühne 東"));
    source.cameras()->insert(4, [](Camera* c) { c->setName(QString::fromUtf8("caméra")); });
    const QString text = source.jsonWriteDeviceHierarchy();
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(text.contains("\"cameras\"")) << "quoted names";
    EXPECT_FALSE(text.contains("fundamentalMatrices"));

    Device target;
    ASSERT_TRUE(target.jsonReadDeviceHierarchy(text));
    EXPECT_EQ(target.userName(), source.userName());
    ASSERT_NE(target.cameras()->item(4), nullptr);
    EXPECT_EQ(target.cameras()->item(4)->name(), QString::fromUtf8("caméra"));
    // Reading replaces the camera list and does not merge into it: the empty array removes camera
    // 4. The reader also accepts names without quotes, which strict JSON forbids.
    EXPECT_TRUE(target.jsonReadDeviceHierarchy("{device: {}, cameras: []}")) << "unquoted names";
    EXPECT_EQ(target.cameras()->count(), 0);
}

TEST(DeviceHierarchyText, ARepeatedParseErrorIsKeptAndLoggedOnce)
{
    Device device;
    device.cameras()->insert(1);
    Log log;
    EXPECT_FALSE(device.jsonReadDeviceHierarchy("{device: "));
    // The same text fails in the same way, so the second call still returns false but adds no line
    // to the log.
    EXPECT_FALSE(device.jsonReadDeviceHierarchy("{device: "));
    EXPECT_FALSE(device.lastJsonError().isEmpty());
    EXPECT_EQ(log.count("Fail to parser CameraHierarchy"), 1);
    EXPECT_EQ(device.cameras()->count(), 1);
    // This text parses, but it is refused before its empty camera list is applied; otherwise
    // camera 1 would be gone.
    EXPECT_FALSE(device.jsonReadDeviceHierarchy("{cameras: []}")) << "no device table";
    EXPECT_EQ(device.cameras()->count(), 1);
}

TEST(CameraHierarchyText, WritesAndReadsOneCameraByUid)
{
    Device source;
    source.cameras()->insert(3, [](Camera* c) { c->setName("three"); });
    const QString text = source.jsonWriteCameraHierarchy(3);
    ASSERT_FALSE(text.isEmpty());

    Device target;
    EXPECT_TRUE(target.jsonReadCameraHierarchy(text));
    ASSERT_NE(target.cameras()->item(3), nullptr);
    EXPECT_EQ(target.cameras()->item(3)->name(), "three");

    Log log;
    // Neither uid has a camera. Each call must log exactly one line, and the log is cleared so the
    // next check starts empty.
    for (const int uid : {0, 9}) {
        EXPECT_TRUE(source.jsonWriteCameraHierarchy(uid).isEmpty());
        EXPECT_EQ(log.onlyLineWithoutAddress(), "error Camera " + std::to_string(uid) + " doesn't exist");
        log.clear();
    }
    // A missing uid is read as 0, with which no camera can be inserted. The result is still true
    // because the text parsed; the failed insertion shows only in the log.
    EXPECT_TRUE(target.jsonReadCameraHierarchy("{}"));
    EXPECT_EQ(log.onlyLineWithoutAddress(), "error Fail to insert camera with id 0");
    log.clear();
    EXPECT_FALSE(target.jsonReadCameraHierarchy("{uid: "));
    EXPECT_EQ(log.count("Fail to parser Camera"), 1);
}

} // namespace
} // namespace lumivex
