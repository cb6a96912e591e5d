/*
 * Checks how cameras, devices and stereo pairs are converted to and from two foreign FlatBuffers
 * families, the network tables and the record tables. A typical case fills a model object, writes
 * it into the generated object type, packs that into bytes, reads the verified root into another
 * object and compares. Typed tests run one body for both families through NetworkFamily and
 * RecordFamily, and plain tests cover what is particular to one family or differs between them.
 * The last part hands shortened and altered buffers to the byte-level readers and requires that a
 * refusal changes nothing.
 */
#include "lumivex/Device.h"
#include "lumivex/DeviceList.h"
#include "lumivex/Logger.h"
#include "lumivex/tests/TestSupport.h"

#include "common/testing/LogCapture.h"
#include "replication/Logger.h"

#include "bapi/lumivexio/v1/Device_generated.h"
#include "lumivex/net/fbs/Device_generated.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace lumivex {
namespace {

namespace rec = bapi::lumivexio::v1;
using test::Bytes;

// With `forceDefaults`, a field equal to its default (a negative zero among them) is written too,
// as a peer may write it.
template <class Object>
Bytes packed(const Object& object, bool forceDefaults = false)
{
    flatbuffers::FlatBufferBuilder builder;
    // When this is off, FlatBuffers leaves out a scalar that compares equal to its default. As
    // -0.0 equals 0.0, a negative zero would then be missing from a field whose default is zero.
    builder.ForceDefaults(forceDefaults);
    builder.Finish(Object::TableType::Pack(builder, &object));
    // The bytes are copied out because the builder frees its buffer when this function returns.
    return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

// A verified root of packed bytes; the bytes must outlive it.
template <class Table>
const Table* rootOf(const Bytes& bytes)
{
    flatbuffers::Verifier verifier(bytes.data(), bytes.size());
    // No file identifier is asked for, since packed() finishes its buffers without one. gtest's
    // ASSERT macros cannot be used in a function that returns a value, so a failure is only
    // recorded here and the root is still returned.
    EXPECT_TRUE(verifier.VerifyBuffer<Table>(nullptr));
    return flatbuffers::GetRoot<Table>(bytes.data());
}

// Every value the foreign camera tables carry, none at its default; the doubles are not
// representable in single precision so a narrowing on the way shows.
void fillCarried(Camera& camera)
{
    camera.setStereoCameraId(2);
    camera.setName("left");
    camera.setModelName("UI-3240");
    camera.setSensor("e2v");
    camera.setManufacturer("IDS");
    camera.setWidth(1280);
    camera.setHeight(1024);
    // An empty table reads as type 1, format 1, role 1 and a pixel depth of 8. The values here
    // differ from those, so a field lost on the way shows up in a comparison.
    camera.setType(2);
    camera.setFormat(4);
    camera.setPixelDepth(12);
    camera.setCameraRole(2);
    camera.setMasterCameraId(3);
    camera.setIntrinsicPositionInternal({0.1, -0.2, 0.3});
    camera.setIntrinsicRotationInternal({0.01, 0.02, 0.03});
    camera.setIntrinsicOpticFocalInternal({900.1, 901.1});
    camera.setIntrinsicOpticCenterInternal({640.1, 512.1});
    camera.setIntrinsicDistortionK1(0.11);
    camera.setIntrinsicDistortionK2(0.12);
    camera.setIntrinsicDistortionP1(0.13);
    camera.setIntrinsicDistortionP2(0.14);
    camera.setIntrinsicDistortionK3(0.15);
    camera.setIntrinsicRmsError(0.16);
    camera.setIntrinsicMeanError(0.17);
    camera.setIntrinsicDistortionK4(0.18);
    camera.setIntrinsicDistortionK5(0.19);
    camera.setIntrinsicDistortionK6(0.21);
    camera.setIntrinsicDistortionS1(0.22);
    camera.setIntrinsicDistortionS2(0.23);
    camera.setIntrinsicDistortionS3(0.24);
    camera.setIntrinsicDistortionS4(0.25);
    camera.setIntrinsicDistortionTauX(0.26);
    camera.setIntrinsicDistortionTauY(0.27);
    camera.setIntrinsicUndistortAlpha(0.3);
    camera.setIntrinsicWidth(1280);
    camera.setIntrinsicHeight(1024);
    camera.setExtrinsicPositionInternal({1.1, -2.1, 3.1});
    camera.setExtrinsicRotationInternal({0.4, 0.5, 0.6});
    camera.setAgcStatic(true);
    camera.setAgcLowerBound(0.1f);
    camera.setAgcUpperBound(0.9f);
    camera.setAgcRenderUpperBound(false);
    camera.setAgcWindow(0.5f);
}

// Qt property names, read with QObject::property. Each must match a declared property exactly: an
// unknown name gives an invalid QVariant for both cameras, which compare equal, so a misspelled
// entry would check nothing. The array-valued numbers are compared through their getters instead.
const char* const CARRIED[] = {"stereoCameraId", "name", "modelName", "sensor", "manufacturer", "width", "height", "type",
    "format", "pixelDepth", "cameraRole", "masterCameraId", "intrinsicDistortionK1", "intrinsicDistortionK2",
    "intrinsicDistortionP1", "intrinsicDistortionP2", "intrinsicDistortionK3", "intrinsicRmsError", "intrinsicMeanError",
    "intrinsicDistortionK4", "intrinsicDistortionK5", "intrinsicDistortionK6", "intrinsicDistortionS1",
    "intrinsicDistortionS2", "intrinsicDistortionS3", "intrinsicDistortionS4", "intrinsicDistortionTauX",
    "intrinsicDistortionTauY", "intrinsicUndistortAlpha", "intrinsicWidth", "intrinsicHeight", "agcStatic",
    "agcLowerBound", "agcUpperBound", "agcRenderUpperBound", "agcWindow"};

// Compares without any tolerance. A value such as 0.11 that went through a float comes back as a
// slightly different double and fails.
void expectSameCarried(const Camera& read, const Camera& source)
{
    for (const char* name : CARRIED)
        EXPECT_EQ(read.property(name), source.property(name)) << name;
    EXPECT_EQ(read.intrinsicPositionInternal(), source.intrinsicPositionInternal());
    EXPECT_EQ(read.intrinsicRotationInternal(), source.intrinsicRotationInternal());
    EXPECT_EQ(read.intrinsicOpticFocalInternal(), source.intrinsicOpticFocalInternal());
    EXPECT_EQ(read.intrinsicOpticCenterInternal(), source.intrinsicOpticCenterInternal());
    EXPECT_EQ(read.extrinsicPositionInternal(), source.extrinsicPositionInternal());
    EXPECT_EQ(read.extrinsicRotationInternal(), source.extrinsicRotationInternal());
}

// The two table families behind one interface, so each case runs for both.
struct NetworkFamily {
    using CameraT = net::fbs::CameraT;
    using CameraTable = net::fbs::Camera;
    using DeviceT = net::fbs::DeviceT;
    using DeviceTable = net::fbs::Device;
    using StereoT = net::fbs::FundamentalStereoMatrixT;
    using StereoTable = net::fbs::FundamentalStereoMatrix;
    // The list of stereo pairs has another field name in each family. This accessor hides the
    // difference and returns a reference, so a test can also append through it.
    static auto& matrices(DeviceT& device) { return device.fundamental_matrices; }
};

// Must offer the same member names as NetworkFamily, because the typed tests reach both only
// through TypeParam.
struct RecordFamily {
    using CameraT = rec::CameraT;
    using CameraTable = rec::Camera;
    using DeviceT = rec::DeviceT;
    using DeviceTable = rec::Device;
    using StereoT = rec::StereoCameraMatrixT;
    using StereoTable = rec::StereoCameraMatrix;
    static auto& matrices(DeviceT& device) { return device.stereo_matrices; }
};

// Carries no state: it exists so that gtest can instantiate each typed test once for each family.
template <class Family>
class ForeignTables : public ::testing::Test { };

using Families = ::testing::Types<NetworkFamily, RecordFamily>;
// gtest calls GetName for each type to build the suite names, so failures are reported under
// ForeignTables/Network or ForeignTables/Record and not under a bare index.
class FamilyNames {
public:
    template <class T>
    static std::string GetName(int) { return std::is_same<T, NetworkFamily>() ? "Network" : "Record"; }
};
TYPED_TEST_SUITE(ForeignTables, Families, FamilyNames);

// The family cannot be deduced from a nested type such as Family::CameraT, so callers have to name
// it.
template <class Family>
void readCamera(Camera& camera, const typename Family::CameraT& object)
{
    // A named local, because the root points into these bytes and they have to last until the read
    // is done.
    const Bytes bytes = packed(object);
    camera.read(rootOf<typename Family::CameraTable>(bytes));
}

TYPED_TEST(ForeignTables, CameraRoundTripKeepsEveryCarriedValueAtFullPrecision)
{
    Camera source;
    fillCarried(source);
    typename TypeParam::CameraT object;
    source.write(object);
    Camera read;
    readCamera<TypeParam>(read, object);
    expectSameCarried(read, source);
}

// Model values of type, format and role as written, and table codes as read back.
TYPED_TEST(ForeignTables, EnumerationsMapBothWaysWithoutUnknown)
{
    struct Written {
        int model;
        int type, format, role;
    };
    // Known model values are written one lower: model 2 gives code 1 in all three columns. Model 4
    // exists only as a format, so it gives format 3 while type and role fall back to 0. The
    // fallback for a format is 1, the same code that model 2 writes, as the rows for 0, 5 and -1
    // show.
    for (const Written& c : std::initializer_list<Written> {
             {0, 0, 1, 0}, {1, 0, 0, 0}, {2, 1, 1, 1}, {3, 2, 2, 2}, {4, 0, 3, 0}, {5, 0, 1, 0}, {-1, 0, 1, 0}}) {
        SCOPED_TRACE(c.model);
        Camera camera;
        camera.setType(c.model);
        camera.setFormat(c.model);
        camera.setCameraRole(c.model);
        typename TypeParam::CameraT object;
        camera.write(object);
        EXPECT_EQ(int(object.type), c.type);
        EXPECT_EQ(int(object.format), c.format);
        EXPECT_EQ(int(object.role), c.role);
    }
    struct Read {
        int code;
        int type, format, role;
    };
    // Known codes are read one higher. Past the last known code the type falls back to 1, the
    // format to 2 and the role to 3, so code 4 gives 1, 2, 3. The role's fallback is not the
    // mirror of the writing side, where an unknown role becomes code 0, which reads back as 1.
    for (const Read& c : std::initializer_list<Read> {
             {0, 1, 1, 1}, {1, 2, 2, 2}, {2, 3, 3, 3}, {3, 1, 4, 3}, {4, 1, 2, 3}, {255, 1, 2, 3}}) {
        SCOPED_TRACE(c.code);
        typename TypeParam::CameraT object;
        // The cast goes through decltype because each family has its own enumeration types. The
        // FlatBuffers verifier does not check enumeration ranges, so undefined codes do get as far
        // as the reader.
        object.type = static_cast<decltype(object.type)>(c.code);
        object.format = static_cast<decltype(object.format)>(c.code);
        object.role = static_cast<decltype(object.role)>(c.code);
        Camera camera;
        readCamera<TypeParam>(camera, object);
        EXPECT_EQ(camera.type(), c.type);
        EXPECT_EQ(camera.format(), c.format);
        EXPECT_EQ(camera.cameraRole(), c.role);
    }
}

// What an empty table gives: defaults where the table says so, the stored value elsewhere.
TYPED_TEST(ForeignTables, AbsentFieldsResetOrKeepAsEachFieldSays)
{
    Camera camera;
    // The camera is filled first so that a field that is reset can be told from one that is kept.
    fillCarried(camera);
    camera.setUseDeviceTime(true);
    const auto kept = camera.extrinsicPositionInternal();
    // The empty braces make a default object, so its table arrives without the nested parts that a
    // filled camera writes.
    readCamera<TypeParam>(camera, {});
    EXPECT_EQ(camera.name(), "");
    EXPECT_EQ(camera.width(), 0);
    EXPECT_EQ(camera.type(), 1);
    EXPECT_EQ(camera.format(), 1);
    // The depth is the exception among the sizes: when absent it becomes 8, whereas the width
    // becomes 0.
    EXPECT_EQ(camera.pixelDepth(), 8);
    EXPECT_EQ(camera.cameraRole(), 1);
    EXPECT_FALSE(camera.useDeviceTime());
    EXPECT_EQ(camera.masterCameraId(), 0);
    EXPECT_EQ(camera.extrinsicPositionInternal(), kept);
    EXPECT_EQ(camera.intrinsicRmsError(), 0.16) << "no intrinsic table: nothing of it changes";
    EXPECT_FALSE(camera.agcRenderUpperBound()) << "no calibration: the gain settings stay";
}

TYPED_TEST(ForeignTables, IntrinsicsWithoutResolutionTakeTheCameraSize)
{
    Camera camera;
    fillCarried(camera);
    typename TypeParam::CameraT object;
    camera.write(object);
    // Drops only the resolution inside the intrinsics; the intrinsic table itself stays. This
    // differs from the case of an absent intrinsic table, in which the stored intrinsics are left
    // alone.
    object.intrinsic_parameters->resolution.reset();
    // With the intrinsic table present, zeros have to replace the 0.16, 0.17 and 0.3 that the
    // camera holds. A reader that took zero to mean "not given" would keep the old numbers.
    object.intrinsic_parameters->rms_error = 0;
    object.intrinsic_parameters->mean_error = 0;
    object.intrinsic_parameters->undistort_alpha = 0;
    // 640 x 480 differs from the 1280 x 1024 the camera already holds, so the intrinsic size
    // checked below can only come from the table's camera size. The resolution type depends on the
    // family, hence the decltype.
    object.resolution.reset(new std::remove_reference_t<decltype(*object.resolution)>(640, 480));
    readCamera<TypeParam>(camera, object);
    EXPECT_EQ(camera.intrinsicWidth(), 640);
    EXPECT_EQ(camera.intrinsicHeight(), 480);
    EXPECT_EQ(camera.intrinsicRmsError(), 0);
    EXPECT_EQ(camera.intrinsicMeanError(), 0);
    EXPECT_EQ(camera.intrinsicUndistortAlpha(), 0);
}

TYPED_TEST(ForeignTables, AgcWithOnlyALowerBoundGivesTheDefaults)
{
    Camera camera;
    fillCarried(camera);
    // Set to false so that the true expected after the read must have come from the read.
    camera.setAgcStatic(false);
    typename TypeParam::CameraT object;
    camera.write(object);
    auto& agc = *object.calibration->agc;
    // Replaces everything camera.write() put there with a fresh object, so the lower bound is the
    // only gain setting given a value.
    agc = std::remove_reference_t<decltype(agc)>();
    agc.lower_bound = 0.25;
    readCamera<TypeParam>(camera, object);
    EXPECT_EQ(camera.agcLowerBound(), 0.25f);
    EXPECT_EQ(camera.agcUpperBound(), 0.f);
    EXPECT_FALSE(camera.agcRenderUpperBound());
    // A window that is not given reads as 0.02, not as zero, and replaces the 0.5 held before.
    EXPECT_EQ(camera.agcWindow(), 0.02f);
    EXPECT_TRUE(camera.agcStatic());

    object.calibration->agc.reset();
    // The first read left 0 here. Without a new value, a setting that was kept could not be told
    // from one reset to 0.
    camera.setAgcUpperBound(0.75f);
    readCamera<TypeParam>(camera, object);
    EXPECT_EQ(camera.agcUpperBound(), 0.75f) << "a calibration without agc changes no gain setting";
}

TYPED_TEST(ForeignTables, TableUidsNeverChangeTheCameraId)
{
    CameraList cameras;
    // Cameras are kept in the list by id, so this one has id 4. Reading a table must not change
    // the id, or the camera would no longer agree with the place it has in its list.
    Camera* camera = cameras.insert(4);
    typename TypeParam::CameraT object;
    camera->write(object);
    EXPECT_EQ(object.uid, 4);
    EXPECT_EQ(object.calibration->uid, 4);
    // Both uids are changed, the camera's own and the one in its calibration, since either could
    // be mistaken for the id.
    object.uid = 9;
    object.calibration->uid = 9;
    readCamera<TypeParam>(*camera, object);
    EXPECT_EQ(camera->cameraId(), 4);
}

TEST(ForeignCameraTables, NetworkIntrinsicSizesAreWholeAndInRangeRecordOnesExact)
{
    struct Case {
        double size;
        std::uint32_t network;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // The network table holds unsigned 32-bit sizes: 1279.9 is cut to 1279, negative and
    // non-finite sizes become 0, and 1e12 is limited to 4294967295. Infinity gives 0 and not the
    // maximum, so the test for finite values has to come before the limiting. Converting such a
    // double to an integer directly would be undefined behaviour in C++.
    for (const Case& c : std::initializer_list<Case> {{1279.9, 1279}, {0, 0}, {-3, 0}, {std::nan(""), 0}, {inf, 0},
             {-inf, 0}, {1e12, std::numeric_limits<std::uint32_t>::max()}}) {
        SCOPED_TRACE(c.size);
        Camera camera;
        camera.setIntrinsicWidth(c.size);
        net::fbs::IntrinsicParametersT network;
        camera.write(network);
        EXPECT_EQ(network.resolution->width(), c.network);
        rec::CameraIntrinsicParametersT record;
        camera.write(record);
        // NaN is not equal to itself, so it needs a check of its own.
        if (std::isnan(c.size)) {
            EXPECT_TRUE(std::isnan(record.resolution->width()));
        } else {
            EXPECT_EQ(record.resolution->width(), c.size);
        }
    }
}

TEST(ForeignCameraTables, RecordedDeviceTimeIsNeverUsed)
{
    // The field is retired in the schema, so it is written by its slot.
    flatbuffers::FlatBufferBuilder builder;
    const auto start = builder.StartTable();
    // Vtable offsets advance by two bytes for each field, so adding 2 to the role's offset
    // addresses the field right after it. The last argument is the default, and as 1 differs from
    // it, the builder does store the value.
    builder.AddElement<std::uint8_t>(rec::Camera::VT_ROLE + 2, 1, 0);
    builder.Finish(flatbuffers::Offset<rec::Camera>(builder.EndTable(start)));
    const Bytes bytes(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize());
    Camera camera;
    // Starts as true, so that the false below proves the read switched it off.
    camera.setUseDeviceTime(true);
    camera.read(rootOf<rec::Camera>(bytes));
    EXPECT_FALSE(camera.useDeviceTime());
}

TEST(ForeignCameraTables, MaskIsWrittenRowByRowOnlyFromGrayImages)
{
    Camera camera;
    net::fbs::CameraT object;
    camera.write(object);
    EXPECT_FALSE(object.mask) << "null mask";

    camera.setMask(QImage(3, 2, QImage::Format_RGB32));
    // A fresh object for each write, so that a mask left from an earlier step cannot affect the
    // result.
    object = {};
    camera.write(object);
    EXPECT_FALSE(object.mask) << "not gray";

    // Three-byte rows are padded to four in the image: the table has none of the padding.
    QImage gray(3, 2, QImage::Format_Grayscale8);
    // Each pixel is 10 * y + x, so the rows are 0, 1, 2 and 10, 11, 12. Swapped axes, a repeated
    // row or a padding byte would all change the expected list. scanLine() has to be used for each
    // row because the rows are not adjacent in memory.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            gray.scanLine(y)[x] = static_cast<uchar>(10 * y + x);
    camera.setMask(gray);
    object = {};
    camera.write(object);
    ASSERT_TRUE(object.mask);
    EXPECT_EQ(object.mask->width, 3u);
    EXPECT_EQ(object.mask->height, 2u);
    EXPECT_EQ(object.mask->data, (std::vector<std::uint8_t> {0, 1, 2, 10, 11, 12}));

    Camera read;
    // Reads the mask back into a camera that had none, which shows that the unpadded rows are
    // spread out again correctly.
    const Bytes bytes = packed(object);
    read.read(rootOf<net::fbs::Camera>(bytes));
    EXPECT_EQ(read.mask(), gray);
}

TEST(ForeignCameraTables, MaskOfAnotherLengthThanItsSizeIsReportedAndSkipped)
{
    struct Case {
        const char* name;
        std::uint32_t width, height;
        std::size_t bytes;
        bool applied;
    };
    // 65536 x 65536 is 2 to the power of 32, which wraps to 0 in 32-bit arithmetic and would then
    // match the empty data. The product has to be formed in a wider type for that row to be
    // refused. An empty mask of 0 x 0 counts as consistent, so it is applied and replaces the old
    // mask.
    for (const Case& c : std::initializer_list<Case> {{"10 x 10 of 99", 10, 10, 99, false},
             {"0 x 0 without data", 0, 0, 0, true}, {"product past 32 bits", 65536, 65536, 0, false},
             {"4 x 2 of 8", 4, 2, 8, true}}) {
        SCOPED_TRACE(c.name);
        Camera camera;
        QImage before(2, 2, QImage::Format_Grayscale8);
        // Filled with 7 while the table's data is all 1, so an old mask that was kept is distinct
        // from a new one.
        before.fill(7);
        camera.setMask(before);
        net::fbs::CameraT object;
        object.mask = std::make_shared<net::fbs::CameraGrayImageT>();
        object.mask->width = c.width;
        object.mask->height = c.height;
        object.mask->data.assign(c.bytes, 1);
        // Created anew for each case, before the read, so a report from one case is not counted
        // for the next.
        common::testing::LogCapture<Logger> logs;
        const Bytes bytes = packed(object);
        camera.read(rootOf<net::fbs::Camera>(bytes));
        // Checked in both directions: a refused mask must be reported, and one that is applied
        // must not be.
        EXPECT_EQ(logs.contains("Receive lumivexnet::fbs::Camera with mask corrupted"), !c.applied);
        if (c.applied) {
            EXPECT_EQ(camera.mask().size(), QSize(int(c.width), int(c.height)));
        } else {
            EXPECT_EQ(camera.mask(), before);
        }
    }
}

// A number of an object that the foreign tables carry, and how to give it a value.
template <class Object>
struct NumberField {
    // A string of its own and not a pointer to a literal, since names such as "matrix[3]" are put
    // together at run time.
    std::string name;
    std::function<void(Object&, double)> give;
};

// Owner is separate from Object because the camera setters are given as members of ICamera and
// called on a Camera. Value is deduced from the setter, so one helper serves float and double
// setters, and a negative zero keeps its sign in the conversion.
template <class Object, class Owner, class Value>
NumberField<Object> numberField(const char* name, bool (Owner::*set)(const Value&))
{
    return {name, [set](Object& object, double value) { (object.*set)(Value(value)); }};
}

// One field for each component of an array-valued number.
template <class Object, class Owner, std::size_t N>
void addComponents(std::vector<NumberField<Object>>& fields, const char* name,
    const std::array<double, N>& (Owner::*get)() const, bool (Owner::*set)(const std::array<double, N>&))
{
    for (std::size_t i = 0; i < N; ++i) {
        // Captures by copy, because the function outlives this loop and has to remember its own
        // index.
        fields.push_back({std::string(name) + "[" + std::to_string(i) + "]", [=](Object& object, double value) {
                              // A copy of the whole array, so that the other components go back as
                              // they were and only component i changes.
                              auto array = (object.*get)();
                              array[i] = value;
                              (object.*set)(array);
                          }});
    }
}

// The list of camera numbers that the negative-zero test goes through. It is kept by hand: a new
// number in the camera tables is covered there only once it is added here.
std::vector<NumberField<Camera>> cameraNumbers()
{
    using F = NumberField<Camera>;
    std::vector<F> fields = {numberField<Camera>("intrinsicRmsError", &ICamera::setIntrinsicRmsError),
        numberField<Camera>("intrinsicMeanError", &ICamera::setIntrinsicMeanError),
        numberField<Camera>("intrinsicUndistortAlpha", &ICamera::setIntrinsicUndistortAlpha),
        numberField<Camera>("intrinsicWidth", &ICamera::setIntrinsicWidth),
        numberField<Camera>("intrinsicHeight", &ICamera::setIntrinsicHeight),
        numberField<Camera>("agcLowerBound", &ICamera::setAgcLowerBound),
        numberField<Camera>("agcUpperBound", &ICamera::setAgcUpperBound),
        numberField<Camera>("agcWindow", &ICamera::setAgcWindow),
        numberField<Camera>("intrinsicDistortionK1", &ICamera::setIntrinsicDistortionK1),
        numberField<Camera>("intrinsicDistortionK2", &ICamera::setIntrinsicDistortionK2),
        numberField<Camera>("intrinsicDistortionP1", &ICamera::setIntrinsicDistortionP1),
        numberField<Camera>("intrinsicDistortionP2", &ICamera::setIntrinsicDistortionP2),
        numberField<Camera>("intrinsicDistortionK3", &ICamera::setIntrinsicDistortionK3),
        numberField<Camera>("intrinsicDistortionK4", &ICamera::setIntrinsicDistortionK4),
        numberField<Camera>("intrinsicDistortionK5", &ICamera::setIntrinsicDistortionK5),
        numberField<Camera>("intrinsicDistortionK6", &ICamera::setIntrinsicDistortionK6),
        numberField<Camera>("intrinsicDistortionS1", &ICamera::setIntrinsicDistortionS1),
        numberField<Camera>("intrinsicDistortionS2", &ICamera::setIntrinsicDistortionS2),
        numberField<Camera>("intrinsicDistortionS3", &ICamera::setIntrinsicDistortionS3),
        numberField<Camera>("intrinsicDistortionS4", &ICamera::setIntrinsicDistortionS4),
        numberField<Camera>("intrinsicDistortionTauX", &ICamera::setIntrinsicDistortionTauX),
        numberField<Camera>("intrinsicDistortionTauY", &ICamera::setIntrinsicDistortionTauY)};
    // Array-valued numbers give one field for each component, so a failure names the very
    // component, such as "intrinsicPosition[1]".
    addComponents(fields, "intrinsicPosition", &ICamera::intrinsicPositionInternal, &ICamera::setIntrinsicPositionInternal);
    addComponents(fields, "intrinsicRotation", &ICamera::intrinsicRotationInternal, &ICamera::setIntrinsicRotationInternal);
    addComponents(fields, "intrinsicOpticFocal", &ICamera::intrinsicOpticFocalInternal, &ICamera::setIntrinsicOpticFocalInternal);
    addComponents(fields, "intrinsicOpticCenter", &ICamera::intrinsicOpticCenterInternal, &ICamera::setIntrinsicOpticCenterInternal);
    addComponents(fields, "extrinsicPosition", &ICamera::extrinsicPositionInternal, &ICamera::setExtrinsicPositionInternal);
    addComponents(fields, "extrinsicRotation", &ICamera::extrinsicRotationInternal, &ICamera::setExtrinsicRotationInternal);
    return fields;
}

// Gives 15 fields: nine for the matrix and three for each of the two vectors.
std::vector<NumberField<FundamentalStereoMatrix>> stereoNumbers()
{
    std::vector<NumberField<FundamentalStereoMatrix>> fields;
    addComponents(fields, "matrix", &FundamentalStereoMatrix::matrixInternal, &FundamentalStereoMatrix::setMatrixInternal);
    addComponents(fields, "rotationVector", &FundamentalStereoMatrix::rotationVectorInternal,
        &FundamentalStereoMatrix::setRotationVectorInternal);
    addComponents(fields, "translationVector", &FundamentalStereoMatrix::translationVectorInternal,
        &FundamentalStereoMatrix::setTranslationVectorInternal);
    return fields;
}

// A negative zero that a peer wrote reads as zero whatever the reader held: a fresh object and
// objects that held +0.0 and 2.0 (the zeros compare equal, so a setter keeps the zero it held)
// read it and write the same buffer.
template <class Object, class ObjectT, class Table>
void expectNegativeZeroReadAlike(const NumberField<Object>& field)
{
    SCOPED_TRACE(field.name);
    Object source;
    // The 2.0 has to come first. A setter that finds -0.0 equal to the zero it already holds would
    // keep the old one, and the source would never contain a negative zero.
    field.give(source, 2.0);
    field.give(source, -0.0);
    ObjectT object;
    source.write(object);
    // Defaults are forced, or the negative zero could be dropped while packing.
    const Bytes bytes = packed(object, true);
    std::vector<Bytes> written;
    // The empty optional stands for a fresh object that was given no value before the read.
    for (const std::optional<double> held : {std::optional<double>(), std::optional<double>(0.0), std::optional<double>(2.0)}) {
        Object reader;
        if (held)
            field.give(reader, *held);
        reader.read(rootOf<Table>(bytes));
        // Compares finished bytes and not numbers, because == cannot tell -0.0 from +0.0 whereas
        // their bytes differ in the sign bit.
        written.push_back(test::finishedBuffer(reader, netrep::ALL_ATTRIBUTES, true));
    }
    EXPECT_EQ(written[1], written[0]) << "a reader that held +0.0 and a fresh one";
    EXPECT_EQ(written[2], written[0]) << "a reader that held 2.0 and a fresh one";
}

TYPED_TEST(ForeignTables, ANegativeZeroInAnyNumberReadsAsZeroWhateverTheReaderHeld)
{
    // Each number is tried with objects of its own, so one field's zero cannot hide a difference
    // in another.
    for (const auto& field : cameraNumbers())
        expectNegativeZeroReadAlike<Camera, typename TypeParam::CameraT, typename TypeParam::CameraTable>(field);
    for (const auto& field : stereoNumbers()) {
        expectNegativeZeroReadAlike<FundamentalStereoMatrix, typename TypeParam::StereoT, typename TypeParam::StereoTable>(
            field);
    }
}

// Devices

template <class Family>
void readDevice(Device& device, const typename Family::DeviceT& object)
{
    // As with cameras, the bytes must live until the read has finished, because the root points
    // into them.
    const Bytes bytes = packed(object);
    device.read(rootOf<typename Family::DeviceTable>(bytes));
}

TYPED_TEST(ForeignTables, DeviceUidAboveEightBitsKeepsItsLowByteInTheOldField)
{
    DeviceList devices;
    // 300 is 256 + 44. The full uid goes into the wide field, and the old field, too small for it,
    // keeps the low byte, 44.
    Device* device = devices.insert(300);
    device->setName("rig");
    device->setSerial("A-1");
    typename TypeParam::DeviceT object;
    device->write(object);
    EXPECT_EQ(object.uid, 300u);
    EXPECT_EQ(object.id_deprecated, 44);
    EXPECT_EQ(object.name, "rig");
    EXPECT_EQ(object.serial, "A-1");
    EXPECT_TRUE(object.cameras.empty());
    EXPECT_TRUE(TypeParam::matrices(object).empty());
}

TYPED_TEST(ForeignTables, DeviceRoundTripCarriesCamerasAndPairsInUidOrder)
{
    Device source;
    source.setName("rig");
    source.setSerial("S");
    // Inserted as 3 and then 1, so the order 1, 3 expected in the table cannot be mere insertion
    // order.
    source.cameras()->insert(3, [](Camera* c) { c->setName("right"); });
    source.cameras()->insert(1, [](Camera* c) { fillCarried(*c); });
    source.fundamentalStereoMatrices()->insert(2, [](FundamentalStereoMatrix* m) { m->setLeftId(1), m->setRightId(3); });
    typename TypeParam::DeviceT object;
    source.write(object);
    ASSERT_EQ(object.cameras.size(), 2u);
    EXPECT_EQ(object.cameras[0]->uid, 1);
    EXPECT_EQ(object.cameras[1]->uid, 3);

    Device read;
    readDevice<TypeParam>(read, object);
    EXPECT_EQ(read.name(), "rig");
    EXPECT_EQ(read.serial(), "S");
    ASSERT_EQ(read.cameras()->count(), 2);
    // Camera 1 carries a full set of values, which shows that nested cameras keep as much as a
    // camera read on its own.
    expectSameCarried(*read.cameras()->item(1), *source.cameras()->item(1));
    EXPECT_EQ(read.cameras()->item(3)->name(), "right");
    const FundamentalStereoMatrix* pair = read.fundamentalStereoMatrices()->item(2);
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->leftId(), 1u);
    EXPECT_EQ(pair->rightId(), 3u);
}

// The show's cameras win over the table's; only cameras the table lacks are erased.
TYPED_TEST(ForeignTables, ReadingCreatesMissingCamerasKeepsPresentOnesErasesUnlisted)
{
    Device device;
    device.setSerial("kept");
    device.setName("old");
    device.cameras()->insert(2, [](Camera* c) { c->setName("mine"); });
    device.cameras()->insert(3);
    typename TypeParam::DeviceT object;
    // The table lists cameras 1 and 2 while the device has 2 and 3. So 1 is created with the name
    // "table", 2 keeps its name "mine", and 3 is erased.
    for (const std::uint8_t uid : {1, 2}) {
        object.cameras.emplace_back(new typename TypeParam::CameraT());
        object.cameras.back()->uid = uid;
        object.cameras.back()->name = "table";
    }
    readDevice<TypeParam>(device, object);
    EXPECT_EQ(device.name(), "") << "no name clears it";
    EXPECT_EQ(device.serial(), "kept") << "no serial keeps it";
    ASSERT_EQ(device.cameras()->count(), 2);
    EXPECT_EQ(device.cameras()->item(1)->name(), "table");
    EXPECT_EQ(device.cameras()->item(2)->name(), "mine");
    EXPECT_FALSE(device.cameras()->item(3));
}

TYPED_TEST(ForeignTables, PairsWithTakenOrNoUidGoToTheNextFreeUids)
{
    Device device;
    // Present only to show that reading replaces the pairs: nothing of pair 7 may be left
    // afterwards. This differs from cameras, where those already present keep their values.
    device.fundamentalStereoMatrices()->insert(7);
    typename TypeParam::DeviceT object;
    // Neither pair is given a uid, so both carry the same initial one and cannot be told apart by
    // it. They end up as 1 and 2 in table order, recognised by their left ids 5 and 6.
    for (const std::int32_t left : {5, 6}) {
        auto& matrices = TypeParam::matrices(object);
        // The pair type depends on the family, so it is taken from the smart pointers in the list.
        matrices.emplace_back(new typename std::remove_reference_t<decltype(matrices)>::value_type::element_type());
        matrices.back()->left_uid = left;
    }
    readDevice<TypeParam>(device, object);
    const auto* pairs = device.fundamentalStereoMatrices();
    ASSERT_EQ(pairs->count(), 2) << "the list is replaced";
    EXPECT_EQ(pairs->item(1)->leftId(), 5u);
    EXPECT_EQ(pairs->item(2)->leftId(), 6u);
}

TEST(ForeignDeviceTables, NullTablesReadNothing)
{
    Device device;
    device.setName("rig");
    // A bare nullptr would fit both read overloads, so the cast selects one. Returning early on
    // null keeps the name as it was.
    device.read(static_cast<const net::fbs::Device*>(nullptr));
    device.read(static_cast<const rec::Device*>(nullptr));
    EXPECT_EQ(device.name(), "rig");
}

// Stereo pairs

TEST(ForeignStereoTables, WrittenFieldsAndReadingWithoutMatrixOrVectors)
{
    FundamentalStereoMatrixList list;
    FundamentalStereoMatrix* pair = list.insert(4, [](FundamentalStereoMatrix* m) {
        m->setLeftId(1);
        m->setRightId(2);
        m->setMatrixInternal({1.1, 2, 3, 4, 5, 6, 7, 8, 9});
        m->setRotationVectorInternal({0.1, 0.2, 0.3});
        m->setTranslationVectorInternal({-1.1, 0, 1});
    });
    net::fbs::FundamentalStereoMatrixT network;
    pair->write(network);
    EXPECT_EQ(network.left_uid, 1);
    EXPECT_EQ(network.right_uid, 2);
    EXPECT_EQ(network.uid, 4u);
    EXPECT_EQ(network.matrix->x1(), 1.1);
    EXPECT_EQ(network.matrix->z3(), 9);
    EXPECT_EQ(network.r_vec->z(), 0.3);
    EXPECT_EQ(network.t_vec->x(), -1.1);
    rec::StereoCameraMatrixT record;
    pair->write(record);
    EXPECT_EQ(record.uid, 4u);
    // The pair writes no device uid and no essential matrix, so a reader of the record cannot rely
    // on either.
    EXPECT_EQ(record.device_uid, 0u);
    EXPECT_FALSE(record.essential_matrix);
    EXPECT_EQ(record.fundamental_matrix->y1(), 4);
    EXPECT_EQ(record.rotation_vector->y(), 0.2);
    EXPECT_EQ(record.translation_vector->x(), -1.1);

    // A missing matrix reads as the identity, whereas a missing rotation or translation vector
    // leaves the stored one alone.
    const Matrix3d identity {1, 0, 0, 0, 1, 0, 0, 0, 1};
    const auto kept = pair->rotationVectorInternal();
    // Clears what pair->write() filled in, so only the left id carries a value. The right id,
    // stored as 2, therefore has to read as 0.
    network = {};
    network.left_uid = 3;
    Bytes bytes = packed(network);
    pair->read(rootOf<net::fbs::FundamentalStereoMatrix>(bytes));
    EXPECT_EQ(pair->leftId(), 3u);
    EXPECT_EQ(pair->rightId(), 0u);
    EXPECT_EQ(pair->matrixInternal(), identity);
    EXPECT_EQ(pair->rotationVectorInternal(), kept);

    // The read above already left the identity here. Setting zeros first makes sure that the
    // identity expected next comes from the record table.
    pair->setMatrixInternal({});
    record = {};
    // Given alone, so that one vector is seen to change while the other keeps its value.
    record.translation_vector.reset(new rec::Vector3(0.5, 0.25, 0.125));
    bytes = packed(record);
    pair->read(rootOf<rec::StereoCameraMatrix>(bytes));
    EXPECT_EQ(pair->matrixInternal(), identity);
    EXPECT_EQ(pair->rotationVectorInternal(), kept);
    EXPECT_EQ(pair->translationVectorInternal(), (Vector3d {0.5, 0.25, 0.125}));
}

// Bad input

class QuietForeignLogs : public ::testing::Test {
protected:
    // The damage test makes a great many refused reads, and each may log. Both sets of loggers and
    // Qt's own messages are silenced so that the test output stays readable.
    void SetUp() override
    {
        for (const auto& logger : netrep::Logger::loggers())
            logger->set_level(spdlog::level::off);
        for (const auto& logger : Logger::loggers())
            logger->set_level(spdlog::level::off);
        // The call returns the handler that was active before, which TearDown needs in order to
        // put it back.
        _qtHandler = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    }
    void TearDown() override
    {
        // The level is set to info and not to a remembered value, so a test that needs another
        // level has to choose it itself.
        for (const auto& logger : netrep::Logger::loggers())
            logger->set_level(spdlog::level::info);
        for (const auto& logger : Logger::loggers())
            logger->set_level(spdlog::level::info);
        qInstallMessageHandler(_qtHandler);
    }

private:
    QtMessageHandler _qtHandler = nullptr;
};

// Hides which object and which byte reader are behind a buffer, so one loop can damage cameras and
// devices of both families.
struct ForeignBuffer {
    const char* name;
    // A complete, valid buffer. The damaged versions are made from copies of it, so it stays
    // intact throughout.
    Bytes good;
    // Reads into a fresh object; false when refused. `state` is what the object then holds.
    std::function<bool(const Bytes&, Bytes& state)> read;
};

// Two cameras count as equal when their finished buffers have the same bytes, which spares a
// comparison field by field.
Bytes cameraState(const Camera& camera)
{
    return test::finishedBuffer(camera);
}

Bytes deviceState(const Device& device)
{
    flatbuffers::FlatBufferBuilder builder;
    builder.Finish(device.flatbuffersWriteDeviceHierarchy(builder, 0), Device::HIERARCHY_IDENTIFIER);
    return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

// Builds one camera buffer and one device buffer for a family from the same source. The readers
// come in as member pointers because a family's object types do not say which byte-level method
// reads them.
template <class CameraT, class DeviceT>
std::vector<ForeignBuffer> family(const char* cameraName, const char* deviceName,
    bool (ICamera::*readCameraBytes)(const std::uint8_t*, std::size_t),
    bool (Device::*readDeviceBytes)(const std::uint8_t*, std::size_t))
{
    Device source;
    source.setName("rig");
    // Camera 1 has all carried values and a mask, so the damage also reaches nested tables,
    // strings and byte vectors. Camera 2 stays at its defaults.
    source.cameras()->insert(1, [](Camera* c) {
        fillCarried(*c);
        QImage mask(2, 2, QImage::Format_Grayscale8);
        mask.fill(1);
        c->setMask(mask);
    });
    source.cameras()->insert(2);
    source.fundamentalStereoMatrices()->append([](FundamentalStereoMatrix* m) { m->setLeftId(1), m->setRightId(2); });
    CameraT camera;
    source.cameras()->item(1)->write(camera);
    DeviceT device;
    source.write(device);
    return {
        {cameraName, packed(camera),
            [readCameraBytes](const Bytes& bytes, Bytes& state) {
                // A new object for every read, so the state after a refusal can be compared with
                // that of an object nothing was read into.
                Camera fresh;
                const bool read = (fresh.*readCameraBytes)(bytes.data(), bytes.size());
                state = cameraState(fresh);
                return read;
            }},
        {deviceName, packed(device),
            [readDeviceBytes](const Bytes& bytes, Bytes& state) {
                Device fresh;
                const bool read = (fresh.*readDeviceBytes)(bytes.data(), bytes.size());
                state = deviceState(fresh);
                return read;
            }},
    };
}

// A refused buffer leaves the fresh object exactly as it was; an accepted one reads safely.
TEST_F(QuietForeignLogs, EveryTruncationAndSingleByteChangeOfAForeignTableIsRefusedOrReadSafely)
{
    // The object types given to the template and the two readers must belong to the same family,
    // or the good buffer would be read as the wrong kind of table.
    auto buffers = family<net::fbs::CameraT, net::fbs::DeviceT>(
        "network camera", "network device", &ICamera::readNetworkBuffer, &Device::readNetworkBuffer);
    for (auto& more : family<rec::CameraT, rec::DeviceT>(
             "record camera", "record device", &ICamera::readRecordBuffer, &Device::readRecordBuffer))
        buffers.push_back(std::move(more));

    for (const ForeignBuffer& buffer : buffers) {
        SCOPED_TRACE(buffer.name);
        Bytes untouched;
        // An empty buffer has to be refused, and the state it leaves is the baseline for the
        // refusals below.
        ASSERT_FALSE(buffer.read({}, untouched));
        Bytes state;
        ASSERT_TRUE(buffer.read(buffer.good, state));
        // If a good read left the object looking untouched, the later comparisons with the
        // baseline would prove nothing.
        EXPECT_NE(state, untouched);
        // Cutting into what the root table refers to is refused; only trailing padding may go.
        for (std::size_t size = 0; size < buffer.good.size(); ++size) {
            if (!buffer.read(Bytes(buffer.good.begin(), buffer.good.begin() + std::ptrdiff_t(size)), state)) {
                EXPECT_EQ(state, untouched) << size;
            } else {
                // Accepts a cut of at most 7 bytes. For a buffer of 200 bytes a length of 193 may
                // still be read, as 193 + 8 is more than 200, but a length of 192 must be refused.
                EXPECT_GT(size + 8, buffer.good.size()) << "accepted with " << buffer.good.size() - size << " bytes cut";
            }
        }
        for (std::size_t at = 0; at < buffer.good.size(); ++at) {
            // Each position is tried with all bits clear, all bits set and the old value plus one,
            // which wraps from 0xFF to 0. The first two tend to break offsets and sizes badly, the
            // last only slightly. A replacement may equal the old byte, and then the buffer is
            // simply the good one.
            for (const std::uint8_t replacement : {std::uint8_t {0x00}, std::uint8_t {0xFF}, std::uint8_t(buffer.good[at] + 1)}) {
                Bytes changed = buffer.good;
                changed[at] = replacement;
                // An accepted change is not an error, because a different byte inside a plain
                // number still makes a well-formed table. Only a refusal has a state to compare;
                // for the rest it is enough that reading and writing the object run through.
                if (!buffer.read(changed, state)) {
                    EXPECT_EQ(state, untouched) << at;
                }
            }
        }
    }
}

} // namespace
} // namespace lumivex
