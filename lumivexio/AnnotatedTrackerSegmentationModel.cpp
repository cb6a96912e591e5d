/*
 * Forwards changes to the private class, which owns the segmentations and keeps two indexes of
 * references to them, and answers lookups from whichever index fits the question. Queries by
 * camera descend device, camera, frame and tracker; queries by tracker alone use the other index.
 * Results are new containers, but the references in them point into this model, so they end with
 * the segmentation they name.
 */
#include "lumivexio/AnnotatedTrackerSegmentationModel.h"

#include "lumivexio/AnnotatedTrackerSegmentationModelPrivate.h"

namespace lumivexio {

AnnotatedTrackerSegmentationModel::AnnotatedTrackerSegmentationModel() : _d(std::make_unique<AnnotatedTrackerSegmentationModelPrivate>()) {}
// Defined here because unique_ptr needs the complete private class to delete it, and the header
// only declares that class.
AnnotatedTrackerSegmentationModel::~AnnotatedTrackerSegmentationModel() = default;

// Inserts one by one instead of copying the indexes, whose references would still point into
// `other`. Going through `owned` keeps the insertion order.
AnnotatedTrackerSegmentationModel::AnnotatedTrackerSegmentationModel(const AnnotatedTrackerSegmentationModel& other) : _d(std::make_unique<AnnotatedTrackerSegmentationModelPrivate>())
{
    for (const auto& segmentation : other._d->owned)
        _d->insert(*segmentation);
}

AnnotatedTrackerSegmentationModel& AnnotatedTrackerSegmentationModel::operator=(const AnnotatedTrackerSegmentationModel& other)
{
    // The copy is complete before the move assignment replaces anything, so an exception while
    // copying leaves this model as it was.
    if (this != &other)
        *this = AnnotatedTrackerSegmentationModel(other);
    return *this;
}

// Leaves `other` with a null `_d`, which the other methods dereference without a test.
AnnotatedTrackerSegmentationModel::AnnotatedTrackerSegmentationModel(AnnotatedTrackerSegmentationModel&& other) noexcept = default;
AnnotatedTrackerSegmentationModel& AnnotatedTrackerSegmentationModel::operator=(AnnotatedTrackerSegmentationModel&& other) noexcept = default;

void AnnotatedTrackerSegmentationModel::insert(Segmentation segmentation) { _d->insert(std::move(segmentation)); }

bool AnnotatedTrackerSegmentationModel::erase(std::uint32_t deviceUid, std::uint32_t cameraUid, Milliseconds frameTime, std::uint32_t trackerUid)
{
    return _d->erase(deviceUid, cameraUid, frameTime, trackerUid);
}

// Drops both indexes together with the owned segmentations, so no index entry outlives its target.
void AnnotatedTrackerSegmentationModel::clear() { *_d = AnnotatedTrackerSegmentationModelPrivate(); }

std::optional<AnnotatedTrackerSegmentationModel::Ref> AnnotatedTrackerSegmentationModel::getSegmentation(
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

std::vector<AnnotatedTrackerSegmentationModel::Ref> AnnotatedTrackerSegmentationModel::getSegmentationsForTrack(std::uint32_t trackerUid) const
{
    const auto found = _d->trackers.find(trackerUid);
    return found == _d->trackers.end() ? std::vector<Ref>() : found->second;
}

// Looks the tracker up in each frame of the camera, so the cost grows with the camera's frames and
// not with the tracker's segmentations.
std::map<Milliseconds, AnnotatedTrackerSegmentationModel::Ref> AnnotatedTrackerSegmentationModel::getCameraSegmentationsForTrack(
    std::uint32_t deviceUid, std::uint32_t cameraUid, std::uint32_t trackerUid) const
{
    std::map<Milliseconds, Ref> frames;
    if (const auto* camera = _d->camera(deviceUid, cameraUid))
        for (const auto& [frameTime, trackers] : *camera)
            if (const auto found = trackers.find(trackerUid); found != trackers.end())
                frames.emplace(frameTime, found->second);
    return frames;
}

AnnotatedTrackerSegmentationModel::TrackerSegmentations AnnotatedTrackerSegmentationModel::getCameraSegmentationsAtTimestamp(
    std::uint32_t deviceUid, std::uint32_t cameraUid, Milliseconds frameTime) const
{
    return getCameraSegmentationsAtTimestampRange(deviceUid, cameraUid, frameTime, frameTime);
}

// Starts at the first frame not before `from`; both ends are included, and `from` after `to` gives
// an empty result. With tracker 1 in frame 10 and trackers 1 and 2 in frame 20, the range 10 to 20
// gives tracker 1 from frame 10 and tracker 2 from frame 20, because map insertion keeps a key
// that is already there.
AnnotatedTrackerSegmentationModel::TrackerSegmentations AnnotatedTrackerSegmentationModel::getCameraSegmentationsAtTimestampRange(
    std::uint32_t deviceUid, std::uint32_t cameraUid, Milliseconds from, Milliseconds to) const
{
    TrackerSegmentations result;
    if (const auto* camera = _d->camera(deviceUid, cameraUid))
        for (auto frame = camera->lower_bound(from); frame != camera->end() && frame->first <= to; ++frame)
            // The earliest frame of a tracker wins.
            result.insert(frame->second.begin(), frame->second.end());
    return result;
}

// Copies the whole index but not the segmentations: the copy doesn't follow later changes.
AnnotatedTrackerSegmentationModel::DevicesEntries AnnotatedTrackerSegmentationModel::getDevicesEntries() const { return _d->cameras; }

std::vector<AnnotatedTrackerSegmentationModel::Ref> AnnotatedTrackerSegmentationModel::entries() const
{
    std::vector<Ref> all;
    all.reserve(_d->owned.size());
    for (const auto& segmentation : _d->owned)
        all.emplace_back(*segmentation);
    return all;
}

bool AnnotatedTrackerSegmentationModel::empty() const { return _d->owned.empty(); }

std::size_t AnnotatedTrackerSegmentationModel::size() const { return _d->owned.size(); }

} // namespace lumivexio
