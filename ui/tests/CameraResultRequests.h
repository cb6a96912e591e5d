#pragma once

#include "lumivex/net/fbs/Message_generated.h"

#include <flatbuffers/flatbuffers.h>

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

// Tracking-core requests as the link hands them on: built, then verified before they are read.
namespace tesmir::test {

struct ResultBox {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

struct ResultPose {
    std::vector<std::pair<double, double>> keypoints;
    std::vector<float> confidences;
};

struct Detection2DResult {
    std::optional<ResultBox> box;
    float confidence = 0;
    uint classUid = 0;
    std::optional<ResultPose> pose;
};

struct Track2DResult {
    std::optional<uint> uid;
    std::optional<ResultBox> box;
    float confidence = 0;
    uint classUid = 0;
    std::optional<ResultPose> pose;
};

struct Detection3DResult {
    float confidence = 0;
    uint classUid = 0;
    std::optional<std::array<double, 3>> position;
    std::optional<std::array<double, 3>> extent;
};

struct ResultSource {
    uint deviceUid = 0;
    uint cameraUid = 0;
};

// A finished buffer whose root table was verified.
template <class Table>
class VerifiedRequest {
public:
    explicit VerifiedRequest(flatbuffers::FlatBufferBuilder& builder)
        : _buffer(builder.Release())
    {
        flatbuffers::Verifier verifier(_buffer.data(), _buffer.size());
        if (!verifier.VerifyBuffer<Table>(nullptr))
            throw std::runtime_error("the request does not verify");
    }

    const Table* get() const { return flatbuffers::GetRoot<Table>(_buffer.data()); }
    const Table& operator*() const { return *get(); }
    const Table* operator->() const { return get(); }

private:
    flatbuffers::DetachedBuffer _buffer;
};

inline flatbuffers::Offset<lumivex::net::fbs::Pose2D> writePose(
    flatbuffers::FlatBufferBuilder& builder, const std::optional<ResultPose>& pose)
{
    if (!pose)
        return 0;
    std::vector<lumivex::net::fbs::Vector2> points;
    for (const auto& [x, y] : pose->keypoints)
        points.emplace_back(x, y);
    return lumivex::net::fbs::CreatePose2DDirect(builder, &points, &pose->confidences);
}

inline std::optional<lumivex::net::fbs::BoundingBox> fbsBox(const std::optional<ResultBox>& box)
{
    if (!box)
        return std::nullopt;
    return lumivex::net::fbs::BoundingBox(box->x, box->y, box->width, box->height);
}

inline VerifiedRequest<lumivex::net::fbs::Detection2DsAvailableRequest> detection2DsRequest(
    ResultSource source, const std::optional<std::vector<Detection2DResult>>& detections)
{
    flatbuffers::FlatBufferBuilder builder(1024);
    std::vector<flatbuffers::Offset<lumivex::net::fbs::BoundingBoxDetection>> written;
    for (const auto& detection : detections.value_or(std::vector<Detection2DResult>{})) {
        const auto pose = writePose(builder, detection.pose);
        const auto box = fbsBox(detection.box);
        written.push_back(lumivex::net::fbs::CreateBoundingBoxDetection(
            builder, box ? &*box : nullptr, detection.confidence, detection.classUid, pose));
    }
    const auto vector = detections ? builder.CreateVector(written) : 0;
    builder.Finish(lumivex::net::fbs::CreateDetection2DsAvailableRequest(
        builder, source.deviceUid, source.cameraUid, 0, vector));
    return VerifiedRequest<lumivex::net::fbs::Detection2DsAvailableRequest>(builder);
}

inline VerifiedRequest<lumivex::net::fbs::Track2DsAvailableRequest> track2DsRequest(
    ResultSource source, const std::optional<std::vector<Track2DResult>>& tracks)
{
    flatbuffers::FlatBufferBuilder builder(1024);
    std::vector<flatbuffers::Offset<lumivex::net::fbs::BoundingBoxTrack>> written;
    for (const auto& track : tracks.value_or(std::vector<Track2DResult>{})) {
        const auto pose = writePose(builder, track.pose);
        const auto box = fbsBox(track.box);
        lumivex::net::fbs::BoundingBoxTrackBuilder table(builder);
        if (track.uid)
            table.add_uid(*track.uid);
        if (box)
            table.add_bbox(&*box);
        table.add_confidence(track.confidence);
        table.add_class_uid(track.classUid);
        table.add_pose(pose);
        written.push_back(table.Finish());
    }
    const auto vector = tracks ? builder.CreateVector(written) : 0;
    builder.Finish(lumivex::net::fbs::CreateTrack2DsAvailableRequest(builder, source.deviceUid, source.cameraUid, 0, vector));
    return VerifiedRequest<lumivex::net::fbs::Track2DsAvailableRequest>(builder);
}

// Sources absent unless given; `detections` absent leaves the vector out.
inline VerifiedRequest<lumivex::net::fbs::Detection3DsAvailableRequest> detection3DsRequest(std::optional<ResultSource> mono,
    std::optional<ResultSource> left, std::optional<ResultSource> right,
    const std::optional<std::vector<Detection3DResult>>& detections)
{
    flatbuffers::FlatBufferBuilder builder(1024);
    const auto source = [&builder](const std::optional<ResultSource>& given) {
        return given ? lumivex::net::fbs::CreateDetection3DSource(builder, given->deviceUid, given->cameraUid)
                     : flatbuffers::Offset<lumivex::net::fbs::Detection3DSource>(0);
    };
    const auto monoSource = source(mono);
    const auto leftSource = source(left);
    const auto rightSource = source(right);
    std::vector<flatbuffers::Offset<lumivex::net::fbs::Detection3D>> written;
    for (const auto& detection : detections.value_or(std::vector<Detection3DResult>{})) {
        const auto vector3 = [](const std::optional<std::array<double, 3>>& v) {
            return v ? std::optional(lumivex::net::fbs::Vector3((*v)[0], (*v)[1], (*v)[2])) : std::nullopt;
        };
        const auto position = vector3(detection.position);
        const auto extent = vector3(detection.extent);
        written.push_back(lumivex::net::fbs::CreateDetection3D(builder, 0, detection.confidence, detection.classUid,
            position ? &*position : nullptr, extent ? &*extent : nullptr));
    }
    const auto vector = detections ? builder.CreateVector(written) : 0;
    builder.Finish(lumivex::net::fbs::CreateDetection3DsAvailableRequest(builder, monoSource, leftSource, rightSource, vector));
    return VerifiedRequest<lumivex::net::fbs::Detection3DsAvailableRequest>(builder);
}

} // namespace tesmir::test
