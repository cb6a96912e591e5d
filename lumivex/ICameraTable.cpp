// The "TCAM" table of a camera: writing by attribute group, reading in four modes.
#include "lumivex/ICamera.h"

#include "lumivex/DistortionReading.h"
#include "lumivex/Logger.h"

#include "common/PositiveZero.h"
#include "common/qt/FbsText.h"


#include <algorithm>

namespace lumivex {

namespace {

// Every floating-point value is read through common::positiveZero: a stored negative zero reads as zero.
using common::positiveZero;
using Builder = flatbuffers::FlatBufferBuilder;
template <class T>
using Offset = flatbuffers::Offset<T>;

// Enumerations: the camera keeps the schema value plus one (0 Unknown) for the `count` values
// the schema names from 0.
template <class E>
E toTable(int value, int count, E other)
{
    // With a count of 3, value 3 becomes schema value 2, while 0, 4 and negative numbers become
    // `other`. The range test comes before the cast, so no number the schema doesn't name reaches
    // the table.
    return value >= 1 && value <= count ? static_cast<E>(value - 1) : other;
}

// The way back from toTable: with a count of 3, schema value 2 gives 3, and a schema value of 3 or
// more gives 0, so a value beyond those counted here is read as Unknown.
template <class E>
int fromTable(E value, int count)
{
    const int raw = static_cast<int>(value);
    return raw < count ? raw + 1 : 0;
}

// Each count bounds both directions for its enumeration. When the schema gains a value, the count
// has to follow, or the new value is read as 0 and written as the fallback.
constexpr int DRIVER_COUNT = 8;
constexpr int TYPE_COUNT = 3;
constexpr int FORMAT_COUNT = 4;
constexpr int ROLE_COUNT = 3;
constexpr int SHUTTER_COUNT = 4;

// Empty text yields a null offset, which FlatBuffers leaves out of the table. Such fields must be
// read through optionalText, which turns the absence back into empty text; a reader that skipped
// null would keep the old text instead.
Offset<flatbuffers::String> optionalString(Builder& builder, const QString& text)
{
    return text.isEmpty() ? Offset<flatbuffers::String>() : builder.CreateString(text.toStdString());
}

// Empty text still goes out as a present string of length zero. The reader skips these fields when
// they are absent, so clearing an address or a model name takes effect only because the field is
// there.
Offset<flatbuffers::String> string(Builder& builder, const QString& text)
{
    return builder.CreateString(text.toStdString());
}

// The text of a field `optionalString` writes: an absent one was empty.
QString optionalText(const flatbuffers::String* text) { return text ? common::qt::textOf(*text) : QString(); }

fbs::Vector3d vector3d(const std::array<double, 3>& v) { return {v[0], v[1], v[2]}; }
fbs::Vector2d vector2d(const std::array<double, 2>& v) { return {v[0], v[1]}; }
// Narrowing to single precision drops digits: 0.1 comes back as about 0.100000001. These copies
// accompany the double fields, which `pick` prefers on reading.
fbs::Vector3f vector3f(const std::array<double, 3>& v)
{
    return {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2])};
}
fbs::Vector2f vector2f(const std::array<double, 2>& v) { return {static_cast<float>(v[0]), static_cast<float>(v[1])}; }

// The double field, else its single-precision copy widened; null when both are absent.
template <class Full, class Single, std::size_t N>
bool pick(const Full* full, const Single* single, std::array<double, N>& out)
{
    // Generic because the two sources have different struct types. The `if constexpr` keeps v.z()
    // from being compiled for two-component structs, which have no such member.
    const auto copy = [&out](const auto& v) {
        out[0] = positiveZero(double(v.x()));
        out[1] = positiveZero(double(v.y()));
        if constexpr (N == 3)
            out[2] = positiveZero(double(v.z()));
    };
    // The double field wins when both are present, since the single-precision one holds the same
    // value rounded.
    if (full)
        copy(*full);
    else if (single)
        copy(*single);
    // On false, `out` still holds what it held before. Callers reuse one array for several fields,
    // so they must test the result, or a missing rotation would take the position just read.
    return full || single;
}

