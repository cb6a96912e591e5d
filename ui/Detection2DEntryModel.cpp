#include "ui/Detection2DEntryModel.h"

#include "common/Assign.h"
#include "lumivex/net/fbs/Message_generated.h"

namespace tesmir {

bool Detection2DEntryModel::setDetectionUid(uint value)
{
    return common::assignAndNotify(this, _detectionUid, value, &Detection2DEntryModel::detectionUidChanged);
}

bool Detection2DEntryModel::setDetectionClassUid(uint value)
{
    return common::assignAndNotify(this, _detectionClassUid, value, &Detection2DEntryModel::detectionClassUidChanged);
}

void Detection2DEntryModel::inflateFromBboxDetection(const lumivex::net::fbs::BoundingBoxDetection& detection)
{
    setConfidence(detection.confidence());
    setDetectionClassUid(detection.class_uid());
    inflateBox(detection.bbox());
    inflatePose(detection.pose());
}

} // namespace tesmir
