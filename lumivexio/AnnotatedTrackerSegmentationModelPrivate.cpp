/*
 * Keeps the owning list and the two indexes in step: an insert first erases whatever has the same
 * four keys, then adds to all three, and an erase removes from all three. The camera index decides
 * whether a segmentation exists, so an erase that finds nothing there returns before changing
 * anything.
 */
#include "lumivexio/AnnotatedTrackerSegmentationModelPrivate.h"

#include <algorithm>

namespace lumivexio {
namespace {

using Segmentation = AnnotatedTrackerSegmentationModel::Segmentation;

// The four values that identify a segmentation, used to find it in the two lists that aren't keyed
// by all of them.
struct Key {
    std::uint32_t device;
    std::uint32_t camera;
    Milliseconds frameTime;
    std::uint32_t tracker;

    bool matches(const Segmentation& s) const
    {
        return s.device_uid == device && s.camera_uid == camera && s.frame_timestamp == frameTime.count()
            && s.tracker_uid == tracker;
    }
};

// Drops the level `found` points at once it holds nothing.
template <class Map, class Iterator>
void eraseIfEmpty(Map& map, Iterator found)
{
    if (found->second.empty())
        map.erase(found);
}

} // namespace

void AnnotatedTrackerSegmentationModelPrivate::insert(Model::Segmentation segmentation)
{
    // Without this the camera index would keep its old reference, since `emplace` doesn't
    // overwrite, and the lists would hold two segmentations for one key.
    erase(segmentation.device_uid, segmentation.camera_uid, Milliseconds(segmentation.frame_timestamp),
        segmentation.tracker_uid);
    // Each segmentation has its own heap allocation, so references to it survive when `owned`
    // grows or closes a gap.
    owned.push_back(std::make_unique<Model::Segmentation>(std::move(segmentation)));
    const Model::Segmentation& stored = *owned.back();
    trackers[stored.tracker_uid].emplace_back(stored);
    cameras[stored.device_uid][stored.camera_uid][Milliseconds(stored.frame_timestamp)].emplace(stored.tracker_uid, stored);
}

bool AnnotatedTrackerSegmentationModelPrivate::erase(
    std::uint32_t deviceUid, std::uint32_t cameraUid, Milliseconds frameTime, std::uint32_t trackerUid)
{
    const auto device = cameras.find(deviceUid);
    if (device == cameras.end())
        return false;
    const auto camera = device->second.find(cameraUid);
    if (camera == device->second.end())
        return false;
    const auto frame = camera->second.find(frameTime);
    if (frame == camera->second.end() || !frame->second.erase(trackerUid))
        return false;
    // From the inside out: removing an empty frame can empty its camera, and that its device. Each
    // iterator is used before the level holding it can go.
    eraseIfEmpty(camera->second, frame);
    eraseIfEmpty(device->second, camera);
    eraseIfEmpty(cameras, device);

    const Key key{deviceUid, cameraUid, frameTime, trackerUid};
    const auto tracker = trackers.find(trackerUid);
    if (tracker != trackers.end()) {
        auto& list = tracker->second;
        // Has to come before the removal from `owned`, because `matches` reads the segmentations
        // through these references.
        list.erase(std::remove_if(list.begin(), list.end(), [&](Model::Ref s) { return key.matches(s); }), list.end());
        eraseIfEmpty(trackers, tracker);
    }
    const auto before = owned.size();
    owned.erase(std::remove_if(owned.begin(), owned.end(), [&](const auto& s) { return key.matches(*s); }), owned.end());
    return owned.size() != before;
}

const AnnotatedTrackerSegmentationModel::FrameSegmentations* AnnotatedTrackerSegmentationModelPrivate::camera(
    std::uint32_t deviceUid, std::uint32_t cameraUid) const
{
    const auto device = cameras.find(deviceUid);
    if (device == cameras.end())
        return nullptr;
    const auto camera = device->second.find(cameraUid);
    return camera == device->second.end() ? nullptr : &camera->second;
}

} // namespace lumivexio