// An 8-bit camera id: ids outside 0..255 would name another camera once cut, so they go out as 0.
std::uint8_t cameraIdByte(const ICamera& camera, const char* what, int id)
{
    // Without this test the cast would keep the low eight bits: 257 would go out as 1 and -1 as
    // 255.
    if (id >= 0 && id <= 255)
        return static_cast<std::uint8_t>(id);
    Logger::CAMERA_CAMERA->warn("[{}] {} {} is outside 0..255, written as 0", static_cast<const void*>(&camera), what, id);
    return 0;
}

// The four floats are told apart by position alone: limits first, then the requested value, then
// the measured one. A swapped pair would still compile.
Offset<fbs::CameraAbstractControl> control(Builder& builder, bool available, float min, float max, float value,
    float feedback)
{
    return fbs::CreateCameraAbstractControl(builder, available, min, max, value, feedback);
}

} // namespace

// Builds a sub-table for each group asked for, then the root that refers to them. A group not
// asked for keeps a null offset and is left out, and flatbuffersReadTable leaves the properties of
// an absent group alone. The unnamed flags parameter has no effect here. The buffer itself isn't
// finished; the caller gets the root's offset.
flatbuffers::uoffset_t ICamera::flatbuffersWrite(Builder& builder, const netrep::Flags& attributes, const netrep::Flags&) const
{
    // Bit n stands for group n: attributes of binary 101 ask for groups 0 and 2.
    const auto asked = [&attributes](std::uint8_t group) { return (attributes >> group) & 1u; };

    Offset<fbs::CameraStatus> status;
    if (asked(STATUS_GROUP))
        status = fbs::CreateCameraStatus(builder, _isConnected, _lostFrames, _bandwidth, _temperatureAvailable, _temperature);

    Offset<fbs::CameraConfiguration> configuration;
    if (asked(CONFIGURATION_GROUP)) {
        // FlatBuffers can't create a string while a table is open, so all three strings come
        // before the table builder. Moving one below it would trip the library's nesting
        // assertion.
        const auto name = optionalString(builder, _name);
        const auto comPort = optionalString(builder, _comPortName);
        const auto serial = optionalString(builder, _driverCameraSerial);
        fbs::CameraConfigurationBuilder table(builder);
        table.add_name(name);
        // Unlike the other enumerations, whose fallback is Unknown, a driver of 0 or above the
        // count goes out as Streamed.
        table.add_driver(toTable(_driver, DRIVER_COUNT, fbs::CameraDriver::Streamed));
        table.add_stereoCameraId(cameraIdByte(*this, "stereoCameraId", _stereoCameraId));
        table.add_role(toTable(_cameraRole, ROLE_COUNT, fbs::CameraRole::Unknown));
        table.add_masterCameraId(cameraIdByte(*this, "masterCameraId", _masterCameraId));
        table.add_useDeviceTime(_useDeviceTime);
        // The reader casts back to int, so a uid of -1 travels as 4294967295 and returns as -1.
        table.add_driverCameraUid(static_cast<std::uint32_t>(_driverCameraUid));
        table.add_comPortName(comPort);
        table.add_driverCameraSerial(serial);
        configuration = table.Finish();
    }

    Offset<fbs::CameraDescription> description;
    if (asked(DESCRIPTION_GROUP)) {
        const auto model = string(builder, _modelName);
        const auto sensor = string(builder, _sensor);
        const auto manufacturer = string(builder, _manufacturer);
        const auto version = string(builder, _softwareVersion);
        const auto date = string(builder, _softwareDate);
        // The only text of this group left out when empty; the reader matches it by using
        // optionalText for the serial number and skipping the other texts when they are absent.
        const auto serial = optionalString(builder, _serialNumber);
        fbs::CameraDescriptionBuilder table(builder);
        table.add_driverAvailable(_driverAvailable);
        table.add_modelName(model);
        table.add_sensor(sensor);
        table.add_manufacturer(manufacturer);
        table.add_softwareVersion(version);
        table.add_softwareDate(date);
        table.add_width(static_cast<std::uint32_t>(_width));
        table.add_height(static_cast<std::uint32_t>(_height));
        table.add_type(toTable(_type, TYPE_COUNT, fbs::CameraType::Unknown));
        table.add_format(toTable(_format, FORMAT_COUNT, fbs::CameraFormat::Unknown));
        table.add_pixelDepth(static_cast<std::uint8_t>(_pixelDepth));
        table.add_serialNumber(serial);
        description = table.Finish();
    }

    Offset<fbs::CameraUpdate> update;
    if (asked(UPDATE_GROUP))
        update = fbs::CreateCameraUpdate(builder, _isUpdating, _updateProgressTime, _updateRequiredTime);

    Offset<fbs::CameraControl> controls;
    if (asked(CONTROL_GROUP)) {
        const auto clock = control(builder, _clockAvailable, _minClock, _maxClock, _clock, _measuredClock);
        const auto fps = control(builder, _fpsAvailable, _minFps, _maxFps, _fps, _measuredFps);
        const auto exposure = control(builder, _exposureAvailable, _minExposure, _maxExposure, _exposure, _measuredExposure);
        // All three offsets have the same type, so the compiler can't catch a wrong order: clock,
        // then fps, then exposure.
        controls = fbs::CreateCameraControl(builder, clock, fps, exposure);
    }

    Offset<fbs::CameraNetwork> network;
    if (asked(NETWORK_GROUP)) {
        const auto address = string(builder, _address);
        const auto persistentIp = string(builder, _persistentIp);
        const auto mac = string(builder, _mac);
        network = fbs::CreateCameraNetwork(builder, address, _port, _packetIntervalAvailable, _packetInterval,
            _imageDelayAvailable, _imageDelay, _oldestFrameAvailable, _oldestFrame, persistentIp, mac, _timestampCorrection);
    }

    Offset<fbs::CameraIO> io;
    if (asked(IO_GROUP))
        io = fbs::CreateCameraIO(builder, _globalShutterAvailable, _rollingShutterAvailable,
            toTable(_shutterMode, SHUTTER_COUNT, fbs::CameraShutterMode::Unknown), _externalTriggerAvailable,
            _externalTrigger, _flashOutputAvailable, _flashOutput);

    Offset<fbs::CameraAesRoi> aesRoi;
    if (asked(AES_ROI_GROUP)) {
        // A FlatBuffers struct is copied into the table during the Create call, so the address of
        // a local is enough. The same holds for the vectors of the intrinsic and extrinsic groups.
        const fbs::Rectanglef region(_aesRoiX, _aesRoiY, _aesRoiWidth, _aesRoiHeight);
        aesRoi = fbs::CreateCameraAesRoi(builder, _aesRoiAvailable, &region);
    }

    Offset<fbs::CameraGain> gain;
    if (asked(GAIN_GROUP))
        gain = fbs::CreateCameraGain(builder, _gainBoostAvailable, _masterGainAvailable, _redGainAvailable,
            _greenGainAvailable, _blueGainAvailable, _gainBoost, _masterGain, _redGain, _greenGain, _blueGain);

    Offset<fbs::CameraGamma> gamma;
    if (asked(GAMMA_GROUP))
        gamma = fbs::CreateCameraGamma(builder, _hardwareGammaAvailable, _hardwareGamma);

    Offset<fbs::CameraAgc> agc;
    // The table stores the opposite sense: a static AGC goes out as dynamic false, and the reader
    // negates it again. Change one side only together with the other.
    if (asked(AGC_GROUP))
        agc = fbs::CreateCameraAgc(builder, !_agcStatic, _agcLowerBound, _agcUpperBound, _agcRenderUpperBound, _agcWindow);

    Offset<fbs::CameraCalibration> calibration;
    if (asked(CALIBRATION_GROUP))
        calibration = fbs::CreateCameraCalibration(builder, _linkedCalibration);

    Offset<fbs::CameraIntrinsicParameters> intrinsic;
    if (asked(INTRINSIC_GROUP)) {
        // Single-precision copies of the same four values that follow as doubles, for the fields
        // the reader falls back to. Both sets come from the same members and must stay in step.
        const auto position = vector3f(_intrinsicPosition);
        const auto rotation = vector3f(_intrinsicRotation);
        const auto focal = vector2f(_intrinsicOpticFocal);
        const auto center = vector2f(_intrinsicOpticCenter);
        // Arguments go by position, with K3 last and not beside K2. The remaining coefficients
        // travel in a second struct, which the reader handles separately.
        const fbs::CameraIntrinsicDistortion distortion(_intrinsicDistortionK1, _intrinsicDistortionK2,
            _intrinsicDistortionP1, _intrinsicDistortionP2, _intrinsicDistortionK3);
        const auto positionD = vector3d(_intrinsicPosition);
        const auto rotationD = vector3d(_intrinsicRotation);
        const auto focalD = vector2d(_intrinsicOpticFocal);
        const auto centerD = vector2d(_intrinsicOpticCenter);
        const fbs::CameraIntrinsicDistortionExtra extra(_intrinsicDistortionK4, _intrinsicDistortionK5,
            _intrinsicDistortionK6, _intrinsicDistortionS1, _intrinsicDistortionS2, _intrinsicDistortionS3,
            _intrinsicDistortionS4, _intrinsicDistortionTauX, _intrinsicDistortionTauY);
        // The image size that belongs to these intrinsics is kept apart from the camera's own
        // width and height; readIntrinsic uses the latter only when this field is absent.
        const fbs::Vector2d resolution(_intrinsicWidth, _intrinsicHeight);
        intrinsic = fbs::CreateCameraIntrinsicParameters(builder, &position, &rotation, &focal, &center, &distortion,
            _intrinsicRmsError, _intrinsicMeanError, &positionD, &rotationD, &focalD, &centerD, &extra,
            _intrinsicUndistortAlpha, &resolution);
    }

    Offset<fbs::CameraExtrinsicParameters> extrinsic;
    if (asked(EXTRINSIC_GROUP)) {
        const auto position = vector3f(_extrinsicPosition);
        const auto rotation = vector3f(_extrinsicRotation);
        const auto positionD = vector3d(_extrinsicPosition);
        const auto rotationD = vector3d(_extrinsicRotation);
        extrinsic = fbs::CreateCameraExtrinsicParameters(builder, &position, &rotation, &positionD, &rotationD);
    }

    Offset<fbs::CameraLogMode> logMode;
    if (asked(LOG_MODE_GROUP))
        logMode = fbs::CreateCameraLogMode(builder, _logModeAvailable, _logModeManual, _logModeValue, _logModeValueMin,
            _logModeValueMax, _logModeGain, _logModeGainMin, _logModeGainMax);

    Offset<fbs::CameraGrayImage> mask;
    // The size test compares real bytes with pixels. An 8-bit 640x480 image has 307200 of each and
    // passes; at 32 bits per pixel it has 1228800 bytes and is refused. So is an 8-bit width of
    // 642, because QImage pads each row to 644 bytes.
    if (asked(MASK_GROUP)) {
        // Only one byte per pixel without row padding can be stored as the grey bytes.
        if (_mask.sizeInBytes() == qsizetype(_mask.width()) * _mask.height()) {
            // A null image has 0 bytes and 0x0 pixels, so it passes the test and goes out as an
            // empty vector. That is how a removed mask is told apart from a mask not sent: the
            // reader clears its own on the first and does nothing on the second.
            const auto data = builder.CreateVector(_mask.constBits(), static_cast<std::size_t>(_mask.sizeInBytes()));
            mask = fbs::CreateCameraGrayImage(
                builder, data, static_cast<std::uint32_t>(_mask.width()), static_cast<std::uint32_t>(_mask.height()));
        } else {
            // The offset stays null, so the camera is still written, just without a mask, and a
            // reader keeps the one it has.
            Logger::CAMERA_CAMERA->warn("Fail to serialize non grayscale image for camera mask");
        }
    }

    // The root can be opened only now that every string, vector and sub-table is complete. Adding
    // a null offset writes nothing, so no test is needed for the groups left out.
    fbs::CameraBuilder root(builder);
    root.add_status(status);
    root.add_network(network);
    root.add_configuration(configuration);
    root.add_description(description);
    root.add_update(update);
    root.add_control(controls);
    root.add_io(io);
    root.add_aesRoi(aesRoi);
    root.add_gain(gain);
    root.add_gamma(gamma);
    root.add_agc(agc);
    root.add_calibration(calibration);
    root.add_intrinsicParameters(intrinsic);
    root.add_extrinsicParameters(extrinsic);
    // Added whatever groups were asked for. flatbuffersReadTable doesn't apply it.
    root.add_uid(uid());
    root.add_log_mode(logMode);
    root.add_mask(mask);
    return root.Finish().o;
}

