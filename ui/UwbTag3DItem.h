/*
 * Declares an overlay item whose world position and undistortion alpha determine the line vertices
 * it draws. The setters announce changes, updateGeometry() recomputes the points, and the
 * protected overrides hand them over for drawing.
 */
#pragma once

#include "ui/AbstractCameraLineItem.h"

namespace tesmir {

// A small cross over a camera's picture at a stage position: three segments of 0.2 m along the
// world axes, centred on it.
class UwbTag3DItem : public AbstractCameraLineItem {
    Q_OBJECT
    Q_PROPERTY(QVector3D worldPosition READ worldPosition WRITE setWorldPosition RESET resetWorldPosition NOTIFY
            worldPositionChanged)
    Q_PROPERTY(double undistortAlpha READ undistortAlpha WRITE setUndistortAlpha RESET resetUndistortAlpha NOTIFY
            undistortAlphaChanged)

public:
    // Two endpoints for each of the three segments.
    static constexpr int VERTICES = 6;

    explicit UwbTag3DItem(QQuickItem* parent = nullptr);

    QVector3D worldPosition() const { return _worldPosition; }
    double undistortAlpha() const { return _undistortAlpha; }

    // Both resets go through the virtual setters, so an override in a subclass sees them too.
    void resetWorldPosition() { setWorldPosition({}); }
    void resetUndistortAlpha() { setUndistortAlpha(-1); }

    QVector<QVector3D> computeUwbTagWorldPoints() const;

public slots:
    virtual bool setWorldPosition(const QVector3D& worldPosition);
    virtual bool setUndistortAlpha(double undistortAlpha);
    void updateGeometry() override;

signals:
    void worldPositionChanged(QVector3D worldPosition);
    void undistortAlphaChanged(double undistortAlpha);

protected:
    // writeVertices() fills exactly as many vertices as this returns.
    int vertexCount() const override;
    void writeVertices(QSGGeometry::Point2D* vertices) const override;

private:
    QVector3D _worldPosition;
    // The same value that resetUndistortAlpha() restores.
    double _undistortAlpha = -1;
};

} // namespace tesmir
