/*
 * Hands single packets to a VornEngine that lives as long as the process, and builds sample
 * packets for it. The first call creates the engine with its models through harness(); each call
 * then passes a copy of the bytes, judges the outcome by the socket's start count and clears what
 * the packet left behind. The sample builders fill FlatBuffers object structs and serialize them
 * through requestMessage, so they need no engine.
 */
#include "fuzz/engines/ReceiveVornRequestBytes.h"

#include "engines/vorn/IDetection2DModel.h"
#include "engines/vorn/IDetection3DModel.h"
#include "engines/vorn/ITrack2DModel.h"
#include "engines/vorn/KeypointCamerasModel.h"
#include "engines/vorn/VornEngine.h"
#include "engines/vorn/testing/CoreRequestMessage.h"
#include "engines/vorn/testing/InProcessVornSocket.h"

#include "lumivex/net/TRecycledPacket.h"

#include <QCoreApplication>

#include <cstring>
#include <memory>

namespace tesmir::fuzz {

namespace {

namespace fbs = lumivex::net::fbs;
using Bytes = std::vector<std::uint8_t>;

// View models that read every field of what they are handed, as the real ones do.
class ReadingModels : public IDetection2DModel, public ITrack2DModel, public IDetection3DModel {
public:
    void clear() override {}
    void onDetection2DsAvailableRequest(const fbs::Detection2DsAvailableRequest* request) override { unpack(request); }
    void onTrack2DsAvailableRequest(const fbs::Track2DsAvailableRequest* request) override { unpack(request); }
    void onDetection3DsAvailableRequest(const fbs::Detection3DsAvailableRequest* request) override { unpack(request); }

private:
    template <class Table>
    static void unpack(const Table* table)
    {
        // UnPack copies the table with its strings, vectors and nested tables into a heap object,
        // which makes it read them all. The unique_ptr frees that copy at once, so nothing is kept
        // between packets.
        std::unique_ptr<typename Table::NativeTableType>(table->UnPack());
    }
};

// Members are constructed in the order they are declared: socket must stay before engine, whose
// constructor takes it, and the models before engine too, so that they exist for as long as it
// does.
struct Harness {
    Harness()
        : socket(new testing::InProcessVornSocket)
        , engine(socket, nullptr)
    {
        engine.setSettings(&settings);
        engine.setTrackers(&trackers);
        engine.setDetection2DModel(&models);
        engine.setPoseDetection2DModel(&models);
        engine.setTrack2DModel(&models);
        engine.setPoseTrack2DModel(&models);
        engine.setDetection3DModel(&models);
        engine.setPoseKeypointModel(&keypoints);
        // Started last, so that the settings, trackers and models are all in place before the
        // first packet.
        engine.start();
    }

