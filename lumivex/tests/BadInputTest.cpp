#include "lumivex/CalibrationLayout.h"
#include "lumivex/CalibrationMarker.h"
#include "lumivex/CalibrationMarkerList.h"
#include "lumivex/CalibrationPoint.h"
#include "lumivex/Camera.h"
#include "lumivex/Device.h"
#include "lumivex/FundamentalStereoMatrix.h"
#include "lumivex/JsonVector.h"
#include "lumivex/tests/CameraProperties.h"
#include "lumivex/tests/TestSupport.h"

#include "replication/Logger.h"
#include "common/testing/WaitFor.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace lumivex {
namespace {

using test::hierarchyBuffer;

using test::Bytes;
using test::finishedBuffer;

// A fresh object of one table's class, with whatever it needs to live.
struct Subject {
    std::unique_ptr<CalibrationMarkerList> markers = std::make_unique<CalibrationMarkerList>();
    std::unique_ptr<netrep::model::Object> object;
};

struct Table {
    const char* name;
    std::function<Subject()> make;
    // Fills an object as the program would before it is saved or sent.
    std::function<void(netrep::model::Object&)> fill;
};

std::vector<Table> tables()
{
    return {
        {"TMAR marker", [] { return Subject{{}, std::make_unique<CalibrationMarker>()}; },
            [](netrep::model::Object& o) {
                auto& marker = static_cast<CalibrationMarker&>(o);
                marker.setPosition({1, -2, 3});
                marker.setColor(QColor(1, 2, 3));
            }},
        {"TPNT point", [] { return Subject{{}, std::make_unique<CalibrationPoint>()}; },
            [](netrep::model::Object& o) {
                auto& point = static_cast<CalibrationPoint&>(o);
                point.setMarkerUid(5);
                point.setPosition({0.25f, 0.75f});
            }},
        {"TMAR layout",
            [] {
                Subject subject;
                subject.object = std::make_unique<CalibrationLayout>(subject.markers.get());
                return subject;
            },
            [](netrep::model::Object& o) { static_cast<CalibrationLayout&>(o).createLayoutRectangle({1, 2, 3}, 5, 7); }},
        {"TCAM camera", [] { return Subject{{}, std::make_unique<Camera>()}; },
            [](netrep::model::Object& o) {
                auto& camera = static_cast<Camera&>(o);
                test::changeEveryProperty(camera);
                QImage mask(4, 2, QImage::Format_Grayscale8);
                mask.fill(9);
                camera.setMask(mask);
            }},
        {"TFSM stereo pair", [] { return Subject{{}, std::make_unique<FundamentalStereoMatrix>()}; },
            [](netrep::model::Object& o) {
                auto& pair = static_cast<FundamentalStereoMatrix&>(o);
                pair.setLeftId(1);
                pair.setRightId(2);
                pair.setMatrixInternal({1, 2, 3, 4, 5, 6, 7, 8, 9});
                pair.setRotationVectorInternal({0.5, 0.25, 0.125});
                pair.setTranslationVectorInternal({-1, -2, -3});
            }},
        {"TDEV device", [] { return Subject{{}, std::make_unique<Device>()}; },
            [](netrep::model::Object& o) {
                auto& device = static_cast<Device&>(o);
                device.setEnableVorn(false);
                device.setTemperatureAvailable(true);
                device.setTemperature(40);
                device.setName("rig");
                device.setUserName("left");
                device.setDeviceModel(3);
                device.setAddress("10.0.0.1");
                device.setPosition({1, 2, 3});
                device.setFrameSynchronized(true);
                device.setHardwareIRDimmer(7);
            }},
    };
}

class QuietLogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const auto& logger : netrep::Logger::loggers())
            logger->set_level(spdlog::level::off);
        _qtHandler = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    }
    void TearDown() override
    {
        for (const auto& logger : netrep::Logger::loggers())
            logger->set_level(spdlog::level::info);
        qInstallMessageHandler(_qtHandler);
    }

