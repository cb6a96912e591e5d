#include "ui/Detection3DEntryModel.h"

#include "common/Assign.h"
#include "lumivex/net/fbs/Message_generated.h"

namespace tesmir {

bool Detection3DEntryModel::setDetectionUid(uint value)
{
    return common::assignAndNotify(this, _detectionUid, value, &Detection3DEntryModel::detectionUidChanged);
}

bool Detection3DEntryModel::setClassUid(uint value)
{
    return common::assignAndNotify(this, _classUid, value, &Detection3DEntryModel::classUidChanged);
}

bool Detection3DEntryModel::setConfidence(float value)
{
    return common::assignAndNotify(this, _confidence, value, &Detection3DEntryModel::confidenceChanged);
}

bool Detection3DEntryModel::setBboxX(float value)
{
    return common::assignAndNotify(this, _bboxX, value, &Detection3DEntryModel::bboxXChanged);
}

bool Detection3DEntryModel::setBboxY(float value)
{
    return common::assignAndNotify(this, _bboxY, value, &Detection3DEntryModel::bboxYChanged);
}

bool Detection3DEntryModel::setBboxZ(float value)
{
    return common::assignAndNotify(this, _bboxZ, value, &Detection3DEntryModel::bboxZChanged);
}

bool Detection3DEntryModel::setBboxWidth(float value)
{
    return common::assignAndNotify(this, _bboxWidth, value, &Detection3DEntryModel::bboxWidthChanged);
}

bool Detection3DEntryModel::setBboxDepth(float value)
{
    return common::assignAndNotify(this, _bboxDepth, value, &Detection3DEntryModel::bboxDepthChanged);
}

bool Detection3DEntryModel::setBboxHeight(float value)
{
    return common::assignAndNotify(this, _bboxHeight, value, &Detection3DEntryModel::bboxHeightChanged);
}

void Detection3DEntryModel::inflateFromDetection3D(const lumivex::net::fbs::Detection3D& detection)
{
    setConfidence(detection.confidence());
    setClassUid(detection.class_uid());
    const auto* position = detection.bbox_position();
    setBboxX(position ? float(position->x()) : 0.f);
    setBboxY(position ? float(position->y()) : 0.f);
    setBboxZ(position ? float(position->z()) : 0.f);
    const auto* extent = detection.bbox_size();
    setBboxWidth(extent ? float(extent->x()) : 1.f);
    setBboxDepth(extent ? float(extent->y()) : 1.f);
    setBboxHeight(extent ? float(extent->z()) : 1.f);
    emit updated();
}

} // namespace tesmir