    Vorn settings;
    TrackerList trackers;
    ReadingModels models;
    KeypointCamerasModel keypoints;
    testing::InProcessVornSocket* socket;
    VornEngine engine;
};

// Kept for the whole process (reachable, so never reported as a leak): its QObjects must not
// outlive the application object in a static destructor.
Harness& harness()
{
    static Harness* instance = new Harness;
    return *instance;
}

lumivex::net::SharedPacket packetOf(const std::uint8_t* data, std::size_t size)
{
    auto packet = std::make_shared<lumivex::net::TRecycledPacket<lumivex::net::Packet>>(size);
    // Empty input may come with a null pointer, which memcpy must not get even for zero bytes.
    if (size > 0)
        std::memcpy(packet->buffer(), data, size);
    return packet;
}

template <class Object>
Bytes requestMessage(const Object& request)
{
    const QByteArray message = testing::coreRequestMessage(21, request);
    return Bytes(message.begin(), message.end());
}

std::shared_ptr<fbs::Vector3> vector(double x, double y, double z) { return std::make_shared<fbs::Vector3>(x, y, z); }

Bytes trackersMessage()
{
    fbs::UpdateTrackersRequestT request;
    // Two trackers with a gap between their uids, so a uid can't be mistaken for a position in the
    // list.
    for (const std::uint32_t uid : {2u, 7u}) {
        auto tracker = std::make_shared<fbs::TrackerT>();
        tracker->uid = uid;
        tracker->position = vector(1, 2, 0);
        tracker->speed = vector(0.5, 0, 0);
        tracker->validity = 0.8;
        request.trackers.push_back(tracker);
    }
    return requestMessage(request);
}

Bytes detectionsMessage()
{
    fbs::Detection2DsAvailableRequestT request;
    request.device_uid = 1;
    request.camera_uid = 2;
    request.detector_id = 1;
    auto detection = std::make_shared<fbs::BoundingBoxDetectionT>();
    detection->bbox = std::make_shared<fbs::BoundingBox>(0.5, 0.5, 0.1, 0.2);
    request.detections = {detection};
    return requestMessage(request);
}

Bytes tracksMessage()
{
    fbs::Track2DsAvailableRequestT request;
    request.device_uid = 1;
    auto track = std::make_shared<fbs::BoundingBoxTrackT>();
    track->uid = 3;
    track->bbox = std::make_shared<fbs::BoundingBox>(0.5, 0.5, 0.1, 0.2);
    request.tracks = {track};
    return requestMessage(request);
}

Bytes detections3DMessage()
{
    fbs::Detection3DsAvailableRequestT request;
    // mono is a table of its own behind a shared_ptr, so it has to be created before its
    // device_uid can be set.
    request.mono = std::make_shared<fbs::Detection3DSourceT>();
    request.mono->device_uid = 1;
    auto detection = std::make_shared<fbs::Detection3DT>();
    detection->bbox_size = vector(0.5, 0.5, 1.8);
    request.detections = {detection};
    return requestMessage(request);
}

Bytes simulationMessage()
{
    fbs::VornSimulationT request;
    request.simulated = false;
    return requestMessage(request);
}

Bytes classesMessage()
{
    fbs::ClassesInfoT request;
    request.device_uid = 1;
    request.camera_uid = 2;
    auto info = std::make_shared<fbs::ClassInfoT>();
    info->uid = 4;
    // The indexes are out of order and skip 2, so index and list position differ: the entry at
    // position 0 has index 1 and is named "k1", and index 3 sits at position 2.
    for (const std::uint32_t index : {1u, 0u, 3u}) {
        auto keypoint = std::make_shared<fbs::KeypointInfoT>();
        keypoint->index = index;
        keypoint->name = "k" + std::to_string(index);
        keypoint->color = vector(1, 0, 0);
        info->keypoints.push_back(keypoint);
    }
    // Joints name keypoints by index, here 0 to 1 and 1 to 3. Each end exists as an index above,
    // but 3 is past the last list position.
    for (const auto& [from, to] : {std::pair{0u, 1u}, std::pair{1u, 3u}}) {
        auto joint = std::make_shared<fbs::KeypointJointT>();
        joint->from = from;
        joint->to = to;
        joint->color = vector(0, 1, 0);
        info->joints.push_back(joint);
    }
    request.classes = {info};
    return requestMessage(request);
}

} // namespace

bool receiveVornRequestBytes(const std::uint8_t* data, std::size_t size)
{
    Harness& h = harness();
    // Taken after harness() has returned, so the start made while building the engine on the first
    // call doesn't count as a restart.
    const int startsBefore = h.socket->starts();
    h.engine.onPacketReceived(packetOf(data, size));
    // Read before the posted events run, so only a restart made inside onPacketReceived counts.
    // With one start before the call, a count still at 1 gives true and a count of 2 gives false.
    const bool kept = h.socket->starts() == startsBefore;
    // What an event loop would do before the next packet; models kept from one packet to the
    // next would only grow.
    h.keypoints.clear();
    h.socket->clearSent();
    QCoreApplication::sendPostedEvents();
    // With no event loop running, the general call above leaves objects passed to deleteLater
    // waiting; they are deleted only when this event type is asked for by name. It comes second so
    // that it also catches objects released by the events just delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return kept;
}

std::vector<Bytes> sampleVornRequests()
{
    return {trackersMessage(), detectionsMessage(), tracksMessage(), detections3DMessage(), simulationMessage(),
        classesMessage()};
}

} // namespace tesmir::fuzz
