/*
 * Feeds one message to a transaction server and supplies valid messages to start from. Incoming
 * bytes are copied into a packet and given to a new server, whose handlers unpack the whole
 * request and answer Ok. Update-frame requests go further: their device frame is read, written
 * again and verified. The samples are built from object forms, except the update-frame message,
 * which goes through the frame classes and the FlatBuffers builder. The server's own outgoing
 * transactions are serialised and then dropped.
 */
#include "fuzz/lumivexnetmessage/ReceiveMessageBytes.h"

#include "lumivex/net/DeviceFrame.h"
#include "lumivex/net/RecycledFrame.h"
#include "lumivex/net/TRecycledPacket.h"
#include "lumivex/net/TransactionServer.h"
#include "lumivex/net/TransactionT.h"

#include <cstring>
#include <memory>
#include <stdexcept>

namespace lumivex::net::fuzz {

namespace {

using Bytes = std::vector<std::uint8_t>;

// The packet owns a copy, so what is read from it does not depend on the caller's memory.
SharedPacket packetOf(const std::uint8_t* data, std::size_t size)
{
    auto packet = std::make_shared<TRecycledPacket<Packet>>(size);
    // An empty input may come with a null pointer, which memcpy must not be given even for zero
    // bytes.
    if (size > 0)
        std::memcpy(packet->buffer(), data, size);
    return packet;
}

// Reads every field through the object form.
template <class Table>
SharedTransactionAnswer unpack(const Table* table)
{
    // The temporary frees the unpacked object at the end of the statement; only the walk through
    // the fields matters. A null table skips it and is still answered with Ok.
    if (table)
        std::unique_ptr<typename Table::NativeTableType>(table->UnPack());
    return TransactionServer::makeSimpleAnswer(fbs::Result::Ok);
}

// The fold over the comma operator registers one handler for each type in the list, in order.
template <class... Tables>
void registerUnpacking(TransactionServer& server)
{
    (server.onNewRequest<Tables>([](const Tables* table) { return unpack(table); }), ...);
}

// What the application does with a received device frame, then what it sends on.
void readDeviceFrame(const fbs::DeviceFrame* table, const SharedPacket& packet)
{
    // Goes through the same table twice, first with the packet it lies in and then with an empty
    // pointer, so the frame is also read when there is no packet to refer to. What it writes has
    // to verify both times.
    for (const auto& source : {packet, SharedPacket()}) {
        DeviceFrame frame;
        frame.read(table, source);
        flatbuffers::FlatBufferBuilder builder;
        builder.Finish(frame.write(builder));
        // Checked without a file identifier, because the buffer above was finished without one.
        flatbuffers::Verifier verifier(builder.GetBufferPointer(), builder.GetSize());
        if (!verifier.VerifyBuffer<fbs::DeviceFrame>(nullptr))
            throw std::logic_error("a written device frame does not verify");
    }
}

// The bytes are copied out because the builder frees its buffer when this function returns.
Bytes finish(const ITransaction& transaction)
{
    flatbuffers::FlatBufferBuilder builder;
    builder.Finish(flatbuffers::Offset<void>(transaction.write(builder)));
    return Bytes(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize());
}

// Takes over the object and wraps it in a transaction with the fixed id 7 and an empty callback,
// so equal objects give equal messages on each run.
template <class Object>
Bytes requestMessage(std::unique_ptr<Object> object)
{
    TransactionT<Object> transaction(std::move(object), {});
    transaction.setId(7);
    return finish(transaction);
}

std::shared_ptr<fbs::Vector3> vector(double x, double y, double z)
{
    return std::make_shared<fbs::Vector3>(x, y, z);
}

// Keeps one confidence for its one keypoint, so the two lists have the same length.
std::shared_ptr<fbs::Pose2DT> pose()
{
    auto pose = std::make_shared<fbs::Pose2DT>();
    pose->keypoints = {fbs::Vector2(0.5, 0.25)};
    pose->confidences = {0.75f};
    return pose;
}

// Fills the nested tables too, calibration, mask and stereo matrix included, so that the message
// made from it reaches deep into the schema.
std::shared_ptr<fbs::DeviceT> device()
{
    auto camera = std::make_shared<fbs::CameraT>();
    camera->uid = 3;
    camera->name = "left";
    camera->resolution = std::make_shared<fbs::Resolution>(640, 480);
    camera->pixel_depth = 12;
    camera->intrinsic_parameters = std::make_shared<fbs::IntrinsicParametersT>();
    camera->intrinsic_parameters->info = std::make_shared<fbs::IntrinsicCameraInfo>(600, 600, 320, 240);
    camera->extrinsic_parameters = std::make_shared<fbs::ExtrinsicParametersT>();
    camera->extrinsic_parameters->translation = vector(1, 2, 3);
    camera->calibration = std::make_shared<fbs::CameraCalibrationT>();
    camera->calibration->agc = std::make_shared<fbs::CameraAgcCalibrationT>();
    camera->mask = std::make_shared<fbs::CameraGrayImageT>();
    // Four bytes for the 2 × 2 mask declared below, one for each pixel.
    camera->mask->data = {0, 1, 255, 4};
    camera->mask->width = 2;
    camera->mask->height = 2;
    auto matrix = std::make_shared<fbs::FundamentalStereoMatrixT>();
    matrix->left_uid = 3;
    matrix->right_uid = 4;
    matrix->matrix = std::make_shared<fbs::Matrix3x3>();
    auto result = std::make_shared<fbs::DeviceT>();
    result->uid = 300;
    result->name = "rig";
    result->serial = "0f1e";
    result->cameras = {camera};
    result->fundamental_matrices = {matrix};
    return result;
}

// Builds its message by hand instead of through requestMessage(), because a DeviceFrame writes
// itself into the builder and has no object form here.
Bytes updateFrameMessage()
{
    auto deviceFrame = std::make_shared<DeviceFrame>();
    deviceFrame->setId(12);
    // Each depth also serves as camera uid and as timestamp offset, so the three frames stay
    // distinct: cameras 8, 12 and 32 at 1008, 1012 and 1032.
    for (const std::uint8_t depth : {8, 12, 32}) {
        // 16 bytes are exactly what 4 × 1 pixels need at 32 bits, the largest depth used; at 8
        // bits the image needs only 4 of them.
        auto frame = std::make_shared<RecycledFrame>(16);
        frame->cameraUid = depth;
        frame->timestamp = 1000 + depth;
        frame->hasConfiguration = true;
        frame->width = 4;
        frame->height = 1;
        frame->pixelDepth = depth;
        frame->format = static_cast<std::uint8_t>(fbs::Format::Mono);
        // Steps of 17 spread sixteen bytes over the full range, from 0 at index 0 to 255 at index
        // 15.
        for (std::uint32_t i = 0; i < frame->length(); ++i)
            frame->buffer()[i] = static_cast<std::uint8_t>(i * 17);
        deviceFrame->append(frame);
    }
    flatbuffers::FlatBufferBuilder builder;
    // FlatBuffers does not allow tables to be built inside one another, so the frame is written
    // first, then its request, the union around it and last the message with id 9.
    const auto frame = deviceFrame->write(builder);
    const auto request = fbs::CreateMessageRequest(builder, fbs::Request::UpdateFrameRequest, fbs::CreateUpdateFrameRequest(builder, frame).Union());
    builder.Finish(fbs::CreateMessage(builder, 9, request));
    return Bytes(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize());
}

} // namespace

// The server is local, so pending requests and handlers start afresh for each message and the
// outcome depends on the bytes alone. The result is what the server returns for the packet.
bool receiveMessageBytes(const std::uint8_t* data, std::size_t size)
{
    TransactionServer server;
    // Stands in for a connection: each outgoing transaction is serialised to exercise its writer,
    // the bytes are dropped and true reports it as sent.
    server.setWriteTransactionCallback([](const SharedTransaction& transaction) {
        finish(*transaction);
        return true;
    });
    // These requests only need unpacking. The update-frame request is registered apart, because
    // its handler also needs the packet.
    registerUnpacking<fbs::RegisterDeviceRequest, fbs::UnRegisterDeviceRequest, fbs::UpdateTrackersRequest,
        fbs::UpdateVornSettingsRequest, fbs::RegisterActionAreaRequest, fbs::UnRegisterActionAreaRequest,
        fbs::KillTrackerRequest, fbs::RegisterImuBeaconRequest, fbs::UnRegisterImuBeaconRequest,
        fbs::Detection2DsAvailableRequest, fbs::Track2DsAvailableRequest, fbs::Detection3DsAvailableRequest,
        fbs::UwbTagMeasuresAvailableRequest, fbs::SetUwbTagConfigRequest, fbs::VornSimulation, fbs::ClassesInfo>(server);
    server.onNewRequest<fbs::UpdateFrameRequest>([](const fbs::UpdateFrameRequest* request, const SharedPacket& packet) {
        unpack(request);
        // A missing request and a request without a frame both arrive as a null table, and the
        // frame is then read from that.
        readDeviceFrame(request ? request->frame() : nullptr, packet);
        return TransactionServer::makeSimpleAnswer(fbs::Result::Ok);
    });
    // A pending request, so that an answer can find it.
    server.pushTransactionRequest(std::make_shared<TransactionT<fbs::KillTrackerRequestT>>(nullptr, ApiCallback()));
    // Runs last, once the callback, the handlers and the pending request are in place, since the
    // message may need any of them.
    return server.onMessageReceived(packetOf(data, size));
}

// Gives one message for each request type the receiver handles, and then one answer. A request
// type added to the receiver needs a sample here as well, or the seeds will not reach its handler.
std::vector<Bytes> sampleMessages()
{
    std::vector<Bytes> samples;
    auto registerDevice = std::make_unique<fbs::RegisterDeviceRequestT>();
    registerDevice->device = device();
    samples.push_back(requestMessage(std::move(registerDevice)));
    auto unRegisterDevice = std::make_unique<fbs::UnRegisterDeviceRequestT>();
    // The uid of the device registered above. Each sample meets its own server, though, so this
    // message does not depend on the earlier one having been received.
    unRegisterDevice->uid = 300;
    unRegisterDevice->id_deprecated = 44;
    samples.push_back(requestMessage(std::move(unRegisterDevice)));
    samples.push_back(updateFrameMessage());

    auto trackers = std::make_unique<fbs::UpdateTrackersRequestT>();
    auto tracker = std::make_shared<fbs::TrackerT>();
    tracker->uid = 5;
    tracker->position = vector(1, 2, 0);
    tracker->validity = 0.5;
    trackers->trackers = {tracker};
    samples.push_back(requestMessage(std::move(trackers)));

    auto settings = std::make_unique<fbs::UpdateVornSettingsRequestT>();
    settings->settings = std::make_shared<fbs::VornSettingsT>();
    settings->settings->tracker_engine_frequency = 30;
    settings->settings->tracker_engine_2d_mode = true;
    settings->settings->action_area_matcher_world_scale = vector(1, 1, 1);
    samples.push_back(requestMessage(std::move(settings)));

    auto area = std::make_unique<fbs::RegisterActionAreaRequestT>();
    area->action_area = std::make_shared<fbs::ActionAreaT>();
    area->action_area->uid = 4;
    area->action_area->type = 2;
    area->action_area->scale = vector(2, 2, 2);
    samples.push_back(requestMessage(std::move(area)));

    auto unRegisterArea = std::make_unique<fbs::UnRegisterActionAreaRequestT>();
    unRegisterArea->uid = 4;
    samples.push_back(requestMessage(std::move(unRegisterArea)));
    auto kill = std::make_unique<fbs::KillTrackerRequestT>();
    kill->uid = 2;
    samples.push_back(requestMessage(std::move(kill)));

    auto beacon = std::make_unique<fbs::RegisterImuBeaconRequestT>();
    beacon->imu_beacon = std::make_shared<fbs::ImuBeaconT>();
    beacon->imu_beacon->uid = 8;
    beacon->imu_beacon->name = "wrist";
    beacon->imu_beacon->gravity = vector(0, 0, -9.81);
    samples.push_back(requestMessage(std::move(beacon)));
    auto unRegisterBeacon = std::make_unique<fbs::UnRegisterImuBeaconRequestT>();
    unRegisterBeacon->uid = 8;
    samples.push_back(requestMessage(std::move(unRegisterBeacon)));

    auto detections = std::make_unique<fbs::Detection2DsAvailableRequestT>();
    detections->device_uid = 1;
    auto detection = std::make_shared<fbs::BoundingBoxDetectionT>();
    detection->bbox = std::make_shared<fbs::BoundingBox>(0.5, 0.5, 0.1, 0.2);
    detection->pose = pose();
    detections->detections = {detection};
    samples.push_back(requestMessage(std::move(detections)));

    auto tracks = std::make_unique<fbs::Track2DsAvailableRequestT>();
    auto track = std::make_shared<fbs::BoundingBoxTrackT>();
    track->uid = 3;
    track->bbox = std::make_shared<fbs::BoundingBox>(0.5, 0.5, 0.1, 0.2);
    track->pose = pose();
    tracks->tracks = {track};
    samples.push_back(requestMessage(std::move(tracks)));

    auto detections3d = std::make_unique<fbs::Detection3DsAvailableRequestT>();
    detections3d->left = std::make_shared<fbs::Detection3DSourceT>();
    // Both sources name device 1, so the two sides are filled in while the message describes a
    // single device.
    detections3d->left->device_uid = 1;
    detections3d->right = std::make_shared<fbs::Detection3DSourceT>();
    detections3d->right->device_uid = 1;
    auto detection3d = std::make_shared<fbs::Detection3DT>();
    detection3d->bbox_size = vector(0.5, 0.5, 1.8);
    detections3d->detections = {detection3d};
    samples.push_back(requestMessage(std::move(detections3d)));

    auto measures = std::make_unique<fbs::UwbTagMeasuresAvailableRequestT>();
    auto measure = std::make_shared<fbs::UwbTagMeasureT>();
    measure->uid = 6;
    measure->position = vector(1, 1, 1);
    measures->measures = {measure};
    samples.push_back(requestMessage(std::move(measures)));

    auto configs = std::make_unique<fbs::SetUwbTagConfigRequestT>();
    auto config = std::make_shared<fbs::UwbTagConfigT>();
    config->uid = 6;
    // Tag 6 and track 5 are the uids used in the measure and tracker samples.
    config->track_uid = 5;
    configs->configs = {config};
    samples.push_back(requestMessage(std::move(configs)));

    auto simulation = std::make_unique<fbs::VornSimulationT>();
    simulation->simulated = true;
    samples.push_back(requestMessage(std::move(simulation)));

    auto classes = std::make_unique<fbs::ClassesInfoT>();
    auto info = std::make_shared<fbs::ClassInfoT>();
    info->name = "person";
    auto keypoint = std::make_shared<fbs::KeypointInfoT>();
    keypoint->name = "head";
    keypoint->color = vector(1, 0, 0);
    info->keypoints = {keypoint};
    auto joint = std::make_shared<fbs::KeypointJointT>();
    joint->to = 1;
    info->joints = {joint};
    classes->classes = {info};
    samples.push_back(requestMessage(std::move(classes)));

    // The answer to the pending request the receiver holds.
    TransactionAnswer answer(fbs::Result::UnknownRequest);
    // The requests above carry 7 or 9; the answer instead carries the id by which the server is to
    // find its pending request.
    answer.setId(1);
    samples.push_back(finish(answer));
    return samples;
}

} // namespace lumivex::net::fuzz
