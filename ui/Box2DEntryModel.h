#pragma once

#include "ui/Box2DShape.h"
#include "ui/Pose2DModel.h"

#include <QObject>
#include <QPointer>

namespace lumivex::net::fbs {
struct BoundingBox;
}

namespace tesmir {

// What a 2D detection and a 2D track share: a confidence, a box as fractions of the image, (x, y)
// its top-left corner, and an optional pose held through a guarded pointer (null once the pose
// is gone).
class Box2DEntryModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(float confidence READ confidence WRITE setConfidence RESET resetConfidence NOTIFY confidenceChanged)
    Q_PROPERTY(float bboxX READ bboxX NOTIFY bboxShapeChanged)
    Q_PROPERTY(float bboxY READ bboxY NOTIFY bboxShapeChanged)
    Q_PROPERTY(float bboxWidth READ bboxWidth NOTIFY bboxShapeChanged)
    Q_PROPERTY(float bboxHeight READ bboxHeight NOTIFY bboxShapeChanged)
    Q_PROPERTY(tesmir::Pose2DModel* pose READ pose WRITE setPose NOTIFY poseChanged)

public:
    using QObject::QObject;

    float confidence() const { return _confidence; }
    float bboxX() const { return _box.x; }
    float bboxY() const { return _box.y; }
    float bboxWidth() const { return _box.width; }
    float bboxHeight() const { return _box.height; }
    Pose2DModel* pose() const { return _pose; }

    virtual bool setConfidence(float value);
    void resetConfidence() { setConfidence(0); }
    // A pose this entry is the parent of is deleted later once replaced; a parentless one is adopted.
    void setPose(tesmir::Pose2DModel* pose);

signals:
    void confidenceChanged(float confidence);
    void bboxShapeChanged();
    void poseChanged();

protected:
    // The box sent (all 0 when absent); one signal when any side moved.
    void inflateBox(const lumivex::net::fbs::BoundingBox* box);
    // The pose sent, into the held pose or a new one; none drops the held pose.
    void inflatePose(const lumivex::net::fbs::Pose2D* pose);

private:
    float _confidence = 0;
    Box2DShape _box;
    QPointer<Pose2DModel> _pose;
};

} // namespace tesmir
