#pragma once

#include "ui/AbstractCameraLineItem.h"

#include <QRectF>

namespace tesmir {

// The twelve edges of a box of the stage (centre, Euler angles in degrees, full extents) over a
// camera's picture, with the bounding rectangle of its projected corners and how far the farthest
// corner lies outside the image. `rotation` and `scale` are the box's, not the item's own.
class BoundingBox3DItem : public AbstractCameraLineItem {
    Q_OBJECT
    Q_PROPERTY(QVector3D position READ position WRITE setPosition RESET resetPosition NOTIFY positionChanged)
    Q_PROPERTY(QVector3D rotation READ rotation WRITE setRotation RESET resetRotation NOTIFY rotationChanged)
    Q_PROPERTY(QVector3D scale READ scale WRITE setScale RESET resetScale NOTIFY scaleChanged)
    Q_PROPERTY(float undistortAlpha READ undistortAlpha WRITE setUndistortAlpha RESET resetUndistortAlpha NOTIFY
            undistortAlphaChanged)
    Q_PROPERTY(QRectF rect READ rect NOTIFY rectChanged)
    Q_PROPERTY(float worstAmountOutside READ worstAmountOutside NOTIFY worstAmountOutsideChanged)

public:
    static constexpr int CORNERS = 8;
    static constexpr int VERTICES = 24;

    explicit BoundingBox3DItem(QQuickItem* parent = nullptr);

    QVector3D position() const { return _position; }
    QVector3D rotation() const { return _rotation; }
    QVector3D scale() const { return _scale; }
    float undistortAlpha() const { return _undistortAlpha; }
    QRectF rect() const { return _rect; }
    float worstAmountOutside() const { return _worstAmountOutside; }

    void resetPosition() { setPosition({}); }
    void resetRotation() { setRotation({}); }
    void resetScale() { setScale({}); }
    void resetUndistortAlpha() { setUndistortAlpha(0); }

    // The corners c0 to c7 in the world, and their normalised image positions.
    QVector<QVector3D> computeBoundingBoxWorldPoints() const;
    QVector<QVector2D> computeBoundingBoxCameraPoints(const QVector<QVector3D>& world) const;

public slots:
    virtual bool setPosition(const QVector3D& position);
    virtual bool setRotation(const QVector3D& rotation);
    virtual bool setScale(const QVector3D& scale);
    virtual bool setUndistortAlpha(float undistortAlpha);
    virtual bool setRect(const QRectF& rect);
    virtual bool setWorstAmountOutside(float worstAmountOutside);
    // Both at once with one recomputation, without their change signals.
    void setPositionAndScale(const QVector3D& position, const QVector3D& scale);
    void updateGeometry() override;

signals:
    void positionChanged(QVector3D position);
    void rotationChanged(QVector3D rotation);
    void scaleChanged(QVector3D scale);
    void undistortAlphaChanged(float undistortAlpha);
    void rectChanged(QRectF rect);
    void worstAmountOutsideChanged(float worstAmountOutside);

protected:
    int vertexCount() const override;
    void writeVertices(QSGGeometry::Point2D* vertices) const override;

private:
    QVector3D _position;
    QVector3D _rotation;
    QVector3D _scale;
    float _undistortAlpha = 0;
    QRectF _rect;
    float _worstAmountOutside = 0;
};

} // namespace tesmir
