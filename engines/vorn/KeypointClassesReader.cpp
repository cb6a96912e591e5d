/*
 * Merges one ClassesInfo message into the camera models. read finds or creates the camera and then
 * each class, and readClass refills that class, keypoints first because joints are resolved
 * against them. Existing camera and class models are updated in place, while new ones are filled
 * before they are appended to their parent. Input that is skipped leaves a warning, and the rest
 * of the message is still read where possible.
 */
#include "engines/vorn/KeypointClassesReader.h"

#include "engines/vorn/KeypointCamerasModel.h"

#include "common/qt/FbsText.h"
#include "model/Logger.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace tesmir {

namespace lvfbs = lumivex::net::fbs;

namespace {

// A channel the core sends as 0 to 1; anything else (from a faulty peer) is clamped.
float channel(double value) { return std::isfinite(value) ? float(std::clamp(value, 0.0, 1.0)) : 0.f; }

// A missing colour gives a default QColor, which is invalid, rather than black.
QColor colorOf(const lvfbs::Vector3* color)
{
    return color ? QColor::fromRgbF(channel(color->x()), channel(color->y()), channel(color->z()), 1.f) : QColor();
}

// Both uids must match, since a camera uid alone does not identify a camera across devices.
// Returns null when there is none.
KeypointCameraModel* findCamera(const KeypointCamerasModel& cameras, int deviceUid, int cameraUid)
{
    for (int i = 0; i < cameras.count(); ++i) {
        KeypointCameraModel* camera = cameras.get(i);
        if (camera->deviceUid() == deviceUid && camera->cameraUid() == cameraUid)
            return camera;
    }
    return nullptr;
}

KeypointModel* findClass(const KeypointCameraModel& camera, int classId)
{
    for (int i = 0; i < camera.count(); ++i) {
        KeypointModel* model = camera.get(i);
        if (model->classId() == classId)
            return model;
    }
    return nullptr;
}

// The keypoints in index order while the indexes run 0, 1, 2 ... without a gap; a repeated
// index keeps its first keypoint.
std::vector<const lvfbs::KeypointInfo*> keypointsInOrder(
    const flatbuffers::Vector<flatbuffers::Offset<lvfbs::KeypointInfo>>& keypoints, KeypointClassesReader::Lines& lines)
{
    std::vector<const lvfbs::KeypointInfo*> sorted(keypoints.begin(), keypoints.end());
    // The stable sort keeps equal indexes in the order they were sent, which is what makes the
    // first of them win below.
    std::stable_sort(sorted.begin(), sorted.end(),
        [](const lvfbs::KeypointInfo* a, const lvfbs::KeypointInfo* b) { return a->index() < b->index(); });
    std::vector<const lvfbs::KeypointInfo*> taken;
    for (const lvfbs::KeypointInfo* keypoint : sorted) {
        if (!taken.empty() && keypoint->index() == taken.back()->index())
            continue;
        // The number taken so far is also the next index expected. Indexes 2, 0, 1, 1, 4 sort to
        // 0, 1, 1, 2, 4: the second 1 is skipped, 0 to 2 are taken, and 4 stops the loop with a
        // warning about index 3.
        if (keypoint->index() != taken.size()) {
            lines.warn("Fail to find keypoint with index {}, ignore remaining keypoints", taken.size());
            break;
        }
        taken.push_back(keypoint);
    }
    return taken;
}

} // namespace

void KeypointClassesReader::read(KeypointCamerasModel& cameras, const lvfbs::ClassesInfo& info, Lines& lines)
{
    const int deviceUid = int(info.device_uid());
    const int cameraUid = int(info.camera_uid());
    KeypointCameraModel* camera = findCamera(cameras, deviceUid, cameraUid);
    // Owns a new camera until it is appended at the end, and stays null when the camera was
    // already listed.
    std::unique_ptr<KeypointCameraModel> created;
    if (!camera) {
        created = std::make_unique<KeypointCameraModel>();
        created->setDeviceUid(deviceUid);
        created->setCameraUid(cameraUid);
        camera = created.get();
    }
    // Returning here discards a newly created camera, so a message without a class vector adds no
    // row. An empty vector does add a camera with no classes.
    if (!info.classes()) {
        lines.warn("ClassesInfo has no classes");
        return;
    }
    for (const lvfbs::ClassInfo* classInfo : *info.classes()) {
        const int classId = int(classInfo->uid());
        // A class uid repeated within one message finds the model appended for its first
        // occurrence, so the later description replaces the earlier.
        KeypointModel* model = findClass(*camera, classId);
        std::unique_ptr<KeypointModel> createdModel;
        if (!model) {
            createdModel = std::make_unique<KeypointModel>();
            createdModel->setClassId(classId);
            model = createdModel.get();
        }
        Logger::VORN->debug("Inflate Pose Keypoint Model for class {} for camera {}:{}", classInfo->uid(),
            info.device_uid(), info.camera_uid());
        if (!model->infoModel() || !model->jointModel())
            lines.warn("Pose Keypoint Model has no info or joint model");
        else
            readClass(*model, *classInfo, lines);
        if (createdModel)
            camera->append(createdModel.release());
    }
    if (created)
        cameras.append(created.release());
}

void KeypointClassesReader::readClass(KeypointModel& model, const lvfbs::ClassInfo& info, Lines& lines)
{
    // Both lists are emptied before anything is read, so a description without keypoints or joints
    // leaves none of the old ones behind.
    model.infoModel()->clear();
    model.jointModel()->clear();
    if (info.keypoints()) {
        QList<KeypointInfoModelEntry*> entries;
        for (const lvfbs::KeypointInfo* keypoint : keypointsInOrder(*info.keypoints(), lines)) {
            auto* entry = new KeypointInfoModelEntry;
            if (keypoint->name())
                entry->setName(common::qt::textOf(*keypoint->name()));
            entry->setColor(colorOf(keypoint->color()));
            entries.append(entry);
        }
        if (!entries.isEmpty())
            model.infoModel()->append(entries);
    }
    if (!info.joints())
        return;
    // Taken after the keypoints are filled in, so it counts accepted keypoints, not sent ones.
    // Without keypoints it is 0 and every joint is refused.
    const auto count = std::uint32_t(model.infoModel()->count());
    QList<KeypointJointModelEntry*> joints;
    for (const lvfbs::KeypointJoint* joint : *info.joints()) {
        // Names the end to report, from before to. With 3 keypoints, a joint from 1 to 5 reports
        // 5, and one from 7 to 9 reports 7.
        const std::uint32_t missing = joint->from() >= count ? joint->from() : joint->to();
        if (joint->from() >= count || joint->to() >= count) {
            lines.warn("Fail to find keypoint with index {}, ignore joint", missing);
            continue;
        }
        auto* entry = new KeypointJointModelEntry;
        // An accepted index is also the keypoint's row, because the accepted indexes run from 0
        // without a gap.
        entry->setFromKeypoint(model.infoModel()->get(int(joint->from()))->name());
        entry->setToKeypoint(model.infoModel()->get(int(joint->to()))->name());
        entry->setColor(colorOf(joint->color()));
        joints.append(entry);
    }
    if (!joints.isEmpty())
        model.jointModel()->append(joints);
}

} // namespace tesmir
