#include "lumivex/Camera.h"
#include "lumivex/Logger.h"
#include "lumivex/tests/CameraProperties.h"
#include "lumivex/tests/TestSupport.h"

#include "common/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace lumivex {
namespace {

using test::Bytes;
using test::finishedBuffer;

const fbs::Camera& rootOf(const Bytes& bytes)
{
    return *flatbuffers::GetRoot<fbs::Camera>(bytes.data());
}

// A camera table built by hand, as a peer could send it.
Bytes finished(flatbuffers::FlatBufferBuilder& builder, flatbuffers::Offset<fbs::Camera> root)
{
    builder.Finish(root, ICamera::IDENTIFIER);
    return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

bool readWith(Camera& camera, const Bytes& bytes, netrep::Flags options)
{
    const auto* table = camera.flatbuffersReadRoot(test::viewOf(bytes));
    return table && camera.flatbuffersRead(table, options);
}

// Who owns a property on the streaming link.
enum class Owner { Device, Application, Both, FullReadOnly, Nobody };

Owner ownerOf(const test::Property& p)
{
    static const std::set<std::string> application = {"aesRoiX", "aesRoiY", "aesRoiWidth", "aesRoiHeight", "gainBoost",
        "masterGain", "redGain", "greenGain", "blueGain", "hardwareGamma", "logModeManual", "logModeValue", "logModeGain"};
    if (application.count(p.name))
        return Owner::Application;
    switch (p.group) {
    case test::UNMARKED:
        return Owner::Nobody;
    case ICamera::AGC_GROUP:
    case ICamera::EXTRINSIC_GROUP:
        return Owner::Application;
    case ICamera::CALIBRATION_GROUP:
        return Owner::Both;
    case ICamera::MASK_GROUP:
        return Owner::FullReadOnly;
    default:
        return Owner::Device;
    }
}

bool appliedIn(Owner owner, netrep::Flags options)
{
    const bool device = options == 0 || options == ICamera::DEVICE_TO_APPLICATION || options == 24;
    const bool application = options == 0 || options == ICamera::APPLICATION_TO_DEVICE || options == 24;
    switch (owner) {
    case Owner::Device:
        return device;
    case Owner::Application:
        return application;
    case Owner::Both:
        return true;
    case Owner::FullReadOnly:
        return options == 0;
    case Owner::Nobody:
        return false;
    }
    return false;
}

TEST(CameraTable, EachReadModeAppliesWhatItsSideOwns)
{
    Camera source;
    test::changeEveryProperty(source);
    const Bytes bytes = finishedBuffer(source);
    for (const netrep::Flags options : {netrep::Flags{0}, netrep::Flags{8}, netrep::Flags{16}, netrep::Flags{24}}) {
        SCOPED_TRACE(options);
        Camera reader;
        ASSERT_TRUE(readWith(reader, bytes, options));
        for (const auto& p : test::cameraProperties()) {
            const bool changed = p.defaultValue.isValid() ? reader.property(p.name) != p.defaultValue : reader.maskValid();
            EXPECT_EQ(changed, appliedIn(ownerOf(p), options)) << p.name;
        }
    }
}

TEST(CameraTable, AFullRoundTripKeepsEveryValue)
{
    Camera source;
    test::changeEveryProperty(source);
    source.setUid(7);
    Camera reader;
    ASSERT_TRUE(readWith(reader, finishedBuffer(source), 0));
    for (const auto& p : test::cameraProperties()) {
        if (ownerOf(p) == Owner::Nobody || std::string(p.name) == "format" || std::string(p.name) == "mask")
            continue;
        EXPECT_EQ(reader.property(p.name), source.property(p.name)) << p.name;
    }
    EXPECT_EQ(reader.intrinsicPositionInternal(), source.intrinsicPositionInternal());
    EXPECT_EQ(reader.mask(), source.mask());
    EXPECT_EQ(rootOf(finishedBuffer(source)).uid(), 7u);
    EXPECT_EQ(reader.cameraId(), 0) << "the uid field locates the camera; it is not applied";
}

// As for a device: a camera read from a buffer holding a negative zero writes what it holds as
// zero, whatever zero or number the camera held before.
TEST(CameraTable, ANegativeZeroReadsAsZeroWhateverTheCameraHeld)
{
    Camera source;
    source.setExtrinsicPositionInternal({1, -0.0, 3});
    const Bytes bytes = finishedBuffer(source);
    std::vector<Bytes> written;
    for (const double held : {0.0, 2.0}) {
        Camera read;
        read.setExtrinsicPositionInternal({1, held, 3});
        ASSERT_TRUE(readWith(read, bytes, 0));
        EXPECT_FALSE(std::signbit(read.extrinsicPositionInternal()[1])) << held;
        written.push_back(finishedBuffer(read));
    }
    EXPECT_EQ(written[0], written[1]);
}

// Every number of the camera reads a negative zero as zero, so cameras read from one table write the
// same bytes whatever they held: one whose window was +0.0, as a fresh one whose window is 0.02.
TEST(CameraTable, ANegativeZeroInAnyNumberReadsAlikeWhateverTheCameraHeld)
{
    using test::fieldRow;
    using Row = test::FieldRow<Camera, double>;
    // The temperature is read only where the table says it is available.
    const Row temperature = {"temperature", [](Camera& c, const double& v) {
                                 c.setTemperatureAvailable(true);
                                 c.setTemperature(float(v));
                             }};
    const std::vector<Row> rows = {temperature,
        fieldRow<Camera, double>("clock", &ICamera::setClock),
        fieldRow<Camera, double>("minClock", &ICamera::setMinClock),
        fieldRow<Camera, double>("maxClock", &ICamera::setMaxClock),
        fieldRow<Camera, double>("measuredClock", &ICamera::setMeasuredClock),
        fieldRow<Camera, double>("fps", &ICamera::setFps),
        fieldRow<Camera, double>("minFps", &ICamera::setMinFps),
        fieldRow<Camera, double>("maxFps", &ICamera::setMaxFps),
        fieldRow<Camera, double>("measuredFps", &ICamera::setMeasuredFps),
        fieldRow<Camera, double>("exposure", &ICamera::setExposure),
        fieldRow<Camera, double>("minExposure", &ICamera::setMinExposure),
        fieldRow<Camera, double>("maxExposure", &ICamera::setMaxExposure),
        fieldRow<Camera, double>("measuredExposure", &ICamera::setMeasuredExposure),
        fieldRow<Camera, double>("aesRoiX", &ICamera::setAesRoiX),
        fieldRow<Camera, double>("aesRoiY", &ICamera::setAesRoiY),
        fieldRow<Camera, double>("aesRoiWidth", &ICamera::setAesRoiWidth),
        fieldRow<Camera, double>("aesRoiHeight", &ICamera::setAesRoiHeight),
        fieldRow<Camera, double>("masterGain", &ICamera::setMasterGain),
        fieldRow<Camera, double>("redGain", &ICamera::setRedGain),
        fieldRow<Camera, double>("greenGain", &ICamera::setGreenGain),
        fieldRow<Camera, double>("blueGain", &ICamera::setBlueGain),
        fieldRow<Camera, double>("agcLowerBound", &ICamera::setAgcLowerBound),
        fieldRow<Camera, double>("agcUpperBound", &ICamera::setAgcUpperBound),
        fieldRow<Camera, double>("agcWindow", &ICamera::setAgcWindow),
        fieldRow<Camera, double>("intrinsicRmsError", &ICamera::setIntrinsicRmsError),
        fieldRow<Camera, double>("intrinsicMeanError", &ICamera::setIntrinsicMeanError),
        fieldRow<Camera, double>("intrinsicUndistortAlpha", &ICamera::setIntrinsicUndistortAlpha),
        fieldRow<Camera, double>("intrinsicWidth", &ICamera::setIntrinsicWidth),
        fieldRow<Camera, double>("intrinsicHeight", &ICamera::setIntrinsicHeight),
        fieldRow<Camera, double>("intrinsicDistortionK1", &ICamera::setIntrinsicDistortionK1),
        fieldRow<Camera, double>("intrinsicDistortionK2", &ICamera::setIntrinsicDistortionK2),
        fieldRow<Camera, double>("intrinsicDistortionP1", &ICamera::setIntrinsicDistortionP1),
        fieldRow<Camera, double>("intrinsicDistortionP2", &ICamera::setIntrinsicDistortionP2),
        fieldRow<Camera, double>("intrinsicDistortionK3", &ICamera::setIntrinsicDistortionK3),
        fieldRow<Camera, double>("intrinsicDistortionK4", &ICamera::setIntrinsicDistortionK4),
        fieldRow<Camera, double>("intrinsicDistortionK5", &ICamera::setIntrinsicDistortionK5),
        fieldRow<Camera, double>("intrinsicDistortionK6", &ICamera::setIntrinsicDistortionK6),
        fieldRow<Camera, double>("intrinsicDistortionS1", &ICamera::setIntrinsicDistortionS1),
        fieldRow<Camera, double>("intrinsicDistortionS2", &ICamera::setIntrinsicDistortionS2),
        fieldRow<Camera, double>("intrinsicDistortionS3", &ICamera::setIntrinsicDistortionS3),
        fieldRow<Camera, double>("intrinsicDistortionS4", &ICamera::setIntrinsicDistortionS4),
        fieldRow<Camera, double>("intrinsicDistortionTauX", &ICamera::setIntrinsicDistortionTauX),
        fieldRow<Camera, double>("intrinsicDistortionTauY", &ICamera::setIntrinsicDistortionTauY)};
    for (const Row& row : rows)
        test::expectNegativeZeroReadAlike(row);
}

// An empty name, COM port, driver serial or serial number is written as no field: a camera that
// held one and reads the table of a camera without it is cleared, as a replica must be. The texts
// always written behave alike.
TEST(CameraTable, AClearedTextReadsClearedWhateverTheCameraHeld)
{
    using test::fieldRow;
    for (const auto& row : {fieldRow<Camera, QString>("name", &ICamera::setName),
             fieldRow<Camera, QString>("comPortName", &ICamera::setComPortName),
             fieldRow<Camera, QString>("driverCameraSerial", &ICamera::setDriverCameraSerial),
             fieldRow<Camera, QString>("serialNumber", &ICamera::setSerialNumber),
             fieldRow<Camera, QString>("modelName", &ICamera::setModelName),
             fieldRow<Camera, QString>("sensor", &ICamera::setSensor),
             fieldRow<Camera, QString>("manufacturer", &ICamera::setManufacturer),
             fieldRow<Camera, QString>("softwareVersion", &ICamera::setSoftwareVersion),
             fieldRow<Camera, QString>("softwareDate", &ICamera::setSoftwareDate),
             fieldRow<Camera, QString>("address", &ICamera::setAddress),
             fieldRow<Camera, QString>("persistentIp", &ICamera::setPersistentIp),
             fieldRow<Camera, QString>("mac", &ICamera::setMac)})
        test::expectClearedTextReadAlike(row);
}

TEST(CameraTable, DefaultsTravelWithoutMarkingAnything)
{
    Camera source;
    const Bytes bytes = finishedBuffer(source);
    EXPECT_EQ(rootOf(bytes).configuration()->name(), nullptr);
    EXPECT_TRUE(rootOf(bytes).agc()->dynamic());
    ASSERT_NE(rootOf(bytes).mask()->data(), nullptr);
    EXPECT_EQ(rootOf(bytes).mask()->data()->size(), 0u);
    Camera reader;
    ASSERT_TRUE(readWith(reader, bytes, 0));
    EXPECT_EQ(reader.replicatedAttributesChanged(), 0u);
}

TEST(CameraTable, OnlyTheAskedGroupsAreWritten)
{
    Camera camera;
    camera.setUid(3);
    const Bytes gainOnly = finishedBuffer(camera, netrep::Flags{1} << ICamera::GAIN_GROUP);
    const fbs::Camera& root = rootOf(gainOnly);
    EXPECT_NE(root.gain(), nullptr);
    EXPECT_EQ(root.uid(), 3u);
    for (flatbuffers::voffset_t field = fbs::Camera::VT_STATUS; field <= fbs::Camera::VT_MASK; field += 2) {
        const bool expected = field == fbs::Camera::VT_GAIN || field == fbs::Camera::VT_UID;
        EXPECT_EQ(test::hasField(gainOnly, field), expected) << field;
    }
    const Bytes retired = finishedBuffer(camera, netrep::Flags{1} << ICamera::CAPTURE_GROUP);
    for (flatbuffers::voffset_t field = fbs::Camera::VT_STATUS; field <= fbs::Camera::VT_MASK; field += 2)
        EXPECT_EQ(test::hasField(retired, field), field == fbs::Camera::VT_UID) << field;
}

// Qt value written, the table's value, and the Qt value read back.
TEST(CameraTable, EnumerationsMapBothWays)
{
    using Setter = bool (ICamera::*)(const int&);
    using Getter = int (ICamera::*)() const;
    struct Case {
        const char* name;
        Setter set;
        Getter get;
        int value;
        int written;
        int readBack;
        std::function<int(const fbs::Camera&)> field;
    };
    const auto driver = [](const fbs::Camera& t) { return int(t.configuration()->driver()); };
    const auto role = [](const fbs::Camera& t) { return int(t.configuration()->role()); };
    const auto type = [](const fbs::Camera& t) { return int(t.description()->type()); };
    const auto format = [](const fbs::Camera& t) { return int(t.description()->format()); };
    const auto shutter = [](const fbs::Camera& t) { return int(t.io()->shutterMode()); };
    const Setter setDriver = &ICamera::setDriver, setRole = &ICamera::setCameraRole, setType = &ICamera::setType,
                 setFormat = &ICamera::setFormat, setShutter = &ICamera::setShutterMode;
    const Case cases[] = {
        {"driver", setDriver, &ICamera::driver, 8, 7, 8, driver},
        {"driver", setDriver, &ICamera::driver, 0, 1, 2, driver},
        {"driver", setDriver, &ICamera::driver, 9, 1, 2, driver},
        {"driver", setDriver, &ICamera::driver, 1, 0, 1, driver},
        {"role", setRole, &ICamera::cameraRole, 1, 0, 1, role},
        {"role", setRole, &ICamera::cameraRole, 0, 255, 0, role},
        {"role", setRole, &ICamera::cameraRole, 4, 255, 0, role},
        {"type", setType, &ICamera::type, 3, 2, 3, type},
        {"type", setType, &ICamera::type, 0, 255, 0, type},
        {"type", setType, &ICamera::type, -1, 255, 0, type},
        {"format", setFormat, &ICamera::format, 4, 3, 4, format},
        {"format", setFormat, &ICamera::format, 5, 255, 0, format},
        {"shutter", setShutter, &ICamera::shutterMode, 4, 3, 4, shutter},
        {"shutter", setShutter, &ICamera::shutterMode, 0, 255, 0, shutter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.value));
        Camera camera;
        (camera.*c.set)(c.value);
        const Bytes bytes = finishedBuffer(camera);
        EXPECT_EQ(c.field(rootOf(bytes)), c.written);
        Camera reader;
        (reader.*c.set)(42);
        ASSERT_TRUE(readWith(reader, bytes, 0));
        EXPECT_EQ((reader.*c.get)(), c.readBack);
    }
}

// A table built by hand: raw enumeration values a peer could send, and absent fields.
TEST(CameraTable, OutOfRangeAndAbsentEnumerationsRead)
{
    flatbuffers::FlatBufferBuilder builder;
    fbs::CameraConfigurationBuilder configuration(builder);
    configuration.add_role(static_cast<fbs::CameraRole>(7));
    const auto configurationOffset = configuration.Finish();
    fbs::CameraDescriptionBuilder description(builder);
    description.add_type(static_cast<fbs::CameraType>(3));
    description.add_format(static_cast<fbs::CameraFormat>(200));
    const auto descriptionOffset = description.Finish();
    const auto io = fbs::CreateCameraIO(builder);
    fbs::CameraBuilder root(builder);
    root.add_configuration(configurationOffset);
    root.add_description(descriptionOffset);
    root.add_io(io);
    const Bytes bytes = finished(builder, root.Finish());

    Camera camera;
    camera.setDriver(5);
    camera.setShutterMode(4);
    ASSERT_TRUE(readWith(camera, bytes, 0));
    EXPECT_EQ(camera.driver(), 1) << "absent driver";
    EXPECT_EQ(camera.shutterMode(), 1) << "absent shutter mode";
    EXPECT_EQ(camera.cameraRole(), 0);
    EXPECT_EQ(camera.type(), 0);
    EXPECT_EQ(camera.format(), 0);
}

TEST(CameraTable, ReadDetailsOfPresentSubTables)
{
    // Only red in the gain sub-table: the other gains read their schema default.
    flatbuffers::FlatBufferBuilder builder;
    fbs::CameraGainBuilder gain(builder);
    gain.add_red(2.f);
    const auto gainOffset = gain.Finish();
    const auto status = fbs::CreateCameraStatus(builder, true, 0, 0, false, 55.f);
    const auto intrinsic = fbs::CreateCameraIntrinsicParameters(builder);
    fbs::CameraBuilder root(builder);
    root.add_gain(gainOffset);
    root.add_status(status);
    root.add_intrinsicParameters(intrinsic);
    const Bytes bytes = finished(builder, root.Finish());

    Camera camera;
    camera.setWidth(640);
    camera.setHeight(480);
    camera.setIntrinsicOpticFocalInternal({5, 6});
    ASSERT_TRUE(readWith(camera, bytes, 0));
    EXPECT_EQ(camera.masterGain(), 0.f);
    EXPECT_EQ(camera.greenGain(), 0.f);
    EXPECT_EQ(camera.blueGain(), 0.f);
    EXPECT_EQ(camera.redGain(), 2.f);
    EXPECT_EQ(camera.temperature(), 0.f) << "not available";
    EXPECT_TRUE(camera.isConnected());
    EXPECT_EQ(camera.intrinsicWidth(), 640.);
    EXPECT_EQ(camera.intrinsicHeight(), 480.);
    EXPECT_EQ(camera.intrinsicOpticFocalInternal(), (std::array<double, 2>{5, 6})) << "absent vectors are kept";
}

TEST(CameraTable, SinglePrecisionCopiesStandInForAbsentDoubles)
{
    flatbuffers::FlatBufferBuilder builder;
    const fbs::Vector3f position(1.5f, 2.5f, 3.5f);
    const fbs::Vector3d rotation(0.25, 0.5, 0.75);
    const auto extrinsic = fbs::CreateCameraExtrinsicParameters(builder, &position, nullptr, nullptr, &rotation);
    fbs::CameraBuilder root(builder);
    root.add_extrinsicParameters(extrinsic);
    const Bytes bytes = finished(builder, root.Finish());
    Camera camera;
    ASSERT_TRUE(readWith(camera, bytes, 0));
    EXPECT_EQ(camera.extrinsicPositionInternal(), (std::array<double, 3>{1.5, 2.5, 3.5}));
    EXPECT_EQ(camera.extrinsicRotationInternal(), (std::array<double, 3>{0.25, 0.5, 0.75}));
}

TEST(CameraTable, CameraIdsOutsideAByteGoOutAsZeroWithAWarning)
{
    common::testing::LogCapture<Logger> log;
    Camera camera;
    EXPECT_TRUE(camera.setStereoCameraId(300));
    EXPECT_EQ(camera.stereoCameraId(), 300);
    camera.setMasterCameraId(-1);
    const Bytes bytes = finishedBuffer(camera);
    EXPECT_EQ(rootOf(bytes).configuration()->stereoCameraId(), 0);
    EXPECT_EQ(rootOf(bytes).configuration()->masterCameraId(), 0);
    EXPECT_EQ(log.count("stereoCameraId 300 is outside 0..255"), 1);
    EXPECT_EQ(log.count("masterCameraId -1 is outside 0..255"), 1);
}

QImage grayImage(int width, int height)
{
    QImage image(width, height, QImage::Format_Grayscale8);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.scanLine(y)[x] = static_cast<uchar>(x * 7 + y * 13);
    return image;
}

TEST(CameraTable, MasksTravelOnlyAsUnpaddedGreyBytes)
{
    common::testing::LogCapture<Logger> warnings;
    Camera camera;
    camera.setMask(grayImage(640, 480));
    Camera reader;
    ASSERT_TRUE(readWith(reader, finishedBuffer(camera), 0));
    EXPECT_EQ(reader.mask(), camera.mask());

    camera.setMask(grayImage(6, 4));
    EXPECT_FALSE(test::hasField(finishedBuffer(camera), fbs::Camera::VT_MASK));
    EXPECT_TRUE(test::hasField(finishedBuffer(camera), fbs::Camera::VT_GAIN));
    camera.setMask(QImage(8, 8, QImage::Format_RGB32));
    EXPECT_FALSE(test::hasField(finishedBuffer(camera), fbs::Camera::VT_MASK));
    EXPECT_EQ(warnings.count("warning Fail to serialize non grayscale image for camera mask"), 3);

    camera.resetMask();
    ASSERT_TRUE(readWith(reader, finishedBuffer(camera), 0));
    EXPECT_FALSE(reader.maskValid());
}

TEST(CameraTable, AMaskWhoseBytesMismatchItsSizeKeepsTheOldMask)
{
    struct Case {
        std::uint32_t width;
        std::uint32_t height;
        std::size_t bytes;
        const char* warning;
    };
    const Case cases[] = {
        {4, 4, 15, "Fail to read corrupted mask with size 15 and resolution 4x4"},
        {65536, 65536, 0, "Fail to read corrupted mask with size 0 and resolution 65536x65536"},
        {4294967295u, 4294967295u, 1, "Fail to read corrupted mask with size 1 and resolution 4294967295x4294967295"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        common::testing::LogCapture<Logger> warnings;
        flatbuffers::FlatBufferBuilder builder;
        const std::vector<std::uint8_t> data(c.bytes, 1);
        const auto mask = fbs::CreateCameraGrayImage(builder, builder.CreateVector(data), c.width, c.height);
        fbs::CameraBuilder root(builder);
        root.add_mask(mask);
        root.add_calibration(0);
        const Bytes bytes = finished(builder, root.Finish());
        Camera camera;
        camera.setMask(grayImage(4, 2));
        EXPECT_TRUE(readWith(camera, bytes, 0));
        EXPECT_EQ(camera.mask(), grayImage(4, 2));
        EXPECT_EQ(warnings.lines(), std::vector<std::string>{std::string("warning ") + c.warning});
    }
}

TEST(CameraTable, JsonFormRoundTrips)
{
    Camera source;
    test::changeEveryProperty(source);
    source.setMask(grayImage(4, 2));
    Camera reader;
    ASSERT_TRUE(reader.jsonRead(source.jsonWrite().toStdString(), 0)) << reader.lastJsonError().toStdString();
    EXPECT_EQ(finishedBuffer(reader), finishedBuffer(source));
}

} // namespace
} // namespace lumivex