private:
    QtMessageHandler _qtHandler = nullptr;
};

// Every truncation and every single-byte change of a valid buffer is refused, leaving the fresh
// object as it was, or verifies and reads into a state that writes a valid buffer again.
TEST_F(QuietLogs, EveryTruncationAndSingleByteChangeIsRefusedOrReadSafely)
{
    for (const auto& table : tables()) {
        SCOPED_TRACE(table.name);
        Subject source = table.make();
        table.fill(*source.object);
        const Bytes good = finishedBuffer(*source.object);
        const Bytes untouched = finishedBuffer(*table.make().object);
        std::size_t refusedTruncations = 0;
        const auto tryRead = [&](const Bytes& bytes) {
            Subject fresh = table.make();
            const auto* root = fresh.object->flatbuffersReadRoot(test::viewOf(bytes));
            if (!root) {
                EXPECT_EQ(finishedBuffer(*fresh.object), untouched);
                return false;
            }
            EXPECT_TRUE(fresh.object->flatbuffersRead(root, 0));
            Subject again = table.make();
            EXPECT_TRUE(test::readBytes(*again.object, finishedBuffer(*fresh.object)));
            return true;
        };
        ASSERT_TRUE(tryRead(good));
        for (std::size_t size = 0; size < good.size(); ++size)
            refusedTruncations += !tryRead(Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size)));
        EXPECT_EQ(refusedTruncations, good.size());
        for (std::size_t at = 0; at < good.size(); ++at) {
            for (const std::uint8_t replacement : {std::uint8_t{0x00}, std::uint8_t{0xFF}, std::uint8_t(good[at] + 1)}) {
                Bytes changed = good;
                changed[at] = replacement;
                tryRead(changed);
            }
        }
    }
}

TEST_F(QuietLogs, ForeignIdentifiersAndMisalignedBuffersAreRefused)
{
    for (const auto& table : tables()) {
        SCOPED_TRACE(table.name);
        Subject source = table.make();
        Bytes bytes = finishedBuffer(*source.object);
        EXPECT_EQ(source.object->flatbuffersReadRoot({}), nullptr);
        EXPECT_EQ(source.object->flatbuffersReadRoot({bytes.data(), 11}), nullptr);
        Bytes shifted(bytes.size() + 1);
        std::copy(bytes.begin(), bytes.end(), shifted.begin() + 1);
        EXPECT_EQ(source.object->flatbuffersReadRoot({shifted.data() + 1, bytes.size()}), nullptr);
        bytes[5] ^= 0x20;
        EXPECT_EQ(source.object->flatbuffersReadRoot(test::viewOf(bytes)), nullptr);
        EXPECT_FALSE(source.object->flatbuffersRead(nullptr, 0));
    }
}

// The marker and the layout share "TMAR": each may be handed the other's buffer.
TEST_F(QuietLogs, MarkerAndLayoutBuffersCrossWithoutHarm)
{
    CalibrationMarker marker;
    marker.setColor(QColor(9, 9, 9));
    CalibrationMarkerList markers;
    CalibrationLayout layout(&markers);
    layout.createLayoutRectangle({1, 1, 1}, 2, 2);
    const Bytes markerBytes = finishedBuffer(marker);
    const Bytes layoutBytes = finishedBuffer(layout);

    CalibrationMarkerList otherMarkers;
    CalibrationLayout reader(&otherMarkers);
    if (test::readBytes(reader, markerBytes)) {
        EXPECT_EQ(otherMarkers.count(), 6);
    }
    CalibrationMarker markerReader;
    EXPECT_FALSE(test::readBytes(markerReader, layoutBytes)) << "the layout's origin is no string offset";
    EXPECT_EQ(markerReader.color(), QColor("#f44336"));
}

