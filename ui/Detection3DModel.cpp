/*
 * Routes each detections request to the row of the camera or stereo pair it names, making that row
 * when the source first reports. The request handler picks the uids, findOrAppend looks for the
 * row and appends one if the cap admits it, and the request is then handed whole to the camera
 * model. Rows store NO_CAMERA for a uid they lack, while lookups use an empty optional for it.
 */
#include "ui/Detection3DModel.h"

#include "lumivex/net/fbs/Message_generated.h"
#include "model/Logger.h"

namespace tesmir {
namespace {

// An empty optional matches nothing, so a uid the caller leaves out never selects a row.
bool matchesGiven(std::optional<qint64> given, qint64 held) { return given && *given == held; }

} // namespace

Detection3DModel::Detection3DModel(QObject* parent)
    : ivra::Ivra<Detection3DCameraModel>(
        parent, {"deviceUid", "monoCameraUid", "leftCameraUid", "rightCameraUid", "qtObject"})
{
}

Detection3DCameraModel* Detection3DModel::getFromCameraId(uint deviceUid, std::optional<qint64> monoCameraUid,
    std::optional<qint64> leftCameraUid, std::optional<qint64> rightCameraUid) const
{
    for (int row = 0; row < count(); ++row) {
        Detection3DCameraModel* camera = get(row);
        // One equal uid is enough: asked for left 3 and right 4, a row of the device holding left
        // 3 and right 9 is returned.
        if (camera->deviceUid() == deviceUid
            && (matchesGiven(leftCameraUid, camera->leftCameraUid()) || matchesGiven(rightCameraUid, camera->rightCameraUid())
                || matchesGiven(monoCameraUid, camera->monoCameraUid())))
            return camera;
    }
    return nullptr;
}

Detection3DCameraModel* Detection3DModel::findOrAppend(uint deviceUid, qint64 mono, qint64 left, qint64 right)
{
    // Without this, NO_CAMERA would equal the NO_CAMERA held by other rows, and a mono request
    // could land in a stereo row of the same device.
    const auto given = [](qint64 uid) { return uid == Detection3DCameraModel::NO_CAMERA ? std::nullopt : std::optional(uid); };
    if (Detection3DCameraModel* camera = getFromCameraId(deviceUid, given(mono), given(left), given(right)))
        return camera;
    // Asked only for a new source: once the cap refuses, rows already present still get their
    // updates.
    if (!_cap.admits(*this, deviceUid))
        return nullptr;
    auto* camera = new Detection3DCameraModel;
    // The uids are set before append, so whoever reacts to the insertion reads a complete row.
    camera->setDeviceUid(deviceUid);
    camera->setMonoCameraUid(mono);
    camera->setLeftCameraUid(left);
    camera->setRightCameraUid(right);
    append(camera);
    return camera;
}

void Detection3DModel::onDetection3DsAvailableRequest(const lumivex::net::fbs::Detection3DsAvailableRequest* request)
{
    constexpr qint64 none = Detection3DCameraModel::NO_CAMERA;
    Detection3DCameraModel* camera = nullptr;
    if (const auto* mono = request->mono()) {
        camera = findOrAppend(mono->device_uid(), mono->camera_uid(), none, none);
    } else if (request->left() && request->right()) {
        const auto* left = request->left();
        const auto* right = request->right();
        // A row holds a single device uid, so a pair spread over two devices has no row to go to.
        if (left->device_uid() != right->device_uid()) {
            Logger::TESMIR->warn("different left & right device uid isn't supported");
            return;
        }
        camera = findOrAppend(left->device_uid(), none, left->camera_uid(), right->camera_uid());
    }
    // Null when the request named no usable source, such as a left without a right, or when the
    // cap refused a new row.
    if (camera)
        camera->onDetection3DsAvailableRequest(*request);
}

} // namespace tesmir
