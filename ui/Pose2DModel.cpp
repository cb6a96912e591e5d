/*
 * Stores keypoints and confidences and emits dataChanged only when one of them differs from what
 * is held. The setters all go through setPose, while inflateFromPose2D compares and copies
 * straight from the received buffer.
 */
#include "ui/Pose2DModel.h"

#include "lumivex/net/fbs/Message_generated.h"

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
    // Emitted after both vectors are stored, so a listener never reads new keypoints beside old
    // confidences.
    emit dataChanged();
    return true;
}

namespace {

// A null vector counts as size 0. The sizes are compared first, so held.at(i) stays in range, and
// the loop stops at the first difference; only then is everything written.
template <class Held, class Sent, class Convert>
bool storeIfDifferent(QVector<Held>& held, const flatbuffers::Vector<Sent>* sent, Convert convert)
{
    const int size = sent ? int(sent->size()) : 0;
    bool same = held.size() == size;
    for (int i = 0; same && i < size; ++i)
        same = held.at(i) == convert(sent->Get(flatbuffers::uoffset_t(i)));
    if (same)
        return false;
    held.resize(size);
    for (int i = 0; i < size; ++i)
        held[i] = convert(sent->Get(flatbuffers::uoffset_t(i)));
    return true;
}

} // namespace

bool Pose2DModel::inflateFromPose2D(const lumivex::net::fbs::Pose2D& pose)
{
    const bool keypointsChanged = storeIfDifferent(_keypoints, pose.keypoints(),
        [](const lumivex::net::fbs::Vector2* point) { return QVector2D(float(point->x()), float(point->y())); });
    // Runs even if the keypoints changed: joining the two calls with || would skip storing the
    // confidences.
    const bool confidencesChanged
        = storeIfDifferent(_confidences, pose.confidences(), [](float confidence) { return qreal(confidence); });
    if (!keypointsChanged && !confidencesChanged)
        return false;
    emit dataChanged();
    return true;
}

} // namespace tesmir
