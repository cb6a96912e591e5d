/*
 * Checks how the wrapper presents a recorded frame: which buffer gives its length, which frames
 * its constructor refuses, and how it chooses the camera position. The tests take a valid frame
 * from recordedFrame and change only the part under test.
 */
#include "lumivex/media/BapiCameraFrameTWrapper.h"
#include "lumivex/media/tests/PlayerForms.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

namespace lumivex {
namespace {

namespace v1 = bapi::lumivexio::v1;
using test::adapter::recordedFrame;

TEST(BapiCameraFrameTWrapperTest, LengthFollowsTheDataType)
{
    struct Case {
        v1::DataType type;
        std::uint32_t length;
    };
    // The three buffers hold 3, 5 and 7 elements, so the byte length tells which was used: 5 of
    // two bytes give 10, 7 of four bytes give 28. An unknown type counts as bytes.
    const std::vector<Case> cases{
        {v1::DataType::Unknown, 3}, {v1::DataType::UInt8, 3}, {v1::DataType::UInt16, 10}, {v1::DataType::Float32, 28}};
    for (const auto& c : cases) {
        auto frame = recordedFrame(1, 1, 3);
        frame->data2.assign(5, 1);
        frame->data4.assign(7, 1);
        frame->configuration->data_type = c.type;
        const BapiCameraFrameTWrapper wrapper(frame);
        EXPECT_EQ(wrapper.length(), c.length) << int(c.type);
    }
}

TEST(BapiCameraFrameTWrapperTest, RefusesWhatItCannotPresent)
{
    const auto noConfiguration = recordedFrame(1, 1);
    noConfiguration->configuration.reset();
    const auto noUid = recordedFrame(1, 1);
    noUid->uid.reset();
    const std::vector<std::pair<std::shared_ptr<v1::CameraFrameT>, std::string>> cases{
        {nullptr, "please provide a non nullptr frame to create BapiCameraFrameTWrapper"},
        {noConfiguration, "Frame doesn't have valid configuration"},
        {noUid, "Frame doesn't have valid uid"},
    };
    for (const auto& [frame, text] : cases) {
        try {
            BapiCameraFrameTWrapper wrapper(frame);
            // Reached only when the constructor accepts the frame, so a missing exception fails
            // too.
            ADD_FAILURE() << text;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), text);
        }
    }
    BapiCameraFrameTWrapper wrapper(recordedFrame(1, 1));
    // The length follows from the recorded data: setting it throws and leaves the 100 bytes of the
    // default frame as they were.
    EXPECT_THROW(wrapper.setLength(4), std::runtime_error);
    EXPECT_EQ(wrapper.length(), 100u);
}

TEST(BapiCameraFrameTWrapperTest, TranslationKeepsTheOlderSignConvention)
{
    for (const bool deprecated : {false, true}) {
        auto frame = recordedFrame(1, 1);
        frame->extrinsic_parameters = std::make_unique<v1::CameraExtrinsicParametersT>();
        frame->extrinsic_parameters->translation = std::make_unique<v1::Vector3>(1.0, 2.0, 3.0);
        if (deprecated)
            frame->extrinsic_parameters->translation_deprecated = std::make_unique<v1::Vector3>(4.0, 5.0, 6.0);
        const BapiCameraFrameTWrapper wrapper(frame);
        EXPECT_TRUE(wrapper.hasExtrinsic);
        // The current field has x and y negated, so (1, 2, 3) becomes (-1, -2, 3). The deprecated
        // field, when present, wins and is taken as it stands, (4, 5, 6).
        const std::array<double, 3> expected = deprecated ? std::array<double, 3>{4, 5, 6} : std::array<double, 3>{-1, -2, 3};
        EXPECT_EQ(wrapper.extrinsicPosition, expected);
    }
}

} // namespace
} // namespace lumivex
