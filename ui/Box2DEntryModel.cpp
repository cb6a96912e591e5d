#include "ui/Box2DEntryModel.h"

#include "common/Assign.h"
#include "lumivex/net/fbs/Message_generated.h"

namespace tesmir {

bool Box2DEntryModel::setConfidence(float value)
{
    return common::assignAndNotify(this, _confidence, value, &Box2DEntryModel::confidenceChanged);
}

void Box2DEntryModel::setPose(Pose2DModel* pose)
{
    if (pose == _pose)
        return;
    if (_pose && _pose->parent() == this)
        _pose->deleteLater();
    _pose = pose;
    if (pose && !pose->parent())
        pose->setParent(this);
    emit poseChanged();
}

void Box2DEntryModel::inflateBox(const lumivex::net::fbs::BoundingBox* box)
{
    const float x = box ? float(box->x()) : 0.f;
    const float y = box ? float(box->y()) : 0.f;
    const float width = box ? float(box->width()) : 0.f;
    const float height = box ? float(box->height()) : 0.f;
    // Written as inequalities so that a NaN side always counts as moved.
    const bool moved = !(x == _bboxX) || !(y == _bboxY) || !(width == _bboxWidth) || !(height == _bboxHeight);
    _bboxX = x;
    _bboxY = y;
    _bboxWidth = width;
    _bboxHeight = height;
    if (moved)
        emit bboxShapeChanged();
}

void Box2DEntryModel::inflatePose(const lumivex::net::fbs::Pose2D* pose)
{
    if (!pose) {
        setPose(nullptr);
        return;
    }
    if (!_pose)
        setPose(new Pose2DModel(this));
    _pose->inflateFromPose2D(*pose);
}

} // namespace tesmir
