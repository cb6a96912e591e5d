#pragma once

#include <QObject>
#include <QVector2D>
#include <QVector>

namespace lumivex::net::fbs {
struct Pose2D;
}

namespace tesmir {

// The 2D keypoints of one body: positions as fractions of the image (x to the right, y downwards)
// in the order of its class's keypoint descriptions, and one confidence per keypoint. One signal
// tells of any change.
class Pose2DModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVector<QVector2D> keypoints READ keypoints WRITE setKeypoints NOTIFY dataChanged)
    Q_PROPERTY(QVector<qreal> confidences READ confidences WRITE setConfidences NOTIFY dataChanged)

public:
    using QObject::QObject;

    const QVector<QVector2D>& keypoints() const { return _keypoints; }
    const QVector<qreal>& confidences() const { return _confidences; }

    // Each stores a different vector (exact comparison) and emits dataChanged once.
    bool setKeypoints(const QVector<QVector2D>& keypoints);
    bool setConfidences(const QVector<qreal>& confidences);
    bool setPose(const QVector<QVector2D>& keypoints, const QVector<qreal>& confidences);
    // The pose the tracking core sent (absent vectors read as empty), stored in place: an
    // unchanged pose neither allocates nor signals.
    bool inflateFromPose2D(const lumivex::net::fbs::Pose2D& pose);

signals:
    void dataChanged();

private:
    QVector<QVector2D> _keypoints;
    QVector<qreal> _confidences;
};

} // namespace tesmir
