/*
 * Packs a camera frame into a FlatBuffer whose sample bytes stay unwritten, and works out where
 * they belong. The constructor checks the samples, has `vectorOfWidth` make the three sample
 * vectors, the one of the samples' width as bare room, then adds the sub-tables and the frame's
 * table. `_samplesAt` is first a distance from the buffer's end and becomes an offset from its
 * start after `Finish`. `samplesOf` and `withSamples` go between a frame's own vectors and a view
 * of samples.
 */
#include "lumivexio/CameraFramePacking.h"

#include <algorithm>
#include <stdexcept>

namespace lumivexio::details {
namespace {

// Offset 0 makes the table leave the field out, whereas an empty vector would still be stored with
// its length and change the layout.
template <class T>
flatbuffers::uoffset_t vectorOf(flatbuffers::FlatBufferBuilder& builder, const std::vector<T>& values)
{
    return values.empty() ? 0 : builder.CreateVector(values).o;
}

} // namespace

std::optional<CameraFrameSamples> CameraFramePacking::samplesOf(const v1::CameraFrameT& frame)
{
    // `data` and `data2` both filled give 2, and a frame without samples gives 0: neither names a
    // single vector to view. The view points into the frame, so it must not outlive that vector.
    const int filled = int(!frame.data.empty()) + int(!frame.data2.empty()) + int(!frame.data4.empty());
    if (filled != 1)
        return std::nullopt;
    if (!frame.data.empty())
        return CameraFrameSamples{frame.data.data(), std::uint32_t(frame.data.size()), 1};
    if (!frame.data2.empty())
        return CameraFrameSamples{frame.data2.data(), std::uint32_t(frame.data2.size()), 2};
    return CameraFrameSamples{frame.data4.data(), std::uint32_t(frame.data4.size()), 4};
}

v1::CameraFrameT CameraFramePacking::withSamples(const v1::CameraFrameT& frame, const CameraFrameSamples& samples)
{
    v1::CameraFrameT copy(frame);
    const auto* begin = static_cast<const std::uint8_t*>(samples.data);
    const auto* end = begin + samples.bytes();
    switch (samples.width) {
    case 1:
        copy.data.assign(begin, end);
        break;
    case 2:
        // Sized in samples but copied in bytes: a count of 3 makes 3 elements and copies 6 bytes.
        // Reading the source as bytes asks no alignment of it.
        copy.data2.resize(samples.count);
        std::copy(begin, end, reinterpret_cast<std::uint8_t*>(copy.data2.data()));
        break;
    case 4:
        copy.data4.resize(samples.count);
        std::copy(begin, end, reinterpret_cast<std::uint8_t*>(copy.data4.data()));
        break;
    default:
        throw std::invalid_argument("Samples of a camera frame are 1, 2 or 4 bytes wide");
    }
    return copy;
}

flatbuffers::uoffset_t CameraFramePacking::vectorOfWidth(std::uint8_t width, const CameraFrameSamples& samples,
    const v1::CameraFrameT& frame, flatbuffers::FlatBufferBuilder& builder)
{
    // Vectors of the other widths still come from the frame; its own vector of the samples' width
    // is ignored.
    if (width != samples.width) {
        if (width == 1)
            return vectorOf(builder, frame.data);
        return width == 2 ? vectorOf(builder, frame.data2) : vectorOf(builder, frame.data4);
    }
    if (samples.count == 0)
        return 0;
    std::uint8_t* room = nullptr;
    const auto vector = builder.CreateUninitializedVector(samples.count, width, &room);
    // The builder grows from the end towards the front and may move its buffer, so `room` goes
    // stale while the distance from the end holds. Three 2-byte samples in a cleared builder take
    // 2 bytes of padding, 6 of samples and 4 of length: 12 - 4 = 8.
    _samplesAt = builder.GetSize() - std::size_t(room - builder.GetCurrentBufferPointer());
    return vector;
}

CameraFramePacking::CameraFramePacking(
    flatbuffers::FlatBufferBuilder& builder, const v1::CameraFrameT& frame, const CameraFrameSamples& samples)
{
    // Both checks come before `Clear`, so a throw leaves the builder's content as it was.
    if (samples.width != 1 && samples.width != 2 && samples.width != 4)
        throw std::invalid_argument("Samples of a camera frame are 1, 2 or 4 bytes wide");
    // No FlatBuffer holds more; checked before the builder makes room for them.
    if (samples.bytes() > FLATBUFFERS_MAX_BUFFER_SIZE / 2)
        throw std::runtime_error("Fail to write camera frame samples larger than 1 GB");
    builder.Clear();
    // The generated packing's order: the vectors, the tables, then the frame's own table.
    const flatbuffers::Offset<flatbuffers::Vector<std::uint8_t>> data = vectorOfWidth(1, samples, frame, builder);
    const flatbuffers::Offset<flatbuffers::Vector<std::uint16_t>> data2 = vectorOfWidth(2, samples, frame, builder);
    const flatbuffers::Offset<flatbuffers::Vector<std::uint32_t>> data4 = vectorOfWidth(4, samples, frame, builder);
    const auto configuration =
        frame.configuration ? v1::CreateCameraFrameConfiguration(builder, frame.configuration.get()) : 0;
    const auto intrinsic =
        frame.intrinsic_parameters ? v1::CreateCameraIntrinsicParameters(builder, frame.intrinsic_parameters.get()) : 0;
    const auto extrinsic =
        frame.extrinsic_parameters ? v1::CreateCameraExtrinsicParameters(builder, frame.extrinsic_parameters.get()) : 0;
    const auto agc = frame.agc_calibration ? v1::CreateCameraAgcCalibration(builder, frame.agc_calibration.get()) : 0;
    builder.Finish(v1::CreateCameraFrame(builder, frame.id_deprecated, frame.timestamp, frame.device_timestamp, data,
        data2, data4, configuration, intrinsic, extrinsic, agc, frame.host_timestamp, frame.uid.get()));
    // The full size is known only now: a distance of 8 in a finished buffer of 120 bytes becomes
    // offset 112. Without samples there is no room, and the result is 0.
    _samplesAt = samples.count == 0 ? 0 : builder.GetSize() - _samplesAt;
}

} // namespace lumivexio::details
