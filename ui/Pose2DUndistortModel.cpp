/*
 * Keeps an output pose in step with an input pose, a camera and two settings. Each setter stores
 * its value, signals it and calls updateUndistortModel, which also runs when the pose or the
 * camera's configuration changes. That method clears the output, copies the input or writes
 * undistorted keypoints; undistortKeypoints does the calculation and copyInput is the fallback
 * when it fails.
 */
#include "ui/Pose2DUndistortModel.h"

#include "engines/geometry/CameraIntrinsics.h"
#include "model/Logger.h"

#include <opencv2/calib3d.hpp>

namespace tesmir {

Pose2DUndistortModel::Pose2DUndistortModel(QObject* parent)
    : QObject(parent)
    , _undistortedModel(new Pose2DModel(this))
{
}

bool Pose2DUndistortModel::setCamera(lumivex::Camera* camera)
{
    if (camera == _camera)
        return false;
    // Drops every connection from the old camera to this object, so that its later changes no
    // longer recompute the output.
    if (_camera)
        disconnect(_camera, nullptr, this, nullptr);
    _camera = camera;
    if (_camera)
        connect(_camera, &lumivex::Camera::configurationChanged, this, &Pose2DUndistortModel::updateUndistortModel);
    emit cameraChanged(_camera);
    updateUndistortModel();
    return true;
}

bool Pose2DUndistortModel::setModel(Pose2DModel* model)
{
    if (model == _model)
        return false;
    if (_model)
        disconnect(_model, nullptr, this, nullptr);
    _model = model;
    if (_model)
        connect(_model, &Pose2DModel::dataChanged, this, &Pose2DUndistortModel::updateUndistortModel);
    emit modelChanged(_model);
    updateUndistortModel();
    return true;
}

bool Pose2DUndistortModel::setUndistort(bool undistort)
{
    if (undistort == _undistort)
        return false;
    _undistort = undistort;
    emit undistortChanged(_undistort);
    updateUndistortModel();
    return true;
}

bool Pose2DUndistortModel::setUndistortAlpha(float undistortAlpha)
{
    if (undistortAlpha == _undistortAlpha)
        return false;
    _undistortAlpha = undistortAlpha;
    emit undistortAlphaChanged(_undistortAlpha);
    updateUndistortModel();
    return true;
}

void Pose2DUndistortModel::updateUndistortModel()
{
    if (!_model) {
        // Without an input the output is emptied, so no earlier pose stays visible.
        _undistortedModel->setPose({}, {});
        return;
    }
    if (!_camera || !_undistort) {
        _undistortedModel->setPose(_model->keypoints(), _model->confidences());
        return;
    }
    QVector<QVector2D> undistorted;
    std::string reason;
    if (!undistortKeypoints(_model->keypoints(), undistorted, reason)) {
        copyInput(reason);
        return;
    }
    // Only a successful run arms the warning again: after failure, failure, success, failure, the
    // first and the last failure are logged.
    _warned = false;
    _undistortedModel->setPose(undistorted, _model->confidences());
}

// Goes from fractions to pixels, undistorts, and returns to fractions of the same size. At 1920 x
// 1080, (0.5, 0.5) enters as (960, 540); a result of (979.2, 540) is stored as (0.51, 0.5).
// Expects `undistorted` to be empty, since it appends.
bool Pose2DUndistortModel::undistortKeypoints(
    const QVector<QVector2D>& keypoints, QVector<QVector2D>& undistorted, std::string& reason)
{
    // Comes first because the width and height read below are used as divisors.
    if (!intrinsicImageSize(*_camera) || !hasIntrinsicCalibration(*_camera)) {
        reason = "the camera has no intrinsic calibration or size";
        return false;
    }
    const double width = _camera->intrinsicWidth();
    const double height = _camera->intrinsicHeight();
    // The namespace is spelled out because the member undistortAlpha() would otherwise hide the
    // free function of that name.
    const auto newMatrix = undistortedCameraMatrix(*_camera, tesmir::undistortAlpha(*_camera, _undistortAlpha));
    if (!newMatrix) {
        reason = "the camera's undistorted matrix is not finite";
        return false;
    }
    _pixels.clear();
    for (const QVector2D& keypoint : keypoints)
        _pixels.emplace_back(static_cast<float>(keypoint.x() * width), static_cast<float>(keypoint.y() * height));
    try {
        // Its iterative solver stops after its default 5 iterations.
        cv::undistortPoints(_pixels, _undistortedPixels, intrinsicCameraMatrix(*_camera),
            intrinsicDistortion(*_camera), cv::noArray(), *newMatrix);
    } catch (const cv::Exception& error) {
        // An OpenCV error becomes a reason here, so it does not travel up through the signal that
        // started the run.
        reason = error.what();
        return false;
    }
    // Confidences are matched to keypoints by index, so a different count must not reach the
    // output.
    if (_undistortedPixels.size() != _pixels.size()) {
        reason = "Missing undistorted keypoints";
        return false;
    }
    undistorted.reserve(keypoints.size());
    for (const cv::Point2f& pixel : _undistortedPixels)
        undistorted.append(QVector2D(static_cast<float>(pixel.x / width), static_cast<float>(pixel.y / height)));
    return true;
}

// Needs a non-null _model, which updateUndistortModel has checked. While failures go on, a new
// reason is not logged either.
void Pose2DUndistortModel::copyInput(const std::string& reason)
{
    if (!_warned) {
        Logger::TESMIR->warn("[{}] Pose2DUndistortModel shows the keypoints as they came: {}",
            static_cast<const void*>(this), reason);
        _warned = true;
    }
    _undistortedModel->setPose(_model->keypoints(), _model->confidences());
}

} // namespace tesmir