// Applies the sub-tables that are present and lets the direction flags decide which side's values
// count. The result is true in every case and doesn't tell whether anything changed.
bool ICamera::flatbuffersReadTable(const fbs::Camera& table, const netrep::Flags& flags)
{
    // With APPLICATION_TO_DEVICE alone only applicationValues holds, with DEVICE_TO_APPLICATION
    // alone only deviceValues, and with neither or both of them the two hold together. So a
    // message from one side can't overwrite what the other side owns.
    const bool toDevice = flags & APPLICATION_TO_DEVICE;
    const bool toApplication = flags & DEVICE_TO_APPLICATION;
    // What the device owns and reports, and what the application owns.
    const bool deviceValues = !(toDevice && !toApplication);
    const bool applicationValues = !(toApplication && !toDevice);
    // Stricter than the two above: it needs both flags clear, so a table read with both set
    // updates device and application values but not the mask.
    const bool full = !toDevice && !toApplication;

    if (const auto* status = table.status(); status && deviceValues) {
        setConnected(status->isConnected());
        setBandwidth(status->bandwidth());
        setLostFrames(status->lostFrames());
        setTemperatureAvailable(status->temperatureAvailable());
        // Availability is set first because this test reads the member. With no temperature
        // available, the last known one stays instead of being replaced by the table's value.
        if (_temperatureAvailable)
            setTemperature(positiveZero(status->temperature()));
    }

    if (const auto* network = table.network(); network && deviceValues) {
        // An absent text here means "not sent" and keeps the current address, as for the
        // persistent IP and the MAC. The numbers and switches below have no such state and are
        // always set.
        if (network->address())
            setAddress(common::qt::textOf(*network->address()));
        setPort(network->port());
        setPacketIntervalAvailable(network->packetIntervalAvailable());
        setPacketInterval(network->packetInterval());
        setImageDelayAvailable(network->imageDelayAvailable());
        setImageDelay(network->imageDelay());
        setOldestFrameAvailable(network->oldestFrameAvailable());
        setOldestFrame(network->oldestFrame());
        if (network->persistentIp())
            setPersistentIp(common::qt::textOf(*network->persistentIp()));
        if (network->mac())
            setMac(common::qt::textOf(*network->mac()));
        setTimestampCorrection(network->timestampCorrection());
    }

    if (const auto* configuration = table.configuration(); configuration && deviceValues) {
        // Here absence means empty, because the writer drops empty text for this field: a missing
        // name clears the name.
        setName(optionalText(configuration->name()));
        setStereoCameraId(configuration->stereoCameraId());
        setDriverCameraUid(static_cast<int>(configuration->driverCameraUid()));
        setDriverCameraSerial(optionalText(configuration->driverCameraSerial()));
        setDriver(fromTable(configuration->driver(), DRIVER_COUNT));
        setCameraRole(fromTable(configuration->role(), ROLE_COUNT));
        setMasterCameraId(configuration->masterCameraId());
        setUseDeviceTime(configuration->useDeviceTime());
        setComPortName(optionalText(configuration->comPortName()));
    }

    if (const auto* description = table.description(); description && deviceValues) {
        setDriverAvailable(description->driverAvailable());
        // Pairs each text with its setter, so that one loop gives all five the same rule: absent
        // keeps the current value, present but empty clears it.
        const std::pair<const flatbuffers::String*, bool (ICamera::*)(const QString&)> texts[] = {
            {description->modelName(), &ICamera::setModelName},
            {description->sensor(), &ICamera::setSensor},
            {description->manufacturer(), &ICamera::setManufacturer},
            {description->softwareVersion(), &ICamera::setSoftwareVersion},
            {description->softwareDate(), &ICamera::setSoftwareDate},
        };
        for (const auto& [text, setter] : texts)
            if (text)
                (this->*setter)(common::qt::textOf(*text));
        // Outside the loop because an absent serial number has to clear the property, not keep it.
        setSerialNumber(optionalText(description->serialNumber()));
        setWidth(static_cast<int>(description->width()));
        setHeight(static_cast<int>(description->height()));
        setType(fromTable(description->type(), TYPE_COUNT));
        setFormat(fromTable(description->format(), FORMAT_COUNT));
        setPixelDepth(description->pixelDepth());
    }

    if (const auto* update = table.update(); update && deviceValues) {
        setUpdating(update->isUpdating());
        setUpdateProgressTime(update->progressTime());
        setUpdateRequiredTime(update->requiredTime());
    }

    if (const auto* controls = table.control(); controls && deviceValues) {
        using Setter = bool (ICamera::*)(const float&);
        using AvailableSetter = bool (ICamera::*)(const bool&);
        // Ties one control's sub-table to its setters, so that clock, exposure and fps go through
        // the same sequence of calls.
        struct Control {
            const fbs::CameraAbstractControl* table;
            AvailableSetter available;
            Setter max, min, value, measured;
        };
        // The setters are listed by position as availability, max, min, value, measured. The
        // limits come before the value in the loop, so the new range is already in place when the
        // value is set.
        const Control all[] = {
            {controls->clock(), &ICamera::setClockAvailable, &ICamera::setMaxClock, &ICamera::setMinClock,
                &ICamera::setClock, &ICamera::setMeasuredClock},
            {controls->exposure(), &ICamera::setExposureAvailable, &ICamera::setMaxExposure, &ICamera::setMinExposure,
                &ICamera::setExposure, &ICamera::setMeasuredExposure},
            {controls->fps(), &ICamera::setFpsAvailable, &ICamera::setMaxFps, &ICamera::setMinFps, &ICamera::setFps,
                &ICamera::setMeasuredFps},
        };
        for (const Control& c : all) {
            // Each control may be missing on its own; the others are still applied.
            if (!c.table)
                continue;
            (this->*c.available)(c.table->available());
            (this->*c.max)(positiveZero(c.table->max()));
            (this->*c.min)(positiveZero(c.table->min()));
            (this->*c.value)(positiveZero(c.table->value()));
            (this->*c.measured)(positiveZero(c.table->feedback()));
        }
    }

    if (const auto* io = table.io(); io && deviceValues) {
        setGlobalShutterAvailable(io->globalShutterAvailable());
        setRollingShutterAvailable(io->rollingShutterAvailable());
        setShutterMode(fromTable(io->shutterMode(), SHUTTER_COUNT));
        setExternalTriggerAvailable(io->externalTriggerAvailable());
        setExternalTrigger(io->externalTrigger());
        setFlashOutputAvailable(io->flashOutputAvailable());
        setFlashOutput(io->flashOutput());
    }

    // Ownership is split within this group: the device reports whether the region is available,
    // the application chooses the region. Gain, gamma and log mode are divided the same way.
    if (const auto* aesRoi = table.aesRoi()) {
        if (deviceValues)
            setAesRoiAvailable(aesRoi->available());
        if (const auto* region = aesRoi->config(); region && applicationValues) {
            setAesRoiX(positiveZero(region->x()));
            setAesRoiY(positiveZero(region->y()));
            setAesRoiWidth(positiveZero(region->width()));
            setAesRoiHeight(positiveZero(region->height()));
        }
    }

    if (const auto* gain = table.gain()) {
        if (deviceValues) {
            setGainBoostAvailable(gain->boostAvailable());
            setMasterGainAvailable(gain->masterAvailable());
            setRedGainAvailable(gain->redAvailable());
            setGreenGainAvailable(gain->greenAvailable());
            setBlueGainAvailable(gain->blueAvailable());
        }
        if (applicationValues) {
            setGainBoost(gain->boost());
            setMasterGain(positiveZero(gain->master()));
            setRedGain(positiveZero(gain->red()));
            setGreenGain(positiveZero(gain->green()));
            setBlueGain(positiveZero(gain->blue()));
        }
    }

    if (const auto* gamma = table.gamma()) {
        if (deviceValues)
            setHardwareGammaAvailable(gamma->available());
        if (applicationValues)
            setHardwareGamma(gamma->hardwareGamma());
    }

    if (const auto* agc = table.agc(); agc && applicationValues) {
        // Undoes the negation made on writing: dynamic true means not static.
        setAgcStatic(!agc->dynamic());
        setAgcUpperBound(positiveZero(agc->upperBound()));
        setAgcLowerBound(positiveZero(agc->lowerBound()));
        setAgcRenderUpperBound(agc->renderUpperBound());
        setAgcWindow(positiveZero(agc->window()));
    }

    // No direction test: the link is taken from a table going either way.
    if (const auto* calibration = table.calibration())
        setLinkedCalibration(calibration->linked());

    // Has to come after the description group, because readIntrinsic may fall back to the width
    // and height set there.
    if (const auto* intrinsic = table.intrinsicParameters(); intrinsic && deviceValues)
        readIntrinsic(*intrinsic);

    // The pose of the camera belongs to the application, whereas the intrinsics above belong to
    // the device. Each half is set only when one of its two fields is present.
    if (const auto* extrinsic = table.extrinsicParameters(); extrinsic && applicationValues) {
        std::array<double, 3> value{};
        if (pick(extrinsic->position(), extrinsic->position_deprecated(), value))
            setExtrinsicPositionInternal(value);
        if (pick(extrinsic->rotation(), extrinsic->rotation_deprecated(), value))
            setExtrinsicRotationInternal(value);
    }

    if (const auto* logMode = table.log_mode()) {
        if (applicationValues) {
            setLogModeManual(logMode->manual());
            setLogModeValue(logMode->value());
            setLogModeGain(logMode->gain());
        }
        if (deviceValues) {
            setLogModeAvailable(logMode->available());
            setLogModeValueMin(logMode->value_min());
            setLogModeValueMax(logMode->value_max());
            setLogModeGainMin(logMode->gain_min());
            setLogModeGainMax(logMode->gain_max());
        }
    }

    if (const auto* mask = table.mask(); mask && full)
        readMask(*mask);
    return true;
}

