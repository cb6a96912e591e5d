// The camera in the tracking-core tables and in the record tables. Both families share most
// field names, so the common steps are templates; the few fields that differ are named per family.
#include "lumivex/ICamera.h"

#include "lumivex/CameraTableValues.h"
#include "lumivex/DistortionReading.h"
#include "lumivex/FbsGeometry.h"
#include "lumivex/ForeignBuffer.h"
#include "lumivex/Logger.h"

#include "bapi/lumivexio/v1/Camera_generated.h"
#include "lumivex/net/fbs/Camera_generated.h"

#include "common/PositiveZero.h"

#include <memory>

namespace lumivex {

namespace rec = bapi::lumivexio::v1;
// Every floating-point value is read through common::positiveZero, as our own tables are: a
// negative zero from the device or a record reads as zero.
using common::positiveZero;

namespace {

// A struct of a table's object form, replaced by a newly allocated one: one allocation each,
// since the video providers write the intrinsics once per displayed frame.
template <class Struct, class... Values>
void assignStruct(std::shared_ptr<Struct>& pointer, Values... values)
{
    pointer = std::make_shared<Struct>(values...);
}

// The overload is chosen by the pointer type of the table's field, so callers need not know
// whether it is shared or unique. Values reach the struct's constructor by position in both.
template <class Struct, class... Values>
void assignStruct(std::unique_ptr<Struct>& pointer, Values... values)
{
    pointer = std::make_unique<Struct>(values...);
}

// Starts a nested table from its defaults, so nothing of an earlier write stays in it. The
// reference is valid until the pointer is next replaced.
template <class Pointer>
typename Pointer::element_type& freshTable(Pointer& pointer)
{
    using Table = typename Pointer::element_type;
    pointer.reset(new Table());
    return *pointer;
}

std::string utf8(const QString& text)
{
    return text.toStdString();
}

// The stored size is passed along, so the text does not end at an embedded zero byte. An absent
// string gives a null QString, which makes readForeignCamera clear the property instead of keeping
// it.
QString fromTable(const flatbuffers::String* text)
{
    return text ? QString::fromUtf8(text->c_str(), static_cast<int>(text->size())) : QString();
}

// These overloads let readForeignCamera stay one template. They must stand above it:
// argument-dependent lookup searches the tables' namespaces, not this one, so an overload declared
// later would not be found.
const net::fbs::Vector3* intrinsicPositionOf(const net::fbs::Camera& table) { return table.intrinsic_position(); }
const rec::Vector3* intrinsicPositionOf(const rec::Camera& table) { return table.intrinsic_translation(); }
std::uint8_t pixelDepthOf(const net::fbs::Camera& table) { return table.pixel_depth(); }
std::uint8_t pixelDepthOf(const rec::Camera& table) { return table.pixel_depth_deprecated(); }
bool useDeviceTimeOf(const net::fbs::Camera& table) { return table.use_device_timestamp(); }
// Retired in records: a recorded camera never uses the device's clock.
bool useDeviceTimeOf(const rec::Camera&) { return false; }

} // namespace

// Writing

template <class Table>
void ICamera::writeForeignCamera(Table& table) const
{
    // Uids are narrowed to one byte: 0 to 255 are written unchanged, while 256 would become 0.
    table.uid = static_cast<std::uint8_t>(uid());
    table.stereo_uid = static_cast<std::uint8_t>(stereoCameraId());
    table.name = utf8(name());
    table.model = utf8(modelName());
    table.sensor = utf8(sensor());
    table.manufacturer = utf8(manufacturer());
    assignStruct(table.resolution, countToTable(width()), countToTable(height()));
    // The helpers give one number for both families and decltype turns it into the family's own
    // enum. Both schemas therefore have to number types, formats and roles alike, as the reading
    // side also assumes.
    table.type = static_cast<decltype(table.type)>(cameraTypeToTable(type()));
    table.format = static_cast<decltype(table.format)>(cameraFormatToTable(format()));
    table.role = static_cast<decltype(table.role)>(cameraRoleToTable(cameraRole()));
    const auto& rotation = intrinsicRotationInternal();
    assignStruct(table.intrinsic_rotation, rotation[0], rotation[1], rotation[2]);
    table.master_camera_uid = static_cast<std::uint32_t>(masterCameraId());
    // The nested type selects the write overload, which is how the shared template reaches the
    // steps that differ per family. The three sub-tables are created on each write, even when the
    // camera holds only default values.
    write(freshTable(table.intrinsic_parameters));
    write(freshTable(table.extrinsic_parameters));
    write(freshTable(table.calibration));
}

template <class Table>
void ICamera::writeForeignIntrinsic(Table& table) const
{
    const auto& focal = intrinsicOpticFocalInternal();
    const auto& center = intrinsicOpticCenterInternal();
    // The constructor takes bare numbers, focal x and y before center x and y. A swapped pair
    // would still compile, and the reader, which goes by field name, would take it as given.
    assignStruct(table.info, focal[0], focal[1], center[0], center[1]);
    // K3 follows the two P terms, the order OpenCV also uses for its coefficients, so the
    // arguments cannot be sorted by name.
    assignStruct(table.distortion, intrinsicDistortionK1(), intrinsicDistortionK2(), intrinsicDistortionP1(),
        intrinsicDistortionP2(), intrinsicDistortionK3());
    table.rms_error = intrinsicRmsError();
    table.mean_error = intrinsicMeanError();
    assignStruct(table.distortion_extra, intrinsicDistortionK4(), intrinsicDistortionK5(), intrinsicDistortionK6(),
        intrinsicDistortionS1(), intrinsicDistortionS2(), intrinsicDistortionS3(), intrinsicDistortionS4(),
        intrinsicDistortionTauX(), intrinsicDistortionTauY());
    // The resolution is left to the callers: the tracking-core overload converts it with
    // sizeToTable, the record overload passes it on directly.
    table.undistort_alpha = intrinsicUndistortAlpha();
}

template <class Table>
void ICamera::writeForeignCalibration(Table& table) const
{
    table.uid = static_cast<std::uint8_t>(uid());
    auto& agc = freshTable(table.agc);
    agc.lower_bound = agcLowerBound();
    agc.upper_bound = agcUpperBound();
    agc.render_upper_bound = agcRenderUpperBound();
    agc.median_window = agcWindow();
    // Zero stands for the static algorithm. The reader treats each other number as not static, so
    // a table read with 2 is written back with 1.
    agc.algorithm = static_cast<decltype(agc.algorithm)>(agcStatic() ? 0 : 1);
}

void ICamera::write(net::fbs::CameraT& table) const
{
    writeForeignCamera(table);
    table.pixel_depth = static_cast<std::uint8_t>(pixelDepth());
    const auto& position = intrinsicPositionInternal();
    assignStruct(table.intrinsic_position, position[0], position[1], position[2]);
    table.use_device_timestamp = useDeviceTime();
    const QImage& image = mask();
    // Only an 8-bit grayscale mask has the one byte per pixel the table needs. For other masks
    // table.mask stays untouched, and since this returns from the method, steps that apply to each
    // camera belong above it.
    if (image.isNull() || image.format() != QImage::Format_Grayscale8)
        return;
    auto& gray = freshTable(table.mask);
    gray.width = static_cast<std::uint32_t>(image.width());
    gray.height = static_cast<std::uint32_t>(image.height());
    const auto rowLength = static_cast<std::size_t>(image.width());
    gray.data.reserve(rowLength * static_cast<std::size_t>(image.height()));
    // QImage can pad its lines, usually to a multiple of four bytes, so the rows are copied one by
    // one without the padding. A mask 5 wide and 2 high may hold 8 bytes per line, but 10 bytes
    // are written, the width × height that applyMaskBytes expects.
    for (int y = 0; y < image.height(); ++y)
        gray.data.insert(gray.data.end(), image.constScanLine(y), image.constScanLine(y) + rowLength);
}

void ICamera::write(net::fbs::IntrinsicParametersT& table) const
{
    writeForeignIntrinsic(table);
    assignStruct(table.resolution, sizeToTable(intrinsicWidth()), sizeToTable(intrinsicHeight()));
}

void ICamera::write(net::fbs::ExtrinsicParametersT& table) const
{
    const auto& position = extrinsicPositionInternal();
    const auto& rotation = extrinsicRotationInternal();
    assignStruct(table.translation, position[0], position[1], position[2]);
    assignStruct(table.rotation, rotation[0], rotation[1], rotation[2]);
}

void ICamera::write(net::fbs::CameraCalibrationT& table) const
{
    writeForeignCalibration(table);
}

void ICamera::write(rec::CameraT& table) const
{
    // The mask and the device clock flag are not written to records. Reading a record back keeps
    // the mask the camera already has, but turns useDeviceTime off.
    writeForeignCamera(table);
    // The deprecated field is still filled because pixelDepthOf reads a record's pixel depth from
    // it.
    table.pixel_depth_deprecated = static_cast<std::uint8_t>(pixelDepth());
    const auto& position = intrinsicPositionInternal();
    assignStruct(table.intrinsic_translation, position[0], position[1], position[2]);
}

void ICamera::write(rec::CameraIntrinsicParametersT& table) const
{
    writeForeignIntrinsic(table);
    assignStruct(table.resolution, intrinsicWidth(), intrinsicHeight());
}

void ICamera::write(rec::CameraExtrinsicParametersT& table) const
{
    const auto& position = extrinsicPositionInternal();
    const auto& rotation = extrinsicRotationInternal();
    assignStruct(table.translation_deprecated, position[0], position[1], position[2]);
    assignStruct(table.rotation, rotation[0], rotation[1], rotation[2]);
}

void ICamera::write(rec::CameraCalibrationT& table) const
{
    writeForeignCalibration(table);
}

// Reading

template <class Table>
void ICamera::readForeignCamera(const Table& table)
{
    // The table's uid is not read, since a camera's id is its place in its list. Strings and plain
    // numbers are set on each read, so a value missing from the table overwrites the stored one
    // with an empty string or the schema's default.
    setName(fromTable(table.name()));
    setStereoCameraId(table.stereo_uid());
    setModelName(fromTable(table.model()));
    setSensor(fromTable(table.sensor()));
    setManufacturer(fromTable(table.manufacturer()));
    const auto* resolution = table.resolution();
    // A missing resolution sets the size to 0, unlike the position and rotation below, which keep
    // their stored values when absent.
    setWidth(resolution ? countFromTable(resolution->width()) : 0);
    setHeight(resolution ? countFromTable(resolution->height()) : 0);
    setType(cameraTypeFromTable(static_cast<std::uint8_t>(table.type())));
    setFormat(cameraFormatFromTable(static_cast<std::uint8_t>(table.format())));
    setPixelDepth(pixelDepthOf(table));
    setCameraRole(cameraRoleFromTable(static_cast<std::uint8_t>(table.role())));
    setUseDeviceTime(useDeviceTimeOf(table));
    setMasterCameraId(countFromTable(table.master_camera_uid()));
    if (const auto* position = intrinsicPositionOf(table))
        setIntrinsicPositionInternal(toVector(*position));
    if (const auto* rotation = table.intrinsic_rotation())
        setIntrinsicRotationInternal(toVector(*rotation));
    read(table.extrinsic_parameters());
    // This has to come after setWidth and setHeight, because intrinsics without a resolution fall
    // back to the camera's size. For a 1280 × 1024 camera they become 1280 and 1024; read earlier,
    // they would take the previous size. A null sub-table is skipped by its overload.
    read(table.intrinsic_parameters());
    read(table.calibration());
}

template <class Table>
void ICamera::readForeignIntrinsic(const Table& table)
{
    // The info and distortion structs are optional, and a missing one is passed over. The errors
    // and the alpha are scalars, which FlatBuffers reads as the schema's default when absent, so
    // they are set each time.
    if (const auto* info = table.info()) {
        setIntrinsicOpticCenterInternal({positiveZero(info->center_x()), positiveZero(info->center_y())});
        setIntrinsicOpticFocalInternal({positiveZero(info->focal_x()), positiveZero(info->focal_y())});
    }
    if (const auto* d = table.distortion())
        readDistortion(*this, *d);
    setIntrinsicRmsError(positiveZero(table.rms_error()));
    setIntrinsicMeanError(positiveZero(table.mean_error()));
    if (const auto* e = table.distortion_extra())
        readDistortionExtra(*this, *e);
    setIntrinsicUndistortAlpha(positiveZero(table.undistort_alpha()));
    const auto* resolution = table.resolution();
    // When this table is read on its own, the fallback is the size the camera has at that moment.
    setIntrinsicWidth(resolution ? positiveZero(static_cast<double>(resolution->width())) : width());
    setIntrinsicHeight(resolution ? positiveZero(static_cast<double>(resolution->height())) : height());
}

template <class Table>
void ICamera::readForeignCalibration(const Table& table)
{
    // Without an agc table the camera's gain settings all stay as they are. The calibration's uid
    // is written but not read here.
    const auto* agc = table.agc();
    if (!agc)
        return;
    setAgcLowerBound(positiveZero(static_cast<float>(agc->lower_bound())));
    setAgcUpperBound(positiveZero(static_cast<float>(agc->upper_bound())));
    setAgcRenderUpperBound(agc->render_upper_bound());
    setAgcWindow(positiveZero(agc->median_window()));
    setAgcStatic(static_cast<std::uint8_t>(agc->algorithm()) == 0);
}

void ICamera::read(const net::fbs::Camera* table)
{
    if (!table)
        return;
    readForeignCamera(*table);
    // A table without a mask leaves the current one in place; it does not clear it.
    const auto* mask = table->mask();
    if (!mask)
        return;
    const auto* data = mask->data();
    // Missing data is passed as null with length 0. The length must equal width × height, so a 640
    // × 480 mask needs 307200 bytes. On a mismatch only the mask is refused: the values read above
    // stay applied.
    if (!applyMaskBytes(data ? data->data() : nullptr, data ? data->size() : 0, mask->width(), mask->height()))
        Logger::CAMERA_CAMERA->warn("Receive lumivexnet::fbs::Camera with mask corrupted");
}

void ICamera::read(const net::fbs::IntrinsicParameters* table)
{
    if (table)
        readForeignIntrinsic(*table);
}

void ICamera::read(const net::fbs::ExtrinsicParameters* table)
{
    if (!table)
        return;
    // Position and rotation are independent, so a table holding one of them changes only that one.
    if (const auto* translation = table->translation())
        setExtrinsicPositionInternal(toVector(*translation));
    if (const auto* rotation = table->rotation())
        setExtrinsicRotationInternal(toVector(*rotation));
}

void ICamera::read(const net::fbs::CameraCalibration* table)
{
    if (table)
        readForeignCalibration(*table);
}

void ICamera::read(const rec::Camera* table)
{
    if (table)
        readForeignCamera(*table);
}

void ICamera::read(const rec::CameraIntrinsicParameters* table)
{
    if (table)
        readForeignIntrinsic(*table);
}

void ICamera::read(const rec::CameraExtrinsicParameters* table)
{
    if (!table)
        return;
    // The deprecated field is where the record overload of write puts the position, so both sides
    // have to keep using it.
    if (const auto* translation = table->translation_deprecated())
        setExtrinsicPositionInternal(toVector(*translation));
    if (const auto* rotation = table->rotation())
        setExtrinsicRotationInternal(toVector(*rotation));
}

void ICamera::read(const rec::CameraCalibration* table)
{
    if (table)
        readForeignCalibration(*table);
}

bool ICamera::readNetworkBuffer(const std::uint8_t* data, std::size_t size)
{
    // Raw bytes do not reveal their table type, so it is named here. The caller has to know which
    // family a buffer belongs to and pick this method or readRecordBuffer.
    return readVerifiedForeignBuffer<net::fbs::Camera>(*this, data, size, *Logger::CAMERA_CAMERA);
}

bool ICamera::readRecordBuffer(const std::uint8_t* data, std::size_t size)
{
    return readVerifiedForeignBuffer<rec::Camera>(*this, data, size, *Logger::CAMERA_CAMERA);
}

} // namespace lumivex
