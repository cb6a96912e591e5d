#include "lumivexio/AnnotatedTrackerSegmentationModel.h"

#include "lumivexio/AnnotatedTrackerSegmentationModelPrivate.h"

namespace lumivexio {

using Model = AnnotatedTrackerSegmentationModel;
using Private = AnnotatedTrackerSegmentationModelPrivate;

Model::AnnotatedTrackerSegmentationModel() : _d(std::make_unique<Private>()) {}
Model::~AnnotatedTrackerSegmentationModel() = default;

Model::AnnotatedTrackerSegmentationModel(const Model& other) : _d(std::make_unique<Private>())
{
    for (const auto& segmentation : other._d->owned)
        _d->insert(*segmentation);
}

Model& Model::operator=(const Model& other)
{
    if (this != &other)
        *this = Model(other);
    return *this;
}

Model::AnnotatedTrackerSegmentationModel(Model&& other) noexcept = default;
Model& Model::operator=(Model&& other) noexcept = default;

void Model::insert(Segmentation segmentation) { _d->insert(std::move(segmentation)); }

bool Model::erase(std::uint32_t deviceUid, std::uint32_t cameraUid, Milliseconds frameTime, std::uint32_t trackerUid)
{
    return _d->erase(deviceUid, cameraUid, frameTime, trackerUid);
}

void Model::clear() { *_d = Private(); }

std::optional<Model::Ref> Model::getSegmentation(
    std::uint32_t deviceUid, std::uint32_t cameraUid, Milliseconds frameTime, std::uint32_t trackerUid) const
{
    const auto* camera = _d->camera(deviceUid, cameraUid);
    if (!camera)
        return std::nullopt;
    const auto frame = camera->find(frameTime);
    if (frame == camera->end())
        return std::nullopt;
    const auto found = frame->second.find(trackerUid);
    return found == frame->second.end() ? std::nullopt : std::optional<Ref>(found->second);
}

std::vector<Model::Ref> Model::getSegmentationsForTrack(std::uint32_t trackerUid) const
{
    const auto found = _d->trackers.find(trackerUid);
    return found == _d->trackers.end() ? std::vector<Ref>() : found->second;
}

std::map<Milliseconds, Model::Ref> Model::getCameraSegmentationsForTrack(
    std::uint32_t deviceUid, std::uint32_t cameraUid, std::uint32_t trackerUid) const
{
    std::map<Milliseconds, Ref> frames;
    if (const auto* camera = _d->camera(deviceUid, cameraUid))
        for (const auto& [frameTime, trackers] : *camera)
            if (const auto found = trackers.find(trackerUid); found != trackers.end())
                frames.emplace(frameTime, found->second);
    return frames;
}

Model::TrackerSegmentations Model::getCameraSegmentationsAtTimestamp(
    std::uint32_t deviceUid, std::uint32_t cameraUid, Milliseconds frameTime) const
{
    return getCameraSegmentationsAtTimestampRange(deviceUid, cameraUid, frameTime, frameTime);
}

Model::TrackerSegmentations Model::getCameraSegmentationsAtTimestampRange(
    std::uint32_t deviceUid, std::uint32_t cameraUid, Milliseconds from, Milliseconds to) const
{
    TrackerSegmentations result;
    if (const auto* camera = _d->camera(deviceUid, cameraUid))
        for (auto frame = camera->lower_bound(from); frame != camera->end() && frame->first <= to; ++frame)
            // The earliest frame of a tracker wins.
            result.insert(frame->second.begin(), frame->second.end());
    return result;
}

Model::DevicesEntries Model::getDevicesEntries() const { return _d->cameras; }

std::vector<Model::Ref> Model::entries() const
{
    std::vector<Ref> all;
    all.reserve(_d->owned.size());
    for (const auto& segmentation : _d->owned)
        all.emplace_back(*segmentation);
    return all;
}

bool Model::empty() const { return _d->owned.empty(); }

std::size_t Model::size() const { return _d->owned.size(); }

} // namespace lumivexio
