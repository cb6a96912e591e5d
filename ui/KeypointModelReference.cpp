/*
 * Picks the keypoint row whose class id equals the reference's, and searches again when that id
 * changes.
 */
#include "ui/KeypointModelReference.h"

#include "common/Assign.h"

namespace tesmir {

KeypointModelReference::KeypointModelReference(QObject* parent)
    : AbstractListReference(parent)
{
    connect(this, &KeypointModelReference::classIdChanged, this, &AbstractListReference::updateRef);
}

bool KeypointModelReference::setClassId(int value)
{
    return common::assignAndNotify(this, _classId, value, &KeypointModelReference::classIdChanged);
}

bool KeypointModelReference::matches(const QObject& row) const
{
    // A row of another type casts to null and counts as no match.
    const auto* keypoints = qobject_cast<const KeypointModel*>(&row);
    return keypoints && keypoints->classId() == _classId;
}

} // namespace tesmir
