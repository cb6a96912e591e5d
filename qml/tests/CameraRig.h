#pragma once

#include "app/Application.h"

#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <QVector3D>

#include <memory>

namespace lumivex {
class Camera;
}

namespace tesmir {
class PlayerEngine;
}

namespace tesmir::test {

// What the camera views' cases set up beyond the fixture show ("rig" in QML): a camera whose
// picture of the floor is the floor itself, its frames, trackers and targets where a test puts
// them, results of the tracking core for a camera, and a replayed record whose annotated
// performers the player's tracking-core simulator turns into trackers and results.
class CameraRig : public QObject {
    Q_OBJECT

public:
    explicit CameraRig(Application& application, QObject* parent = nullptr);
    ~CameraRig() override;

    // Area 1 of user 1's page 1 shows the camera video view; the path of its view state.
    Q_INVOKABLE QVariant showCameraVideo();
    // A camera of that size one metre above the floor looking straight down: the floor point
    // (x, y, 0) shows at the normalised image position (x, y).
    Q_INVOKABLE void makeFloorCamera(uint deviceUid, uint cameraUid, int width, int height);
    // The camera of that device, both made when missing, with the names a LAN device gives.
    Q_INVOKABLE void addCamera(uint deviceUid, uint cameraUid, const QString& deviceName, const QString& cameraName);
    // A grey frame of the camera's size, every pixel `level`.
    Q_INVOKABLE void showFrame(uint deviceUid, uint cameraUid, int level);
    Q_INVOKABLE void setTracker(uint uid, const QVector3D& position, double validity);
    Q_INVOKABLE void setTargetPlace(uint uid, const QVector3D& position, const QVector3D& predicted, double validity);
    // Boxes of `kind` ("detections", "poseDetections", "tracks" or "poseTracks") for a camera:
    // maps of x, y, width, height, confidence, uid and, for a pose, keypoints (x0, y0, x1, ...).
    Q_INVOKABLE void sendBoxes(const QString& kind, uint deviceUid, uint cameraUid, const QVariantList& boxes);
    // 3D detections of a camera: maps of x, y, z, width, depth, height and confidence.
    Q_INVOKABLE void send3D(uint deviceUid, uint cameraUid, const QVariantList& detections);
    // Every result model emptied, every tracker invalid, the show's camera display switches back
    // to their defaults.
    Q_INVOKABLE void clearResults();
    // A record of performers 1 and 2 on the floor with their annotations, replayed from its
    // start with the tracking-core simulator on; false when no result came.
    Q_INVOKABLE bool replayRecord();
    Q_INVOKABLE void stopReplay();
    Q_INVOKABLE qulonglong undoMemory() const;

private:
    lumivex::Camera* camera(uint deviceUid, uint cameraUid) const;

    Application& _application;
    QTemporaryDir _records;
    std::unique_ptr<PlayerEngine> _player;
};

} // namespace tesmir::test
