#pragma once

#include "lumivex/Camera.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QSGGeometry>
#include <QVector2D>
#include <QVector3D>
#include <QVector>

namespace tesmir {

// The base of the items that draw a stage shape as thin lines over a camera's picture: the shape's
// world points are projected through the camera into normalised image positions and multiplied by
// the item's size (the item lies over the picture with its size). Projection runs on the GUI
// thread when an input changes, never per frame, and not at all while `computeInternalGeometry`
// is off; the scene graph only copies the prepared points into its vertex buffer. The camera is
// not owned and is followed through a guarded pointer.
class AbstractCameraLineItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool computeInternalGeometry READ computeInternalGeometry WRITE setcomputeInternalGeometry RESET
            resetComputeInternalGeometry NOTIFY computeInternalGeometryChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor RESET resetColor NOTIFY colorChanged)
    Q_PROPERTY(double lineWidth READ lineWidth WRITE setLineWidth RESET resetLineWidth NOTIFY lineWidthChanged)
    Q_PROPERTY(lumivex::Camera* camera READ camera WRITE setCamera RESET resetCamera NOTIFY cameraChanged)
    Q_PROPERTY(bool undistort READ undistort WRITE setUndistort RESET resetUndistort NOTIFY undistortChanged)

public:
    bool computeInternalGeometry() const { return _computeInternalGeometry; }
    QColor color() const { return _color; }
    double lineWidth() const { return _lineWidth; }
    lumivex::Camera* camera() const { return _camera; }
    bool undistort() const { return _undistort; }

    void resetComputeInternalGeometry() { setcomputeInternalGeometry(true); }
    void resetColor() { setColor({}); }
    void resetLineWidth() { setLineWidth(2); }
    void resetCamera() { setCamera(nullptr); }
    void resetUndistort() { setUndistort(false); }

    // The prepared points, in item pixels.
    const QVector<QVector2D>& points() const { return _points; }

public slots:
    virtual bool setcomputeInternalGeometry(bool computeInternalGeometry);
    virtual bool setColor(const QColor& color);
    virtual bool setLineWidth(double lineWidth);
    virtual bool setCamera(lumivex::Camera* camera);
    virtual bool setUndistort(bool undistort);
    // Projects the shape again; nothing while computeInternalGeometry is off.
    virtual void updateGeometry() = 0;

signals:
    void computeInternalGeometryChanged(bool computeInternalGeometry);
    void colorChanged(QColor color);
    void lineWidthChanged(double lineWidth);
    void cameraChanged(lumivex::Camera* camera);
    void undistortChanged(bool undistort);

protected:
    explicit AbstractCameraLineItem(QQuickItem* parent);

    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    // How many vertices the prepared points give, 0 when they are incomplete; the pairs, in order.
    virtual int vertexCount() const = 0;
    virtual void writeVertices(QSGGeometry::Point2D* vertices) const = 0;

    // Normalised image positions of the world points: zeros without a camera, none when the
    // camera gives none (it has no image size).
    QVector<QVector2D> project(const QVector<QVector3D>& world, double undistortAlpha) const;
    // Stores the normalised positions in item pixels and asks for a new frame.
    void storePoints(const QVector<QVector2D>& normalised);

private:
    void followCamera();

    bool _computeInternalGeometry = true;
    QColor _color;
    double _lineWidth = 2;
    QPointer<lumivex::Camera> _camera;
    bool _undistort = false;
    // The camera whose configuration changes reach this item.
    QPointer<lumivex::Camera> _connectedCamera;
    // Written on the GUI thread, read by the scene graph while the GUI thread waits.
    QVector<QVector2D> _points;
    bool _geometryDirty = true;
    bool _materialDirty = true;
};

} // namespace tesmir
