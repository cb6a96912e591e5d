// The device hierarchy ("TDHI": the device, its cameras and stereo pairs) and its JSON text, and
// the JSON text of one camera.
#include "lumivex/Device.h"

#include "lumivex/Logger.h"
#include "lumivex/fbs/CameraRc.h"
#include "lumivex/fbs/DeviceHierarchyRc.h"
#include "lumivex/fbs/DeviceRc.h"
#include "lumivex/fbs/FundamentalStereoMatrixRc.h"
#include "lumivex/fbs/UtilsRc.h"

#include "fbsjson/TJsonParser.h"
#include "replication/serialization/BufferCheck.h"

#include <QJSValue>

namespace lumivex {

namespace {

// Every group but the status: temperature and playback stay with their device.
constexpr netrep::Flags ALL_BUT_STATUS = ~netrep::Flags(1);
// All bits set, so children are written with every attribute group.
constexpr netrep::Flags ALL_GROUPS = ~netrep::Flags(0);
// Only the initial capacity in bytes; the builder grows when a hierarchy needs more.
constexpr flatbuffers::uoffset_t HIERARCHY_BUILDER_SIZE = 1024;

using netrep::serialization::untypedTable;

} // namespace

// The device, cameras and matrices are each finished before the hierarchy table is created,
// because a FlatBufferBuilder cannot build one table inside another. The caller still has to
// finish the buffer with the returned offset as root.
flatbuffers::Offset<fbs::DeviceHierarchy> Device::flatbuffersWriteDeviceHierarchy(
    flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& flags) const
{
    const flatbuffers::Offset<fbs::Device> device(flatbuffersWrite(builder, ALL_BUT_STATUS, flags));
    std::vector<flatbuffers::Offset<fbs::Camera>> cameras;
    cameras.reserve(_cameras->rows().size());
    for (const auto& row : _cameras->rows())
        cameras.emplace_back(row.item->flatbuffersWrite(builder, ALL_GROUPS, flags));
    const auto cameraVector = builder.CreateVector(cameras);
    flatbuffers::Offset<flatbuffers::Vector<flatbuffers::Offset<fbs::FundamentalStereoMatrix>>> matrixVector;
    // Without stereo pairs the offset stays null and the field is left out of the table, which the
    // reader takes as an empty list. The camera vector is written even when empty.
    if (!_stereoMatrices->rows().empty()) {
        std::vector<flatbuffers::Offset<fbs::FundamentalStereoMatrix>> matrices;
        matrices.reserve(_stereoMatrices->rows().size());
        for (const auto& row : _stereoMatrices->rows())
            matrices.emplace_back(row.item->flatbuffersWrite(builder, ALL_GROUPS, flags));
        matrixVector = builder.CreateVector(matrices);
    }
    return fbs::CreateDeviceHierarchy(builder, device, cameraVector, matrixVector);
}

// Replaces the whole content: the device's own table is read first, then both lists are cleared
// and refilled. A missing hierarchy or device table returns false before anything changes. The
// flags reach the device only; cameras and matrices are read with empty flags.
bool Device::flatbuffersReadDeviceHierarchy(const fbs::DeviceHierarchy* hierarchy, const netrep::Flags& flags)
{
    if (!hierarchy || !hierarchy->device())
        return false;
    flatbuffersReadTable(*hierarchy->device(), flags);
    _cameras->clear(QJSValue());
    if (const auto* cameras = hierarchy->cameras()) {
        for (const fbs::Camera* table : *cameras) {
            // A uid the list refuses (0, or too wide for a camera) is logged by the list and skipped.
            _cameras->getOrInsert(table->uid(), [table](Camera* camera) { camera->flatbuffersRead(untypedTable(table), {}); });
        }
    }
    // Matrices are appended in table order, and an absent vector leaves the list empty.
    _stereoMatrices->clear(QJSValue());
    if (const auto* matrices = hierarchy->fundamentalMatrices()) {
        for (const fbs::FundamentalStereoMatrix* table : *matrices) {
            _stereoMatrices->append(
                [table](FundamentalStereoMatrix* matrix) { matrix->flatbuffersRead(untypedTable(table), {}); });
        }
    }
    return true;
}

// Checks the bytes and the hierarchy identifier before any field is read, and returns null on
// refusal. The result points into the given bytes, so they must outlive its use.
const fbs::DeviceHierarchy* Device::verifiedDeviceHierarchy(const std::uint8_t* data, std::size_t size) const
{
    return netrep::serialization::verifiedRoot<fbs::DeviceHierarchy>(
        netrep::Buffer {data, size}, HIERARCHY_IDENTIFIER, *Logger::CAMERA_DEVICE, static_cast<const void*>(this));
}

// The hierarchy is the root type the parser is built for; the remaining arguments supply the
// schemas it draws on.
std::shared_ptr<flatbuffers::JsonParser> Device::jsonParserDeviceHierarchy()
{
    return flatbuffers::TJsonParser<fbs::DeviceHierarchy, fbs::UtilsRc, fbs::CameraRc, fbs::FundamentalStereoMatrixRc,
        fbs::DeviceRc, fbs::DeviceHierarchyRc>::get();
}

// Builds a complete binary hierarchy first and lets the parser turn it into text, so the JSON has
// the same content as the buffer. A failure is logged and gives a null string.
QString Device::jsonWriteDeviceHierarchy()
{
    const auto parser = jsonParserDeviceHierarchy();
    // Strictness is set on each use, since this writer asks for strict JSON and
    // jsonReadDeviceHierarchy for the lenient form. Writing defaults keeps scalar fields visible
    // when they hold their default value.
    parser->setStrictJson(true);
    parser->setIndentStep(2);
    parser->setOutputDefaultValues(true);
    flatbuffers::FlatBufferBuilder builder(HIERARCHY_BUILDER_SIZE);
    // The buffer must be finished before its pointer may be taken below.
    builder.Finish(flatbuffersWriteDeviceHierarchy(builder, {}), HIERARCHY_IDENTIFIER);
    std::string text;
    if (!parser->generateText(builder.GetBufferPointer(), text)) {
        Logger::CAMERA_DEVICE->error("[{}] Fail to generate Camera Hierarchy json", static_cast<const void*>(this));
        return {};
    }
    return QString::fromStdString(text);
}

// The text is parsed into a binary buffer, verified, and only then read into the device, so a
// parse or verification failure leaves the cameras and stereo pairs as they were.
bool Device::jsonReadDeviceHierarchy(const QString& json)
{
    const auto parser = jsonParserDeviceHierarchy();
    parser->setStrictJson(false);
    // Fields the schema does not know are skipped instead of failing the parse.
    parser->setSkipUnexpectedFields(true);
    // Written as UTF-8, read as UTF-8: names outside ASCII survive.
    if (!parser->parse(json.toUtf8().constData())) {
        reportJsonError(parser->error(), "CameraHierarchy");
        return false;
    }
    // The hierarchy points into the parser's buffer, so the parser has to stay alive until the
    // read below has finished.
    const fbs::DeviceHierarchy* hierarchy = verifiedDeviceHierarchy(parser->buffer(), parser->size());
    if (!hierarchy) {
        reportJsonError("the parsed hierarchy does not verify", "CameraHierarchy");
        return false;
    }
    return flatbuffersReadDeviceHierarchy(hierarchy, {});
}

// The sign is tested before the cast because -1 would turn into uid 4294967295. A uid of zero or
// below, an unknown uid and a failed write all give a null string.
QString Device::jsonWriteCameraHierarchy(int cameraUid)
{
    const Camera* camera = cameraUid > 0 ? _cameras->item(static_cast<std::uint32_t>(cameraUid)) : nullptr;
    if (!camera) {
        Logger::CAMERA_DEVICE->error("[{}] Camera {} doesn't exist", static_cast<const void*>(this), cameraUid);
        return {};
    }
    std::string text;
    if (!camera->jsonWrite(text, ALL_GROUPS, {}))
        return {};
    return QString::fromStdString(text);
}

// Handles a single camera by the uid in its own table: an existing camera is looked up, otherwise
// one is inserted. The other cameras and the stereo pairs are not touched, unlike in
// jsonReadDeviceHierarchy.
bool Device::jsonReadCameraHierarchy(const QString& json)
{
    const auto cameraParser = flatbuffers::TJsonParser<fbs::Camera, fbs::UtilsRc, fbs::CameraRc>::get();
    cameraParser->setStrictJson(false);
    if (!cameraParser->parse(json.toUtf8().constData())) {
        reportJsonError(cameraParser->error(), "Camera");
        return false;
    }
    // Verified against the camera identifier, not the hierarchy's, so the root has to be a camera
    // table. It points into the parser's buffer, which must live until the read is done.
    const fbs::Camera* table = netrep::serialization::verifiedRoot<fbs::Camera>(
        netrep::Buffer {cameraParser->buffer(), cameraParser->size()}, ICamera::IDENTIFIER, *Logger::CAMERA_DEVICE, this);
    if (!table) {
        reportJsonError("the parsed camera does not verify", "Camera");
        return false;
    }
    const std::uint32_t uid = table->uid();
    if (!_cameras->getOrInsert(uid, [table](Camera* camera) { camera->flatbuffersRead(untypedTable(table), {}); }))
        Logger::CAMERA_DEVICE->error("[{}] Fail to insert camera with id {}", static_cast<const void*>(this), uid);
    return true;
}

// The error is stored first and logged only when setJsonError returns true.
void Device::reportJsonError(const std::string& error, const char* what)
{
    if (setJsonError(error))
        Logger::CAMERA_DEVICE->error("[{}] Fail to parser {} {}", static_cast<const void*>(this), what, error);
}

} // namespace lumivex
