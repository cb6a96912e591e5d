#include "engines/recording/SessionRecords.h"

#include "model/show/ImuBeacon.h"
#include "model/show/Show.h"
#include "model/show/Uwb.h"
#include "model/show/UwbTag.h"

namespace tesmir {

namespace v1 = bapi::lumivexio::v1;

namespace {

std::unique_ptr<v1::Vector3> vector3(const QVector3D& v) { return std::make_unique<v1::Vector3>(v.x(), v.y(), v.z()); }

std::uint32_t updateIntervalMs(double rate) { return rate > 0 ? static_cast<std::uint32_t>(1000.0 / rate) : 0; }

} // namespace

void write(const UwbTag* tag, v1::UwbTagMeasureT& measure, std::uint64_t ms)
{
    if (!tag)
        return;
    measure.uid = tag->uid();
    measure.position.reset();
    measure.position_std.reset();
    if (tag->connected()) {
        measure.position = vector3(tag->position());
        measure.position_std = vector3(tag->standardDeviation());
    }
    measure.timestamp = ms;
    measure.eliko = std::make_unique<v1::UwbTagMeasureElikoT>();
    measure.eliko->information = tag->information().toStdString();
    measure.eliko->anchor_ip_address = tag->elikoAnchorIpAddress().toStdString();
}

v1::UwbTagMetaT tagMeta(const UwbTag& tag, const Uwb& uwb, const Show* show, std::uint64_t knownMs)
{
    const Show defaults;
    const Show& settings = show ? *show : defaults;
    v1::UwbTagMetaT meta;
    meta.uid = tag.uid();
    meta.name = tag.name().toStdString();
    meta.serial = tag.serial().toStdString();
    meta.system_id = uwb.uid();
    meta.eliko = std::make_unique<v1::UwbTagMetaElikoT>();
    meta.eliko->positioning_mode = v1::UwbTagMetaElikoPositioningMode::Mode2D;
    meta.eliko->fixed_height = 0;
    meta.eliko->distance_filter_length = static_cast<std::uint32_t>(settings.elikoFilterDistanceLength());
    meta.eliko->first_coordinate_filter_length = static_cast<std::uint32_t>(settings.elikoFilterFirstCoordinate());
    meta.eliko->second_coordinate_filter_length = static_cast<std::uint32_t>(settings.elikoFilterSecondCoordinate());
    meta.eliko->update_interval_high = meta.eliko->update_interval_low = updateIntervalMs(settings.elikoUpdateRate());
    if (tag.measureReceivedOnce()) {
        meta.known_measure = std::make_unique<v1::UwbTagMeasureT>();
        write(&tag, *meta.known_measure, knownMs);
    }
    return meta;
}

v1::ImuBeaconT beaconRecord(const ImuBeacon& beacon, std::uint64_t ms)
{
    v1::ImuBeaconT record;
    record.uid = beacon.uid();
    record.name = beacon.name().toStdString();
    record.mac_address = beacon.identifier();
    record.accelerometer = vector3(beacon.accelerometer());
    record.gravity = vector3(beacon.gravity());
    record.gyroscope = vector3(beacon.gyroscope());
    record.linear_acceleration = vector3(beacon.linearAcceleration());
    record.rotation_vector = vector3(beacon.rotationVector());
    record.timestamp = ms;
    return record;
}

v1::DebugReportT debugReportRecord(const QString& report, std::uint64_t ms)
{
    v1::DebugReportT record;
    record.timestamp = ms;
    record.type = "eliko-report";
    const QByteArray payload = report.toUtf8();
    record.payload.assign(payload.begin(), payload.end());
    return record;
}

} // namespace tesmir
