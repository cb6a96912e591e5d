#pragma once

#include "ui/Pose2DModel.h"

#include "lumivex/Camera.h"

#include <QObject>
#include <QPointer>

#include <opencv2/core/types.hpp>

#include <string>
#include <vector>

namespace tesmir {

// A second pose, owned, that follows `model` with its keypoints undistorted through the camera's
// intrinsic calibration (into the image of the camera's optimal new matrix at `undistortAlpha`),
// or copied while undistortion is off or impossible. Recomputed at once on every change of an
// input, of the pose and of the camera's configuration. GUI thread only.
class Pose2DUndistortModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(lumivex::Camera* camera READ camera WRITE setCamera NOTIFY cameraChanged)
    Q_PROPERTY(tesmir::Pose2DModel* model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(tesmir::Pose2DModel* undistortedModel READ undistortedModel CONSTANT)
    Q_PROPERTY(bool undistort READ undistort WRITE setUndistort NOTIFY undistortChanged)
    Q_PROPERTY(float undistortAlpha READ undistortAlpha WRITE setUndistortAlpha NOTIFY undistortAlphaChanged)

public:
    explicit Pose2DUndistortModel(QObject* parent = nullptr);

    lumivex::Camera* camera() const { return _camera; }
    Pose2DModel* model() const { return _model; }
    Pose2DModel* undistortedModel() const { return _undistortedModel; }
    bool undistort() const { return _undistort; }
    float undistortAlpha() const { return _undistortAlpha; }

    void updateUndistortModel();

public slots:
    bool setCamera(lumivex::Camera* camera);
    bool setModel(tesmir::Pose2DModel* model);
    bool setUndistort(bool undistort);
    bool setUndistortAlpha(float undistortAlpha);

signals:
    void cameraChanged(lumivex::Camera* camera);
    void modelChanged(tesmir::Pose2DModel* model);
    void undistortChanged(bool undistort);
    void undistortAlphaChanged(float undistortAlpha);

private:
    // The undistorted keypoints, or a reason why there are none.
    bool undistortKeypoints(const QVector<QVector2D>& keypoints, QVector<QVector2D>& undistorted, std::string& reason);
    void copyInput(const std::string& reason);

    QPointer<lumivex::Camera> _camera;
    QPointer<Pose2DModel> _model;
    Pose2DModel* _undistortedModel;
    bool _undistort = false;
    float _undistortAlpha = 0;
    // Set once the reason for a copy was logged, cleared by the next undistortion.
    bool _warned = false;
    // Reused by every run, so that a run allocates only the output.
    std::vector<cv::Point2f> _pixels;
    std::vector<cv::Point2f> _undistortedPixels;
};

} // namespace tesmir
