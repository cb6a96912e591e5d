/*
 * Pins the text that records turn into, in two styles. Small fixed-size structs print on one line
 * in a compact notation with unquoted keys, while tables print as indented JSON. The tests compare
 * whole texts where the output is short and search for fragments where it is long. A last case
 * checks that a string which can't be represented raises an error that names the table.
 */
#include "RecordJsonSamples.h"
#include "RecordSamples.h"

#include "lumivexio/JsonExport.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace lumivexio::test {
namespace {

TEST(JsonExport, StructTexts)
{
    // Most floating-point values print with 17 decimals, so 0.1 shows its rounding as
    // 0.10000000000000001 and 1e-20 becomes zeros, keeping the sign when negative. The bounding
    // box prints six decimals. The largest 32-bit and 64-bit integers guard against printing
    // unsigned fields as signed.
    const std::pair<std::string, const char*> cases[] = {
        { json::toString(v1::Vector2(1.5, -2)), "{ x:1.50000000000000000, y:-2.00000000000000000 }" },
        { json::toString(v1::Vector3(0.1, 0, 1e-20)),
            "{ x:0.10000000000000001, y:0.00000000000000000, z:0.00000000000000000 }" },
        { json::toString(v1::Vector2(-1e-20, 1e20)),
            "{ x:-0.00000000000000000, y:100000000000000000000.00000000000000000 }" },
        { json::toString(v1::Matrix3x3(1, 2, 3, 4, 5, 6, 7, 8, 9.5)),
            "{  x1: 1.00000000000000000,  x2: 2.00000000000000000,  x3: 3.00000000000000000,  y1: 4.00000000000000000, "
            " y2: 5.00000000000000000,  y3: 6.00000000000000000,  z1: 7.00000000000000000,  z2: 8.00000000000000000, "
            " z3: 9.50000000000000000 }" },
        { json::toString(v1::ImageResolution(1920, 1080)), "{ width:1920, height:1080 }" },
        { json::toString(v1::ImageResolution(4294967295u, 0)), "{ width:4294967295, height:0 }" },
        { json::toString(v1::ImageResolutionReal(1920, 1080)),
            "{ width:1920.00000000000000000, height:1080.00000000000000000 }" },
        { json::toString(v1::CameraIntrinsicDistortion(0.5, -0.25, 0, 1, 2)),
            "{  k1: 0.50000000000000000,  k2: -0.25000000000000000,  p1: 0.00000000000000000,  p2: 1.00000000000000000, "
            " k3: 2.00000000000000000 }" },
        { json::toString(v1::CameraIntrinsicDistortionExtra(1, 2, 3, 4, 5, 6, 7, 8, 9)),
            "{  k4: 1.00000000000000000,  k5: 2.00000000000000000,  k6: 3.00000000000000000,  s1: 4.00000000000000000, "
            " s2: 5.00000000000000000,  s3: 6.00000000000000000,  s4: 7.00000000000000000, "
            " tau_x: 8.00000000000000000,  tau_y: 9.00000000000000000 }" },
        { json::toString(v1::CameraIntrinsicDistortionFishEye(0.1, 0, 0, -0.25)),
            "{  k1: 0.10000000000000001,  k2: 0.00000000000000000,  k3: 0.00000000000000000,  k4: -0.25000000000000000 }" },
        { json::toString(v1::CameraIntrinsicInfo(1000, 1001.5, 960.25, 540)),
            "{  focal_x: 1000.00000000000000000,  focal_y: 1001.50000000000000000,  center_x: 960.25000000000000000, "
            " center_y: 540.00000000000000000 }" },
        { json::toString(v1::FrameUid(7, 2, 1)), "{ device_uid:1, camera_uid:2, frame_uid:7 }" },
        { json::toString(v1::BoundingBox2D(0.25, 0.5, 0.125, 1)), "{ x:0.250000, y:0.500000, width:0.125000, height:1.000000 }" },
        { json::toString(v1::AnnotatedTrackerMetaLifetimeEntry(1500, false)), "{ timestamp:1500, alive:false }" },
        { json::toString(v1::AnnotatedTrackerMetaLifetimeEntry(18446744073709551615u, true)),
            "{ timestamp:18446744073709551615, alive:true }" },
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(JsonExport, DoublePrecisionChangesOnlyTheFloatingPointFormat)
{
    std::ostringstream stream;
    // The scientific flag is set first on purpose. It has to be cleared and not just joined by
    // fixed, because a stream with both flags prints hexadecimal floating point. The plus sign and
    // the word "true" in the result show that the other flags survive.
    stream.setf(std::ios_base::scientific | std::ios_base::showpos | std::ios_base::boolalpha);
    json::setDoublePrecision(stream);
    stream << 2.5 << ' ' << true;
    EXPECT_EQ(stream.str(), "+2.50000000000000000 true");
}

TEST(JsonExport, TablesPrintEveryScalarFieldAndNoEmptyOne)
{
    // A table with default values still prints its scalars, zeros and false included, and its enum
    // by name. The median window shows that a default need not be zero.
    EXPECT_EQ(json::toString(v1::CameraAgcCalibrationT()),
        "{\n  \"lower_bound\": 0.0,\n  \"upper_bound\": 0.0,\n  \"render_upper_bound\": false,\n"
        "  \"algorithm\": \"Static\",\n  \"median_window\": 0.02\n}\n");

    // Only the uid is set. The enum prints its default name, while the empty name and the empty
    // lifetime list leave no key at all.
    v1::AnnotatedTrackerMetaT meta;
    meta.uid = 3;
    const auto text = json::toString(meta);
    EXPECT_NE(text.find("\"uid\": 3"), std::string::npos) << text;
    EXPECT_NE(text.find("\"type\": \"Unknown\""), std::string::npos) << text;
    EXPECT_EQ(text.find("name"), std::string::npos) << text;
    EXPECT_EQ(text.find("lifetime"), std::string::npos) << text;
}

TEST(JsonExport, EveryTablePrintsTheSameTextTwice)
{
    const auto samples = recordJsonSamples();
    // The fixed count reveals a sample that gets lost. It has to change together with the list of
    // samples.
    EXPECT_EQ(samples.size(), 23u);
    // The samples are built a second time from nothing, so text that depends on addresses or
    // leftover state would differ between the two runs.
    const auto again = recordJsonSamples();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        SCOPED_TRACE(samples[i].table);
        EXPECT_EQ(samples[i].json, again[i].json);
    }
    const auto camera = json::toString(*sample<v1::DeviceT>().cameras.front());
    EXPECT_EQ(camera.find("use_device_timestamp"), std::string::npos) << "deprecated fields never print";
    EXPECT_NE(json::toString(sample<v1::DeviceT>()).find("\"serial\": \"S-2\""), std::string::npos);
    // Bytes print as a list of numbers, one to a line, and not as encoded text.
    EXPECT_NE(json::toString(sample<v1::CameraFrameT>()).find("\"data\": [\n    1,\n    2,\n    3,\n    4\n  ]"),
        std::string::npos);
}

TEST(JsonExport, TextThatIsNotUtf8IsRefused)
{
    auto device = sample<v1::DeviceT>();
    // The bytes 0xFF and 0xFE occur nowhere in valid UTF-8, so the name can't be written as a JSON
    // string.
    device.name = "\xff\xfe";
    try {
        json::toString(device);
        ADD_FAILURE() << "printed";
    } catch (const std::runtime_error& e) {
        // The whole message is compared, so changing the wording in the exporter means changing it
        // here.
        EXPECT_STREQ(e.what(),
            "Fail to generate json for bapi.lumivexio.v1.Device, error : unable to print table "
            "bapi.lumivexio.v1.Device as JSON (unknown table or string not valid UTF-8)");
    }
}

} // namespace
} // namespace lumivexio::test
