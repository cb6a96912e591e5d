// What reaches a capture device from outside: "TDEV" and "TDHI" buffers, hierarchy texts of a
// device and of a camera, and calibration objects (as CBOR). The first byte picks the form.
#include "fuzz/support/Fuzz.h"
#include "fuzz/support/TreeState.h"

#include "lumivex/Device.h"
#include "lumivex/Logger.h"
#include "replication/Logger.h"

#include <QCborValue>
#include <QJsonObject>

namespace tesmir::fuzz {

namespace {

enum Form : std::uint8_t { DEVICE_TABLE, HIERARCHY_TABLE, HIERARCHY_TEXT, CAMERA_TEXT, CALIBRATION_FILE, FORMS };

Bytes hierarchyBuffer(const lumivex::Device& device)
{
    flatbuffers::FlatBufferBuilder builder;
    return finished(builder, device.flatbuffersWriteDeviceHierarchy(builder, 0).o, lumivex::Device::HIERARCHY_IDENTIFIER);
}

// A device with two cameras, a stereo pair and a pose, as a show holds one.
void fill(lumivex::Device& device)
{
    device.setName("rig");
    device.setUserName("stage left");
    device.setAddress("10.0.0.2");
    device.setPosition({1, 2, 3});
    device.cameras()->insert(1, [](lumivex::Camera* c) { c->setName("left"); });
    device.cameras()->insert(2, [](lumivex::Camera* c) { c->setExtrinsicPositionInternal({0.5, 0, 1}); });
    device.fundamentalStereoMatrices()->append([](lumivex::FundamentalStereoMatrix* m) { m->setLeftId(1), m->setRightId(2); });
}

Bytes tagged(Form form, const std::string& text)
{
    Bytes bytes {form};
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

Bytes tagged(Form form, const Bytes& body)
{
    Bytes bytes {form};
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

} // namespace

void setUp()
{
    routeLoggers<netrep::Logger, lumivex::Logger>();
}

std::vector<Bytes> seeds()
{
    lumivex::Device device;
    fill(device);
    const lumivex::Device empty;
    return {tagged(DEVICE_TABLE, ownBuffer(device)), tagged(DEVICE_TABLE, ownBuffer(empty)),
        tagged(HIERARCHY_TABLE, hierarchyBuffer(device)), tagged(HIERARCHY_TABLE, hierarchyBuffer(empty)),
        tagged(HIERARCHY_TEXT, device.jsonWriteDeviceHierarchy().toStdString()),
        tagged(CAMERA_TEXT, device.jsonWriteCameraHierarchy(2).toStdString()),
        tagged(CALIBRATION_FILE, QCborValue::fromJsonValue(device.exportDeviceCalibrationToJson()).toCbor().toStdString())};
}

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tesmir::fuzz;
    if (size == 0)
        return 0;
    {
        const std::uint8_t* body = data + 1;
        const std::size_t length = size - 1;
        lumivex::Device device;
        fill(device);
        switch (data[0] % FORMS) {
        case DEVICE_TABLE: {
            const Bytes before = ownBuffer(device);
            if (readOwnBuffer(device, body, length)) {
                lumivex::Device fresh;
                checkBufferRoundTrip(device, fresh);
            } else {
                require(ownBuffer(device) == before, "a refused buffer changes nothing");
            }
            break;
        }
        case HIERARCHY_TABLE: {
            const Bytes copy(body, body + length);
            const Bytes before = hierarchyBuffer(device);
            if (!device.flatbuffersReadDeviceHierarchy(device.verifiedDeviceHierarchy(copy.data(), copy.size()), 0))
                require(hierarchyBuffer(device) == before, "a refused hierarchy changes nothing");
            break;
        }
        case HIERARCHY_TEXT:
            device.jsonReadDeviceHierarchy(QString::fromUtf8(reinterpret_cast<const char*>(body), int(length)));
            break;
        case CAMERA_TEXT:
            device.jsonReadCameraHierarchy(QString::fromUtf8(reinterpret_cast<const char*>(body), int(length)));
            break;
        default:
            // The calibration object arrives as CBOR: parsing a file's text is Qt's work (its 5.15
            // text parser leaks on some unterminated texts), what the import makes of the object is ours.
            device.importDeviceCalibrationFromJson(
                QCborValue::fromCbor(QByteArray(reinterpret_cast<const char*>(body), int(length))).toJsonValue().toObject());
            break;
        }
        hierarchyBuffer(device);
        device.exportDeviceCalibrationToJson();
    }
    runPostedEvents();
    return 0;
}
