#pragma once

#include "ui/Pose2DModel.h"

#include "engines/vorn/KeypointModel.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QVector2D>
#include <QVector>

namespace tesmir {

// The skeleton of one 2D pose over a camera's picture: one line per joint of the keypoint model,
// between the two keypoints it names, and a dot of `keypointWidth` on every keypoint (none at 0),
// all in the item's colour. Joints are looked up by keypoint
// name on the GUI thread when an input changes; a joint that names an unknown keypoint, or one
// the pose lacks, is left out and told once per change of the models, never per frame.
class Pose2DItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(double lineWidth READ lineWidth WRITE setLineWidth NOTIFY lineWidthChanged)
    Q_PROPERTY(double keypointWidth READ keypointWidth WRITE setKeypointWidth NOTIFY keypointWidthChanged)
    Q_PROPERTY(tesmir::Pose2DModel* pose2DModel READ pose2DModel WRITE setPose2DModel NOTIFY pose2DModelChanged)
    Q_PROPERTY(tesmir::KeypointModel* keypointModel READ keypointModel WRITE setKeypointModel NOTIFY keypointModelChanged)

public:
    explicit Pose2DItem(QQuickItem* parent = nullptr);

    QColor color() const { return _color; }
    double lineWidth() const { return _lineWidth; }
    double keypointWidth() const { return _keypointWidth; }
    Pose2DModel* pose2DModel() const { return _pose2DModel; }
    KeypointModel* keypointModel() const { return _keypointModel; }

    void setColor(const QColor& color);
    void setLineWidth(double lineWidth);
    void setKeypointWidth(double keypointWidth);
    void setPose2DModel(tesmir::Pose2DModel* model);
    void setKeypointModel(tesmir::KeypointModel* model);

    // The two ends of every drawn joint, in item pixels.
    const QVector<QVector2D>& segments() const { return _segments; }
    // The centre of every dot, in item pixels.
    const QVector<QVector2D>& dots() const { return _dots; }

public slots:
    void updateMaterial();
    void updateGeometry();

signals:
    void colorChanged();
    void lineWidthChanged();
    void keypointWidthChanged();
    void pose2DModelChanged();
    void keypointModelChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    int keypointIndex(const QString& name) const;
    void updateSegments(const QVector<QVector2D>& keypoints, const QVector2D& scale);
    void updateDots(QSGNode* lines);

    QColor _color = Qt::white;
    double _lineWidth = 1;
    double _keypointWidth = 0;
    QPointer<Pose2DModel> _pose2DModel;
    QPointer<KeypointModel> _keypointModel;
    // Written on the GUI thread, read by the scene graph while the GUI thread waits.
    QVector<QVector2D> _segments;
    QVector<QVector2D> _dots;
    bool _geometryDirty = true;
    bool _materialDirty = true;
    bool _dotsDirty = true;
    bool _dotColourDirty = true;
    // Whether the next lookup tells of unknown names, and of indexes beyond the pose.
    bool _checkNames = true;
    bool _checkIndexes = true;
};

} // namespace tesmir
