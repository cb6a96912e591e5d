#pragma once

#include "ui/Box2DEntryModel.h"

#include "lumivex/Camera.h"

#include <QObject>
#include <QPointer>

namespace tesmir {

// The box of one 2D entry as a camera view draws it: 0, 0, 0, 0 without camera or entry, the
// entry's own box while `undistort` is off, and its box in the undistorted image (the camera's
// optimal new matrix at `undistortAlpha`) while it is on. Recomputed when the entry's box, the
// camera's configuration or a switch changes; a failed undistortion keeps the previous box.
class Box2DUndistortModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(lumivex::Camera* camera READ camera WRITE setCamera NOTIFY cameraChanged)
    Q_PROPERTY(float bboxX READ bboxX NOTIFY bboxShapeChanged)
    Q_PROPERTY(float bboxY READ bboxY NOTIFY bboxShapeChanged)
    Q_PROPERTY(float bboxWidth READ bboxWidth NOTIFY bboxShapeChanged)
    Q_PROPERTY(float bboxHeight READ bboxHeight NOTIFY bboxShapeChanged)
    Q_PROPERTY(bool undistort READ undistort WRITE setUndistort NOTIFY undistortChanged)
    Q_PROPERTY(float undistortAlpha READ undistortAlpha WRITE setUndistortAlpha NOTIFY undistortAlphaChanged)

public:
    using QObject::QObject;

    lumivex::Camera* camera() const { return _camera; }
    float bboxX() const { return _box.x; }
    float bboxY() const { return _box.y; }
    float bboxWidth() const { return _box.width; }
    float bboxHeight() const { return _box.height; }
    bool undistort() const { return _undistort; }
    float undistortAlpha() const { return _undistortAlpha; }

    bool setCamera(lumivex::Camera* camera);
    bool setUndistort(bool undistort);
    bool setUndistortAlpha(float undistortAlpha);

signals:
    void cameraChanged();
    void modelChanged();
    void bboxShapeChanged();
    void undistortChanged();
    void undistortAlphaChanged();

protected:
    Box2DEntryModel* entry() const { return _entry; }
    bool setEntry(Box2DEntryModel* entry);

private:
    void _computeShape();
    void setShape(const Box2DShape& box);

    QPointer<lumivex::Camera> _camera;
    QPointer<Box2DEntryModel> _entry;
    Box2DShape _box;
    bool _undistort = false;
    float _undistortAlpha = 0;
};

} // namespace tesmir
