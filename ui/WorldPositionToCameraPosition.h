#pragma once

#include "lumivex/Camera.h"

#include <QObject>
#include <QPointer>
#include <QVector2D>
#include <QVector3D>

#include <optional>

namespace tesmir {

// A stage position (metres) as a normalised position in one camera's image, raw or undistorted,
// and whether the camera sees it. Recomputed on every change of an input and of the camera's
// configuration or pose; nothing is computed before the first change. GUI thread only.
class WorldPositionToCameraPosition : public QObject {
    Q_OBJECT
    Q_PROPERTY(lumivex::Camera* camera READ camera WRITE setCamera RESET resetCamera NOTIFY cameraChanged)
    Q_PROPERTY(QVector3D worldPosition READ worldPosition WRITE setWorldPosition RESET resetWorldPosition NOTIFY
            worldPositionChanged)
    Q_PROPERTY(double amountOutside READ amountOutside WRITE setAmountOutside RESET resetAmountOutside NOTIFY
            amountOutsideChanged)
    Q_PROPERTY(bool undistort READ undistort WRITE setUndistort RESET resetUndistort NOTIFY undistortChanged)
    Q_PROPERTY(double undistortAlpha READ undistortAlpha WRITE setUndistortAlpha RESET resetUndistortAlpha NOTIFY
            undistortAlphaChanged)
    Q_PROPERTY(QVector2D cameraPosition READ cameraPosition NOTIFY cameraPositionChanged)
    Q_PROPERTY(bool isInSight READ isInSight NOTIFY isInSightChanged)

public:
    explicit WorldPositionToCameraPosition(QObject* parent = nullptr);

    lumivex::Camera* camera() const { return _camera; }
    QVector3D worldPosition() const { return _worldPosition; }
    double amountOutside() const { return _amountOutside; }
    bool undistort() const { return _undistort; }
    double undistortAlpha() const { return _undistortAlpha; }
    QVector2D cameraPosition() const { return _cameraPosition; }
    bool isInSight() const { return _isInSight; }

    void resetCamera() { setCamera(nullptr); }
    void resetWorldPosition() { setWorldPosition({}); }
    void resetAmountOutside() { setAmountOutside(0); }
    void resetUndistort() { setUndistort(false); }
    void resetUndistortAlpha() { setUndistortAlpha(0); }

    // (0, 0) without a camera or while the camera gives no position (it has no image size).
    QVector2D cameraPositionBinding() const;
    bool cameraIsInSightBinding() const;

public slots:
    virtual bool setCamera(lumivex::Camera* camera);
    virtual bool setWorldPosition(const QVector3D& worldPosition);
    virtual bool setAmountOutside(double amountOutside);
    virtual bool setUndistort(bool undistort);
    virtual bool setUndistortAlpha(double undistortAlpha);
    virtual bool setCameraPosition(const QVector2D& cameraPosition);
    virtual bool setIsInSight(bool isInSight);
    void updatePosition();

signals:
    void cameraChanged(lumivex::Camera* camera);
    void worldPositionChanged(QVector3D worldPosition);
    void amountOutsideChanged(double amountOutside);
    void undistortChanged(bool undistort);
    void undistortAlphaChanged(double undistortAlpha);
    void cameraPositionChanged(QVector2D cameraPosition);
    void isInSightChanged(bool isInSight);

private:
    void onCameraChanged();
    std::optional<QVector2D> projectedPosition() const;

    QPointer<lumivex::Camera> _camera;
    QVector3D _worldPosition;
    double _amountOutside = 0;
    bool _undistort = false;
    double _undistortAlpha = 0;
    QVector2D _cameraPosition;
    bool _isInSight = false;
    // The camera whose signals reach this object.
    QPointer<lumivex::Camera> _connectedCamera;
};

} // namespace tesmir
