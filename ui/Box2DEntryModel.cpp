/*
 * Holds one entry's confidence, box and pose, and fills the last two from network messages, where
 * either may be absent.
 */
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
    // Deletion is deferred, so handlers of poseChanged can still let go of the old pose. A pose
    // with another parent is left to that parent.
    if (_pose && _pose->parent() == this)
        _pose->deleteLater();
    _pose = pose;
    if (pose && !pose->parent())
        pose->setParent(this);
    emit poseChanged();
}

void Box2DEntryModel::inflateBox(const lumivex::net::fbs::BoundingBox* box)
{
    const Box2DShape sent = box ? Box2DShape{float(box->x()), float(box->y()), float(box->width()), float(box->height())}
                                : Box2DShape{};
    if (_box.assign(sent))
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
    // Updating in place keeps the pointer, so poseChanged stays silent here.
    _pose->inflateFromPose2D(*pose);
}

} // namespace tesmir