// Takes position, rotation, optic center and focal from the double fields or their
// single-precision copies, and keeps the current value where both are missing. The errors and the
// undistort alpha are set in any case.
void ICamera::readIntrinsic(const fbs::CameraIntrinsicParameters& intrinsic)
{
    std::array<double, 3> vector3{};
    if (pick(intrinsic.position(), intrinsic.position_deprecated(), vector3))
        setIntrinsicPositionInternal(vector3);
    if (pick(intrinsic.rotation(), intrinsic.rotation_deprecated(), vector3))
        setIntrinsicRotationInternal(vector3);
    std::array<double, 2> vector2{};
    if (pick(intrinsic.opticCenter(), intrinsic.opticCenter_deprecated(), vector2))
        setIntrinsicOpticCenterInternal(vector2);
    if (pick(intrinsic.opticFocal(), intrinsic.opticFocal_deprecated(), vector2))
        setIntrinsicOpticFocalInternal(vector2);
    // The two distortion structs are independent: a table with only the first one leads to no call
    // for the extra coefficients.
    if (const auto* d = intrinsic.distortion())
        readDistortion(*this, *d);
    if (const auto* e = intrinsic.distortion_extra())
        readDistortionExtra(*this, *e);
    setIntrinsicRmsError(positiveZero(intrinsic.rmsError()));
    setIntrinsicMeanError(positiveZero(intrinsic.meanError()));
    setIntrinsicUndistortAlpha(positiveZero(intrinsic.undistort_alpha()));
    if (const auto* resolution = intrinsic.resolution()) {
        setIntrinsicWidth(positiveZero(resolution->x()));
        setIntrinsicHeight(positiveZero(resolution->y()));
    } else {
        // Without a stored resolution, the intrinsics are taken to refer to the camera's full
        // image size.
        setIntrinsicWidth(_width);
        setIntrinsicHeight(_height);
    }
}

