#pragma once

#include "fbsjson/TJsonParser.h"
#include "fbsjson/test/fbs/CommonRc.h"
#include "fbsjson/test/fbs/SampleRc.h"
#include "fbsjson/test/fbs/Sample_generated.h"

#include <flatbuffers/flatbuffers.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace fbsjson::test {

using SampleJson = flatbuffers::TJsonParser<fbs::Sample, fbs::CommonRc, fbs::SampleRc>;
// The pack of Common.fbs alone declares no root type.
using TagJson = flatbuffers::TJsonParser<fbs::Tag, fbs::CommonRc>;

// A finished Sample buffer that sets every field, most of them away from their defaults.
// Float values are exact in the text form, which prints doubles with 12 significant digits.
// seed varies the values so that buffers of different callers differ.
inline std::vector<std::uint8_t> fullSample(std::int32_t seed = 0)
{
    flatbuffers::FlatBufferBuilder builder;
    const auto name = builder.CreateString("sample \"" + std::to_string(seed) + "\"\n\xc3\xa9");
    const fbs::Vec3 position(1.5f, -2.25f, 1e-3f);
    const auto tag = fbs::CreateTagDirect(builder, "inner", 3, fbs::Color::Red);
    const auto numbers = builder.CreateVector(std::vector<std::int32_t>{seed, -1, std::numeric_limits<std::int32_t>::min()});
    const auto words = builder.CreateVectorOfStrings({"a", "", "c"});
    const std::vector<flatbuffers::Offset<fbs::Tag>> tagList{fbs::CreateTagDirect(builder, "t0", 0),
                                                             fbs::CreateTagDirect(builder, nullptr, 7)};
    const auto tags = builder.CreateVector(tagList);
    const auto colors = builder.CreateVector(std::vector<fbs::Color>{fbs::Color::Red, fbs::Color::Green, fbs::Color::Blue});
    const std::vector<fbs::Vec3> pathPoints{fbs::Vec3(0, 0, 0), fbs::Vec3(-1, 2, 3.5f)};
    const auto path = builder.CreateVectorOfStructs(pathPoints);

    fbs::SampleBuilder sample(builder);
    sample.add_flag(false);
    sample.add_i8(std::numeric_limits<std::int8_t>::min());
    sample.add_u8(std::numeric_limits<std::uint8_t>::max());
    sample.add_i16(std::numeric_limits<std::int16_t>::min());
    sample.add_u16(std::numeric_limits<std::uint16_t>::max());
    sample.add_i32(seed);
    sample.add_u32(std::numeric_limits<std::uint32_t>::max());
    sample.add_i64(std::numeric_limits<std::int64_t>::min());
    sample.add_u64(std::numeric_limits<std::uint64_t>::max());
    sample.add_f32(-0.125f);
    sample.add_f64(-1234.0625);
    sample.add_color(fbs::Color::Blue);
    sample.add_name(name);
    sample.add_position(&position);
    sample.add_tag(tag);
    sample.add_numbers(numbers);
    sample.add_words(words);
    sample.add_tags(tags);
    sample.add_colors(colors);
    sample.add_path(path);
    fbs::FinishSampleBuffer(builder, sample.Finish());
    return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

// A Sample with only a name and a nested tag weight set.
inline std::vector<std::uint8_t> smallSample(const std::string& nameText = "a")
{
    flatbuffers::FlatBufferBuilder builder;
    const auto name = builder.CreateString(nameText);
    const auto tag = fbs::CreateTag(builder, 0, 3);
    fbs::SampleBuilder sample(builder);
    sample.add_name(name);
    sample.add_tag(tag);
    fbs::FinishSampleBuffer(builder, sample.Finish());
    return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

} // namespace fbsjson::test
