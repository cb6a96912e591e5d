// One message from the tracking core, verified as the link verifies it, handed twice to the 2D
// detection and track models as the engine hands it on: the second time finds what the first
// made. No camera model holds two entries of one track uid (the second would never be updated
// again), nor more entries than a request may fill.
#include "fuzz/support/Fuzz.h"

#include "ui/Detection2DModel.h"
#include "ui/Track2DModel.h"

#include "engines/vorn/testing/CoreRequestMessage.h"
#include "lumivex/net/TransactionServer.h"
#include "model/Logger.h"

#include <set>

namespace tesmir::fuzz {
namespace {

namespace fbs = lumivex::net::fbs;

template <class Object>
Bytes messageOf(const Object& request)
{
    const QByteArray message = testing::coreRequestMessage(21, request);
    return Bytes(message.begin(), message.end());
}

std::shared_ptr<fbs::Pose2DT> pose()
{
    auto made = std::make_shared<fbs::Pose2DT>();
    made->keypoints = {fbs::Vector2(0.25, 0.5), fbs::Vector2(0.5, 0.75)};
    made->confidences = {0.9f, 0.8f};
    return made;
}

Bytes tracksMessage()
{
    fbs::Track2DsAvailableRequestT request;
    request.device_uid = 1;
    request.camera_uid = 2;
    for (const std::uint32_t uid : {3u, 4u, 3u}) {
        auto track = std::make_shared<fbs::BoundingBoxTrackT>();
        track->uid = uid;
        track->bbox = std::make_shared<fbs::BoundingBox>(0.5, 0.5, 0.1, 0.2);
        track->pose = pose();
        request.tracks.push_back(track);
    }
    return messageOf(request);
}

Bytes detectionsMessage()
{
    fbs::Detection2DsAvailableRequestT request;
    request.device_uid = 1;
    request.camera_uid = 2;
    auto detection = std::make_shared<fbs::BoundingBoxDetectionT>();
    detection->bbox = std::make_shared<fbs::BoundingBox>(0.5, 0.5, 0.1, 0.2);
    detection->pose = pose();
    request.detections = {detection, detection};
    return messageOf(request);
}

void checkTracks(const Track2DModel& tracks)
{
    for (int row = 0; row < tracks.count(); ++row) {
        const Track2DCameraModel* camera = tracks.get(row);
        require(camera->count() <= CameraResultLimits::MAX_ENTRIES_PER_REQUEST, "no more entries than a request fills");
        std::set<uint> uids;
        for (int entry = 0; entry < camera->count(); ++entry)
            require(uids.insert(camera->get(entry)->trackUid()).second, "one entry per track uid");
    }
}

} // namespace

void setUp() { routeLoggers<Logger>(); }

std::vector<Bytes> seeds() { return {tracksMessage(), detectionsMessage()}; }

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tesmir::fuzz;
    const AlignedBytes aligned(data, size);
    if (!lumivex::net::TransactionServer::verify(aligned.data(), aligned.size()))
        return 0;
    const auto* request = lumivex::net::fbs::GetMessage(aligned.data())->request();
    if (!request)
        return 0;
    {
        tesmir::Detection2DModel detections;
        tesmir::Track2DModel tracks;
        for (int pass = 0; pass < 2; ++pass) {
            if (const auto* sent = request->request_as_Detection2DsAvailableRequest())
                detections.onDetection2DsAvailableRequest(sent);
            if (const auto* sent = request->request_as_Track2DsAvailableRequest())
                tracks.onTrack2DsAvailableRequest(sent);
            checkTracks(tracks);
        }
    }
    runPostedEvents();
    return 0;
}