// A hierarchy that does not verify leaves the device as it was; one that does reads safely.
TEST_F(QuietLogs, EveryTruncationAndSingleByteChangeOfAHierarchyIsRefusedOrReadSafely)
{
    Device source;
    source.setName("rig");
    source.cameras()->insert(1, [](Camera* c) { c->setName("left"); });
    source.fundamentalStereoMatrices()->append([](FundamentalStereoMatrix* m) { m->setLeftId(1), m->setRightId(2); });
    const Bytes good = hierarchyBuffer(source);
    const auto makeTarget = [] {
        auto target = std::make_unique<Device>();
        target->cameras()->insert(9);
        return target;
    };
    const Bytes untouched = hierarchyBuffer(*makeTarget());
    const auto tryRead = [&](const Bytes& bytes) {
        const auto target = makeTarget();
        const fbs::DeviceHierarchy* hierarchy = target->verifiedDeviceHierarchy(bytes.data(), bytes.size());
        if (!hierarchy) {
            EXPECT_EQ(hierarchyBuffer(*target), untouched);
            return false;
        }
        target->flatbuffersReadDeviceHierarchy(hierarchy, 0);
        const Bytes written = hierarchyBuffer(*target);
        EXPECT_NE(target->verifiedDeviceHierarchy(written.data(), written.size()), nullptr);
        return true;
    };
    ASSERT_TRUE(tryRead(good));
    for (std::size_t size = 0; size < good.size(); ++size)
        EXPECT_FALSE(tryRead(Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size)))) << size;
    for (std::size_t at = 0; at < good.size(); ++at) {
        for (const std::uint8_t replacement : {std::uint8_t{0x00}, std::uint8_t{0xFF}, std::uint8_t(good[at] + 1)}) {
            Bytes changed = good;
            changed[at] = replacement;
            tryRead(changed);
        }
    }
    common::testing::runQueued();
}

TEST(Json, UnparsableTextFailsWithAnErrorAndChangesNothing)
{
    for (const auto& table : tables()) {
        SCOPED_TRACE(table.name);
        Subject subject = table.make();
        table.fill(*subject.object);
        const Bytes before = finishedBuffer(*subject.object);
        for (const char* text : {"{", "{\"position\": [1, 2", "not json", "[]", "{\"leftId\": -1,"}) {
            SCOPED_TRACE(text);
            EXPECT_FALSE(subject.object->jsonRead(std::string(text), 0));
            EXPECT_FALSE(subject.object->lastJsonError().isEmpty());
            EXPECT_EQ(finishedBuffer(*subject.object), before);
        }
        EXPECT_TRUE(subject.object->jsonRead(subject.object->jsonWrite().toStdString(), 0));
        EXPECT_TRUE(subject.object->lastJsonError().isEmpty());
        EXPECT_EQ(finishedBuffer(*subject.object), before);
    }
}

TEST(JsonVector, NumbersAreTakenEverythingElseIsZeroAndNumbersTooLargeForAFloatRefuseTheVector)
{
    struct Case {
        const char* json;
        std::optional<QVector3D> expected;
    };
    const Case cases[] = {
        {R"({"x": 1, "y": "2", "z": null})", QVector3D(1, 0, 0)},
        {R"({"x": 1})", QVector3D(1, 0, 0)},
        {R"({"x": 1.5, "y": -2, "z": 1e3})", QVector3D(1.5f, -2, 1000)},
        {R"({"x": true, "y": [1], "z": {"v": 1}})", QVector3D(0, 0, 0)},
        {R"({"X": 4, "y": 0.1})", QVector3D(0, 0.1f, 0)},
        {R"({})", QVector3D(0, 0, 0)},
        {R"({"x": 3.4e38, "y": -3.4e38})", QVector3D(3.4e38f, -3.4e38f, 0)},
        {R"({"x": 1e39})", std::nullopt},
        {R"({"x": 1, "y": 2, "z": -1e39})", std::nullopt},
        {R"({"x": 1e39, "y": "no"})", std::nullopt},
    };
    for (const auto& c : cases) {
        const QJsonObject object = QJsonDocument::fromJson(c.json).object();
        EXPECT_EQ(vector3DFromJson(object), c.expected) << c.json;
    }
}

} // namespace
} // namespace lumivex