// The bytes must be exactly width times height; anything else keeps the mask we have.
void ICamera::readMask(const fbs::CameraGrayImage& mask)
{
    // A missing vector counts as zero bytes. It is then accepted only if width or height is zero
    // too, and applyMaskBytes returns before touching the null pointer.
    const std::uint64_t length = mask.data() ? mask.data()->size() : 0;
    if (!applyMaskBytes(mask.data() ? mask.data()->data() : nullptr, length, mask.width(), mask.height()))
        Logger::CAMERA_CAMERA->warn(
            "Fail to read corrupted mask with size {} and resolution {}x{}", length, mask.width(), mask.height());
}

// False means only that the length doesn't match, which the caller reports. An image that can't be
// created is logged here and returns true, so one failure doesn't give two warnings.
bool ICamera::applyMaskBytes(const std::uint8_t* bytes, std::uint64_t length, std::uint64_t width, std::uint64_t height)
{
    // The product is taken in 64 bits, where two 32-bit sizes can't overflow. In 32 bits,
    // 65536x65536 would wrap to 0 and match an empty vector.
    if (length != width * height)
        return false;
    // Either side being zero is enough to get here, and the mask is then removed.
    if (length == 0) {
        setMask(QImage());
        return true;
    }
    // A buffer holds less than 2 GiB, so both sides fit an int here.
    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_Grayscale8);
    // QImage gives a null image when it can't allocate the pixels; the current mask then stays.
    if (image.isNull()) {
        Logger::CAMERA_CAMERA->warn("Fail to read mask of resolution {}x{}", width, height);
        return true;
    }
    // Copied row by row because QImage aligns rows to four bytes. At width 5 the source rows start
    // at 0, 5 and 10 but the image rows at 0, 8 and 16, so a single copy would shift every row
    // after the first.
    for (std::uint64_t y = 0; y < height; ++y)
        std::copy_n(bytes + y * width, width, image.scanLine(static_cast<int>(y)));
    setMask(image);
    return true;
}

} // namespace lumivex
