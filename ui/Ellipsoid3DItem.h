#pragma once

#include "ui/AbstractCameraLineItem.h"

#include <QRectF>

namespace tesmir {

// An ellipsoid of the stage (centre, full extents) over a camera's picture: three rings (near the
// bottom, at the middle and near the top) and four meridians of its grid of stacks × slices
// samples, 6·slices + 8·stacks − 8 vertices. A new slice or stack count takes effect at the next
// recomputation; fewer than 1 slice or 2 stacks draws nothing.
class Ellipsoid3DItem : public AbstractCameraLineItem {
    Q_OBJECT
    Q_PROPERTY(QVector3D position READ position WRITE setPosition RESET resetPosition NOTIFY positionChanged)
    Q_PROPERTY(QVector3D scale READ scale WRITE setScale RESET resetScale NOTIFY scaleChanged)
    Q_PROPERTY(int slices READ slices WRITE setSlices RESET resetSlices NOTIFY slicesChanged)
    Q_PROPERTY(int stacks READ stacks WRITE setStacks RESET resetStacks NOTIFY stacksChanged)
    Q_PROPERTY(QRectF rect READ rect WRITE setRect RESET resetRect NOTIFY rectChanged)
    Q_PROPERTY(double undistortAlpha READ undistortAlpha WRITE setUndistortAlpha RESET resetUndistortAlpha NOTIFY
            undistortAlphaChanged)

public:
    static constexpr int DEFAULT_SLICES = 16;
    static constexpr int DEFAULT_STACKS = 15;

    explicit Ellipsoid3DItem(QQuickItem* parent = nullptr);

    QVector3D position() const { return _position; }
    QVector3D scale() const { return _scale; }
    int slices() const { return _slices; }
    int stacks() const { return _stacks; }
    QRectF rect() const { return _rect; }
    double undistortAlpha() const { return _undistortAlpha; }

    void resetPosition() { setPosition({}); }
    void resetScale() { setScale({}); }
    void resetSlices() { setSlices(DEFAULT_SLICES); }
    void resetStacks() { setStacks(DEFAULT_STACKS); }
    void resetRect() { setRect({}); }
    void resetUndistortAlpha() { setUndistortAlpha(-1); }

    // The vertices a grid of these counts draws; 0 for a grid too small to have rings.
    static int vertexCountOf(int slices, int stacks);

public slots:
    virtual bool setPosition(const QVector3D& position);
    virtual bool setScale(const QVector3D& scale);
    virtual bool setSlices(int slices);
    virtual bool setStacks(int stacks);
    virtual bool setRect(const QRectF& rect);
    virtual bool setUndistortAlpha(double undistortAlpha);
    // Both at once with one recomputation, without their change signals.
    void setPositionAndScale(const QVector3D& position, const QVector3D& scale);
    void updateGeometry() override;

signals:
    void positionChanged(QVector3D position);
    void scaleChanged(QVector3D scale);
    void slicesChanged(int slices);
    void stacksChanged(int stacks);
    void rectChanged(QRectF rect);
    void undistortAlphaChanged(double undistortAlpha);

protected:
    int vertexCount() const override;
    void writeVertices(QSGGeometry::Point2D* vertices) const override;

private:
    bool gridComplete() const;

    QVector3D _position;
    QVector3D _scale;
    int _slices = DEFAULT_SLICES;
    int _stacks = DEFAULT_STACKS;
    QRectF _rect;
    double _undistortAlpha = -1;
    // The counts of the grid the prepared points were computed with.
    int _gridSlices = 0;
    int _gridStacks = 0;
    QVector<QVector2D> _normalised;
};

} // namespace tesmir
