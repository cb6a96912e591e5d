#pragma once

#include "lumivexio/AnnotatedTrackerSegmentationModel.h"

namespace lumivexio {

// Owns the segmentations and indexes each once by tracker and once by device, camera, frame
// time and tracker; no level of the camera index is ever left empty.
class AnnotatedTrackerSegmentationModelPrivate {
public:
    using Model = AnnotatedTrackerSegmentationModel;

    void insert(Model::Segmentation segmentation);
    bool erase(std::uint32_t deviceUid, std::uint32_t cameraUid, Milliseconds frameTime, std::uint32_t trackerUid);
    const Model::FrameSegmentations* camera(std::uint32_t deviceUid, std::uint32_t cameraUid) const;

    std::map<std::uint32_t, std::vector<Model::Ref>> trackers;
    Model::DevicesEntries cameras;
    std::vector<std::unique_ptr<Model::Segmentation>> owned;
};

} // namespace lumivexio
