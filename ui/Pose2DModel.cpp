#include "ui/Pose2DModel.h"

namespace tesmir {

bool Pose2DModel::setKeypoints(const QVector<QVector2D>& keypoints)
{
    return setPose(keypoints, _confidences);
}

bool Pose2DModel::setConfidences(const QVector<qreal>& confidences)
{
    return setPose(_keypoints, confidences);
}

bool Pose2DModel::setPose(const QVector<QVector2D>& keypoints, const QVector<qreal>& confidences)
{
    if (keypoints == _keypoints && confidences == _confidences)
        return false;
    _keypoints = keypoints;
    _confidences = confidences;
    emit dataChanged();
    return true;
}

} // namespace tesmir
