/*
 * Moves a camera frame's metadata and samples between FlatBuffers tables and Frame objects.
 * inflate is the way in: it checks the table's sample vector against its configuration, takes a
 * frame that points into the packet or one made by the factory, then has it read the table.
 * read(camera) can follow to fill the groups the frame table lacked, guided by the has flags that
 * the other reads and the resets maintain. write is the way out and emits at most one sample
 * vector, in the width that pixel depth and format call for or else one the frame holds.
 */
#include "lumivex/net/Frame.h"

#include "lumivex/net/RawFbFrame.h"

namespace lumivex::net {

namespace {

constexpr auto JPEG = static_cast<std::uint8_t>(fbs::Format::Jpeg);
constexpr auto DEPTH_MAP = static_cast<std::uint8_t>(fbs::Format::DepthMap);

// Null samples become an empty vector rather than an absent one; the static element gives
// CreateVector a valid address to go with the count of 0.
template <class T>
flatbuffers::Offset<flatbuffers::Vector<T>> writeSamples(flatbuffers::FlatBufferBuilder& builder, const T* samples, std::size_t count)
{
    static const T none {};
    return builder.CreateVector(samples ? samples : &none, samples ? count : 0);
}

} // namespace

// The wider views here are the bytes of buffer() reinterpreted, so the memory must be aligned for
// the wider type.
const std::uint16_t* Frame::buffer2() const { return reinterpret_cast<const std::uint16_t*>(buffer()); }
std::uint16_t* Frame::buffer2() { return reinterpret_cast<std::uint16_t*>(buffer()); }
const std::uint32_t* Frame::buffer4() const { return reinterpret_cast<const std::uint32_t*>(buffer()); }
std::uint32_t* Frame::buffer4() { return reinterpret_cast<std::uint32_t*>(buffer()); }

// Bytes per sample: depth 8 gives 1, 12 gives 2, 24 gives 4. JPEG is a byte stream at any depth.
// The depth tests run before the depth map one, so a 16-bit depth map takes 2 bytes and only one
// deeper than 32 needs the format to get its 4. Other formats beyond 32 bits give 0, meaning no
// vector fits.
int Frame::sampleWidth(std::uint8_t depth, std::uint8_t pixelFormat)
{
    if (depth <= 8 || pixelFormat == JPEG)
        return 1;
    if (depth <= 16)
        return 2;
    if (depth <= 32 || pixelFormat == DEPTH_MAP)
        return 4;
    return 0;
}

// Width of the first vector present, looking at the narrowest first; 0 means the table has no
// samples field. A vector that is present but empty still counts.
int Frame::vectorWidth(const fbs::Frame& table)
{
    if (table.data())
        return 1;
    if (table.data2())
        return 2;
    if (table.data4())
        return 4;
    return 0;
}

// A configuration of depth 12 with samples in data fails, as 1 is not 2. A table without a
// configuration passes, there being nothing to contradict.
bool Frame::pixelsMatchConfiguration(const fbs::Frame& table)
{
    const auto* configuration = table.configuration();
    if (!configuration)
        return true;
    return vectorWidth(table) == sampleWidth(configuration->pixel_depth(), static_cast<std::uint8_t>(configuration->format()));
}

// Takes over the metadata only, not the samples. Groups missing from the table are reset, so a
// reused frame keeps nothing from its previous content.
bool Frame::read(const fbs::Frame* table)
{
    if (!table)
        return false;
    if (const auto* uid = table->uid()) {
        frameUid = uid->frame_uid();
        cameraUid = uid->camera_uid();
        deviceUid = uid->device_uid();
    } else {
        // Without the uid struct only the camera can be identified, through the one-byte field.
        frameUid = 0;
        cameraUid = table->id_deprecated();
        deviceUid = 0;
    }
    timestamp = table->timestamp();
    // A zero stamp counts as not sent and takes the main timestamp: with timestamp 500 and
    // device_timestamp 0, deviceTimestamp becomes 500.
    deviceTimestamp = table->device_timestamp() ? table->device_timestamp() : timestamp;
    hostTimestamp = table->host_timestamp() ? table->host_timestamp() : timestamp;

    if (const auto* configuration = table->configuration()) {
        hasConfiguration = true;
        const auto* resolution = configuration->resolution();
        width = resolution ? resolution->width() : 0;
        height = resolution ? resolution->height() : 0;
        pixelDepth = configuration->pixel_depth();
        format = static_cast<std::uint8_t>(configuration->format());
        type = static_cast<std::uint8_t>(configuration->type());
    } else {
        resetConfiguration();
    }
    // These calls are made even when the sub-table is null, because that is what clears the group
    // and its flag.
    read(table->intrinsic_parameters());
    read(table->extrinsic_parameters());
    read(table->agc_calibration());
    return true;
}

// Fills in from the camera only what the frame does not have yet, so the frame's own values win.
// It has to run after read on the frame table, which would otherwise reset the groups filled here.
bool Frame::read(const fbs::Camera* camera)
{
    if (!camera)
        return false;
    if (!hasConfiguration) {
        hasConfiguration = true;
        // Without a resolution the present width and height stay.
        if (const auto* resolution = camera->resolution()) {
            width = resolution->width();
            height = resolution->height();
        }
        format = static_cast<std::uint8_t>(camera->format());
        type = static_cast<std::uint8_t>(camera->type());
        pixelDepth = camera->pixel_depth();
    }
    if (!hasExtrinsic)
        read(camera->extrinsic_parameters());
    if (!hasIntrinsic)
        read(camera->intrinsic_parameters());
    // Each level is optional, and testing them all keeps a null from reaching read.
    if (!hasAgc && camera->calibration() && camera->calibration()->agc())
        read(camera->calibration()->agc());
    return true;
}

bool Frame::read(const fbs::IntrinsicParameters* table)
{
    // A null table is not a no-op: it wipes the group, and false tells the caller that nothing was
    // read.
    if (!table) {
        resetIntrinsic();
        return false;
    }
    hasIntrinsic = true;
    // An absent struct is replaced by a default one, whose members are zero, so each field below
    // is assigned on every read.
    const fbs::IntrinsicDistortion distortion = table->distortion() ? *table->distortion() : fbs::IntrinsicDistortion {};
    k1 = distortion.k1();
    k2 = distortion.k2();
    p1 = distortion.p1();
    p2 = distortion.p2();
    k3 = distortion.k3();
    const fbs::CameraIntrinsicDistortionExtra extra = table->distortion_extra() ? *table->distortion_extra() : fbs::CameraIntrinsicDistortionExtra {};
    k4 = extra.k4();
    k5 = extra.k5();
    k6 = extra.k6();
    s1 = extra.s1();
    s2 = extra.s2();
    s3 = extra.s3();
    s4 = extra.s4();
    tauX = extra.tau_x();
    tauY = extra.tau_y();
    const fbs::IntrinsicCameraInfo info = table->info() ? *table->info() : fbs::IntrinsicCameraInfo {};
    focalX = info.focal_x();
    focalY = info.focal_y();
    centerX = info.center_x();
    centerY = info.center_y();
    rmsError = table->rms_error();
    meanError = table->mean_error();
    undistortAlpha = table->undistort_alpha();
    const fbs::Resolution resolution = table->resolution() ? *table->resolution() : fbs::Resolution {};
    calibrationWidth = resolution.width();
    calibrationHeight = resolution.height();
    return true;
}

bool Frame::read(const fbs::ExtrinsicParameters* table)
{
    // Same contract as for the intrinsic group: null clears the pose and lowers the flag.
    if (!table) {
        resetExtrinsic();
        return false;
    }
    hasExtrinsic = true;
    const fbs::Vector3 translation = table->translation() ? *table->translation() : fbs::Vector3 {};
    const fbs::Vector3 rotation = table->rotation() ? *table->rotation() : fbs::Vector3 {};
    positionX = translation.x();
    positionY = translation.y();
    positionZ = translation.z();
    rotationX = rotation.x();
    rotationY = rotation.y();
    rotationZ = rotation.z();
    return true;
}

bool Frame::read(const fbs::CameraAgcCalibration* table)
{
    if (!table) {
        resetAgc();
        return false;
    }
    hasAgc = true;
    agcLowerBound = table->lower_bound();
    agcUpperBound = table->upper_bound();
    agcRenderUpperBound = table->render_upper_bound();
    return true;
}

// Builds the sub-tables first and the frame table last, since FlatBuffers allows one open table at
// a time. Structs such as the resolution are copied in by value and need no offset.
flatbuffers::Offset<fbs::Frame> Frame::write(flatbuffers::FlatBufferBuilder& builder) const
{
    const fbs::Resolution resolution(width, height);
    const auto configuration = fbs::CreateFrameConfiguration(builder, &resolution, static_cast<fbs::Type>(type),
        static_cast<fbs::Format>(format), pixelDepth);

    const fbs::IntrinsicCameraInfo info(focalX, focalY, centerX, centerY);
    const fbs::IntrinsicDistortion distortion(k1, k2, p1, p2, k3);
    const fbs::CameraIntrinsicDistortionExtra extra(k4, k5, k6, s1, s2, s3, s4, tauX, tauY);
    const fbs::Resolution calibration(calibrationWidth, calibrationHeight);
    // Written whatever the has flags say, as are the configuration, extrinsic and AGC tables, so a
    // reader finds these groups present.
    fbs::IntrinsicParametersBuilder intrinsicBuilder(builder);
    intrinsicBuilder.add_info(&info);
    intrinsicBuilder.add_distortion(&distortion);
    intrinsicBuilder.add_rms_error(rmsError);
    intrinsicBuilder.add_mean_error(meanError);
    intrinsicBuilder.add_distortion_extra(&extra);
    intrinsicBuilder.add_undistort_alpha(undistortAlpha);
    intrinsicBuilder.add_resolution(&calibration);
    const auto intrinsic = intrinsicBuilder.Finish();

    const fbs::Vector3 translation(positionX, positionY, positionZ);
    const fbs::Vector3 rotation(rotationX, rotationY, rotationZ);
    const auto extrinsic = fbs::CreateExtrinsicParameters(builder, &translation, &rotation);

    fbs::CameraAgcCalibrationBuilder agcBuilder(builder);
    agcBuilder.add_lower_bound(agcLowerBound);
    agcBuilder.add_upper_bound(agcUpperBound);
    agcBuilder.add_render_upper_bound(agcRenderUpperBound);
    const auto agc = agcBuilder.Finish();

    // A received frame holds only the view its samples arrived in; that one is written when the
    // configuration names a width it does not hold.
    int widthInBytes = sampleWidth(pixelDepth, format);
    const bool viewSet[] = {buffer() != nullptr, buffer2() != nullptr, buffer4() != nullptr};
    // Maps widths 1, 2 and 4 to the slots 0, 1 and 2 of viewSet.
    const auto viewOf = [](int bytes) { return bytes == 1 ? 0 : bytes == 2 ? 1 : 2; };
    // Depth 12 asks for width 2; if only the 4-byte view is set, the loop changes the width to 4.
    // With several views set the widest wins, being tried last. An empty frame keeps the
    // configured width and gets an empty vector of that type.
    if (widthInBytes != 0 && !viewSet[viewOf(widthInBytes)] && length() > 0) {
        for (const int candidate : {1, 2, 4}) {
            if (viewSet[viewOf(candidate)])
                widthInBytes = candidate;
        }
    }
    // At most one of these offsets gets set. FlatBuffers skips a null offset, so the others stay
    // absent from the table, which is what vectorWidth relies on. At width 0 none is written, and
    // inflate refuses such a table.
    flatbuffers::Offset<flatbuffers::Vector<std::uint8_t>> data;
    flatbuffers::Offset<flatbuffers::Vector<std::uint16_t>> data2;
    flatbuffers::Offset<flatbuffers::Vector<std::uint32_t>> data4;
    if (widthInBytes == 1)
        data = writeSamples(builder, buffer(), length());
    else if (widthInBytes == 2)
        data2 = writeSamples(builder, buffer2(), length2());
    else if (widthInBytes == 4)
        data4 = writeSamples(builder, buffer4(), length4());

    // The struct holds the full uids, while id_deprecated keeps only the camera's low byte: 300 is
    // sent there as 44.
    const fbs::FrameUid uid(frameUid, cameraUid, deviceUid);
    fbs::FrameBuilder frame(builder);
    frame.add_id_deprecated(static_cast<std::uint8_t>(cameraUid & 0xFF));
    frame.add_device_timestamp(deviceTimestamp);
    frame.add_timestamp(timestamp);
    frame.add_host_timestamp(hostTimestamp);
    frame.add_data(data);
    frame.add_data2(data2);
    frame.add_data4(data4);
    frame.add_configuration(configuration);
    frame.add_intrinsic_parameters(intrinsic);
    frame.add_extrinsic_parameters(extrinsic);
    frame.add_agc_calibration(agc);
    frame.add_uid(&uid);
    return frame.Finish();
}

// Copies metadata field by field and leaves the target's samples alone. A field added to Frame
// reaches the target only if it is assigned here too.
void Frame::copyConfiguration(Frame& target) const
{
    target.frameUid = frameUid;
    target.cameraUid = cameraUid;
    target.deviceUid = deviceUid;
    target.timestamp = timestamp;
    target.deviceTimestamp = deviceTimestamp;
    target.hostTimestamp = hostTimestamp;
    // The flags travel with their values, because read(camera) on the target decides by them what
    // to fill.
    target.hasConfiguration = hasConfiguration;
    target.hasIntrinsic = hasIntrinsic;
    target.hasExtrinsic = hasExtrinsic;
    target.hasAgc = hasAgc;
    target.width = width;
    target.height = height;
    target.type = type;
    target.format = format;
    target.pixelDepth = pixelDepth;
    target.positionX = positionX;
    target.positionY = positionY;
    target.positionZ = positionZ;
    target.rotationX = rotationX;
    target.rotationY = rotationY;
    target.rotationZ = rotationZ;
    target.k1 = k1;
    target.k2 = k2;
    target.p1 = p1;
    target.p2 = p2;
    target.k3 = k3;
    target.k4 = k4;
    target.k5 = k5;
    target.k6 = k6;
    target.s1 = s1;
    target.s2 = s2;
    target.s3 = s3;
    target.s4 = s4;
    target.tauX = tauX;
    target.tauY = tauY;
    target.undistortAlpha = undistortAlpha;
    target.focalX = focalX;
    target.focalY = focalY;
    target.centerX = centerX;
    target.centerY = centerY;
    target.rmsError = rmsError;
    target.meanError = meanError;
    target.calibrationWidth = calibrationWidth;
    target.calibrationHeight = calibrationHeight;
    target.agcLowerBound = agcLowerBound;
    target.agcUpperBound = agcUpperBound;
    target.agcRenderUpperBound = agcRenderUpperBound;
}

void Frame::resetMeta()
{
    frameUid = cameraUid = deviceUid = 0;
    timestamp = deviceTimestamp = hostTimestamp = 0;
}

// Lowering the flag lets a later read(camera) supply the configuration.
void Frame::resetConfiguration()
{
    hasConfiguration = false;
    width = height = 0;
    pixelDepth = 0;
    format = static_cast<std::uint8_t>(fbs::Format::Unknown);
    type = static_cast<std::uint8_t>(fbs::Type::Unknown);
}

void Frame::resetExtrinsicPosition() { positionX = positionY = positionZ = 0; }

void Frame::resetExtrinsicRotation() { rotationX = rotationY = rotationZ = 0; }

// The two partial resets leave hasExtrinsic alone; only this one marks the group as missing.
void Frame::resetExtrinsic()
{
    hasExtrinsic = false;
    resetExtrinsicPosition();
    resetExtrinsicRotation();
}

void Frame::resetIntrinsicDistortion()
{
    k1 = k2 = p1 = p2 = k3 = 0;
    k4 = k5 = k6 = s1 = s2 = s3 = s4 = tauX = tauY = 0;
    undistortAlpha = 0;
}

void Frame::resetIntrinsicCameraInfo() { focalX = focalY = centerX = centerY = 0; }

void Frame::resetIntrinsicError() { rmsError = meanError = 0; }

void Frame::resetIntrinsic()
{
    hasIntrinsic = false;
    resetIntrinsicDistortion();
    resetIntrinsicCameraInfo();
    resetIntrinsicError();
    // The calibration size belongs to none of the partial resets, so it is cleared here.
    calibrationWidth = calibrationHeight = 0;
}

void Frame::resetAgc()
{
    hasAgc = false;
    agcLowerBound = 0;
    agcUpperBound = 0;
    // Unlike the bounds, this one goes back to true.
    agcRenderUpperBound = true;
}

// Clears the metadata groups and their flags; the samples are not touched.
void Frame::resetAll()
{
    resetMeta();
    resetConfiguration();
    resetIntrinsic();
    resetExtrinsic();
    resetAgc();
}

SharedFrame Frame::inflate(const fbs::Frame* table, SharedPacket packet, const Factory& factory)
{
    // Ruling out width 0 here also guarantees that data4 is there when the last branch below is
    // reached.
    if (!table || vectorWidth(*table) == 0 || !pixelsMatchConfiguration(*table))
        return nullptr;
    if (packet) {
        // The frame takes over this share of the packet, whose bytes its samples point into. No
        // copy is made, so neither the factory nor the length limit applies.
        auto frame = std::make_shared<RawFbFrame>(std::move(packet));
        return frame->read(table) ? frame : nullptr;
    }
    if (!factory)
        return nullptr;
    // Counted in bytes and in 64 bits: 1073741824 samples of 4 bytes make 4294967296, which would
    // wrap to 0 in 32 bits and slip past the limit.
    std::uint64_t length = 0;
    if (table->data())
        length = table->data()->size();
    else if (table->data2())
        length = 2ull * table->data2()->size();
    else
        length = 4ull * table->data4()->size();
    // Has to precede the narrowing cast below. An empty vector is refused on this path only.
    if (length == 0 || length > MAX_COPY_LENGTH)
        return nullptr;
    // The factory may return null, and a frame whose read fails is dropped.
    auto frame = factory(static_cast<std::uint32_t>(length));
    if (!frame || !frame->read(table))
        return nullptr;
    return frame;
}

} // namespace lumivex::net
