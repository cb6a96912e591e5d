// Tracking-core and record camera and device tables, as a peer or a record file hands them in.
// The first byte picks the table. A refused buffer changes nothing; an accepted one leaves an
// object that writes both foreign forms again.
#include "fuzz/support/Fuzz.h"

#include "lumivex/Device.h"
#include "lumivex/Logger.h"
#include "replication/Logger.h"

#include "bapi/lumivexio/v1/Device_generated.h"
#include "lumivex/net/fbs/Device_generated.h"

namespace tesmir::fuzz {

namespace {

// The values double as the selector byte: packed() writes one in front of a table and the entry
// point takes its first byte modulo FORMS, so byte 6 picks NETWORK_DEVICE (6 % 4 = 2). FORMS must
// stay last to be the count, and reordering the others changes what stored inputs mean.
enum Form : std::uint8_t { NETWORK_CAMERA, RECORD_CAMERA, NETWORK_DEVICE, RECORD_DEVICE, FORMS };

// The form must be given to match Object, since nothing here ties the two together. The result is
// laid out as a whole fuzz input, selector first.
template <class Object>
Bytes packed(const Object& object, Form form)
{
    flatbuffers::FlatBufferBuilder builder;
    builder.Finish(Object::TableType::Pack(builder, &object));
    Bytes bytes {form};
    bytes.insert(bytes.end(), builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize());
    return bytes;
}

Bytes hierarchy(const lumivex::Device& device)
{
    flatbuffers::FlatBufferBuilder builder;
    return finished(builder, device.flatbuffersWriteDeviceHierarchy(builder, 0).o, lumivex::Device::HIERARCHY_IDENTIFIER);
}

// Both foreign forms of what the device now holds.
void writeForeign(const lumivex::Device& device)
{
    // The packed bytes are dropped: what counts is that both writes and both packings run through
    // on whatever state the read left.
    lumivex::net::fbs::DeviceT network;
    device.write(network);
    bapi::lumivexio::v1::DeviceT record;
    device.write(record);
    packed(network, NETWORK_DEVICE);
    packed(record, RECORD_DEVICE);
}

} // namespace

void setUp()
{
    routeLoggers<netrep::Logger, lumivex::Logger>();
}

std::vector<Bytes> seeds()
{
    lumivex::Device device;
    device.setName("rig");
    device.cameras()->insert(1, [](lumivex::Camera* c) {
        c->setName("left");
        c->setWidth(4);
        c->setHeight(2);
        c->setMask(QImage(4, 2, QImage::Format_Grayscale8));
    });
    // Camera 2 keeps its defaults, so the device seeds hold a filled and a plain camera, and the
    // matrix below names two ids that exist.
    device.cameras()->insert(2);
    device.fundamentalStereoMatrices()->append([](lumivex::FundamentalStereoMatrix* m) { m->setLeftId(1), m->setRightId(2); });
    lumivex::net::fbs::CameraT networkCamera;
    device.cameras()->item(1)->write(networkCamera);
    bapi::lumivexio::v1::CameraT recordCamera;
    device.cameras()->item(1)->write(recordCamera);
    lumivex::net::fbs::DeviceT networkDevice;
    device.write(networkDevice);
    bapi::lumivexio::v1::DeviceT recordDevice;
    device.write(recordDevice);
    return {packed(networkCamera, NETWORK_CAMERA), packed(recordCamera, RECORD_CAMERA),
        packed(networkDevice, NETWORK_DEVICE), packed(recordDevice, RECORD_DEVICE)};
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
        // The camera forms need a camera to read into. It goes in before the state is taken,
        // otherwise its insertion would show up as a change after a refusal.
        device.cameras()->insert(3);
        lumivex::Camera* camera = device.cameras()->item(3);
        const Bytes before = hierarchy(device);
        bool read = false;
        switch (data[0] % FORMS) {
        case NETWORK_CAMERA:
            read = camera->readNetworkBuffer(body, length);
            break;
        case RECORD_CAMERA:
            read = camera->readRecordBuffer(body, length);
            break;
        case NETWORK_DEVICE:
            read = device.readNetworkBuffer(body, length);
            break;
        default:
            read = device.readRecordBuffer(body, length);
            break;
        }
        if (read)
            writeForeign(device);
        else
            require(hierarchy(device) == before, "a refused buffer changes nothing");
    }
    // The block above has closed, so the device is already destroyed when posted events run.
    runPostedEvents();
    return 0;
}
