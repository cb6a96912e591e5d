/*
 * Turns a pose given in fractions of the image into lines and dots for the Qt Quick scene graph. A
 * change of size, keypoint width or either model goes through updateGeometry, which works out
 * _segments and _dots in item pixels on the GUI thread and asks for a repaint. updatePaintNode
 * then only hands these vectors to the nodes, so no joint is looked up while painting. The dirty
 * flags tell the paint step what has changed since.
 */
#include "ui/Pose2DItem.h"

#include "ui/DotNode.h"
#include "ui/LineNode.h"

#include "model/Logger.h"

namespace tesmir {

Pose2DItem::Pose2DItem(QQuickItem* parent)
    : QQuickItem(parent)
{
    // Qt Quick calls updatePaintNode only for items with this flag; without it nothing would be
    // drawn.
    setFlag(ItemHasContents, true);
    // The stored points are in pixels, so a new size makes all of them stale.
    connect(this, &QQuickItem::widthChanged, this, &Pose2DItem::updateGeometry);
    connect(this, &QQuickItem::heightChanged, this, &Pose2DItem::updateGeometry);
    update();
}

void Pose2DItem::setColor(const QColor& color)
{
    if (color == _color)
        return;
    _color = color;
    emit colorChanged();
    updateMaterial();
}

void Pose2DItem::setLineWidth(double lineWidth)
{
    if (lineWidth == _lineWidth)
        return;
    _lineWidth = lineWidth;
    emit lineWidthChanged();
    // No stored point depends on the line width, and updatePaintNode passes it on at every run, so
    // a repaint is enough.
    update();
}

void Pose2DItem::setKeypointWidth(double keypointWidth)
{
    if (keypointWidth == _keypointWidth)
        return;
    _keypointWidth = keypointWidth;
    emit keypointWidthChanged();
    updateGeometry();
}

void Pose2DItem::setPose2DModel(Pose2DModel* model)
{
    if (model == _pose2DModel)
        return;
    // Otherwise the replaced model would go on triggering recomputations here.
    if (_pose2DModel)
        disconnect(_pose2DModel, &Pose2DModel::dataChanged, this, &Pose2DItem::updateGeometry);
    _pose2DModel = model;
    if (_pose2DModel)
        connect(_pose2DModel, &Pose2DModel::dataChanged, this, &Pose2DItem::updateGeometry);
    // Must be set before updateGeometry below, whose lookup reads and clears it.
    _checkIndexes = true;
    emit pose2DModelChanged();
    updateGeometry();
}

void Pose2DItem::setKeypointModel(KeypointModel* model)
{
    if (model == _keypointModel)
        return;
    _keypointModel = model;
    _checkNames = true;
    _checkIndexes = true;
    emit keypointModelChanged();
    updateGeometry();
}

void Pose2DItem::updateMaterial()
{
    _materialDirty = true;
    _dotColourDirty = true;
    update();
}

// The first entry with the name wins, and -1 means unknown. Needs _keypointModel and its info
// model to be non-null, which updateSegments checks before it calls.
int Pose2DItem::keypointIndex(const QString& name) const
{
    const KeypointInfoModel* infos = _keypointModel->infoModel();
    for (int i = 0; i < infos->count(); ++i) {
        if (infos->get(i)->name() == name)
            return i;
    }
    return -1;
}

void Pose2DItem::updateGeometry()
{
    _geometryDirty = true;
    _dotsDirty = true;
    static const QVector<QVector2D> none;
    // Both branches are const lvalues of one type, so the reference binds to the model's own
    // vector or to the shared empty one, without a copy.
    const QVector<QVector2D>& keypoints = _pose2DModel ? _pose2DModel->keypoints() : none;
    const QVector2D scale{float(width()), float(height())};
    updateSegments(keypoints, scale);
    _dots.clear();
    if (_keypointWidth > 0) {
        for (const QVector2D& keypoint : keypoints)
            _dots.append(keypoint * scale);
    }
    update();
}

void Pose2DItem::updateSegments(const QVector<QVector2D>& keypoints, const QVector2D& scale)
{
    _segments.clear();
    const KeypointJointModel* joints = _keypointModel ? _keypointModel->jointModel() : nullptr;
    if (!joints || !_keypointModel->infoModel())
        return;
    // A pose without keypoints is one not known yet: nothing to draw, nothing wrong.
    const bool checkIndexes = _checkIndexes && !keypoints.isEmpty();
    for (int i = 0; i < joints->count(); ++i) {
        const KeypointJointModelEntry* joint = joints->get(i);
        const int from = keypointIndex(joint->fromKeypoint());
        const int to = keypointIndex(joint->toKeypoint());
        if (from < 0 || to < 0) {
            if (_checkNames)
                Logger::TESMIR->warn("Invalid joint \"{}\" \"{}\"", joint->fromKeypoint().toStdString(),
                    joint->toKeypoint().toStdString());
            continue;
        }
        if (from >= keypoints.size() || to >= keypoints.size()) {
            if (checkIndexes)
                Logger::TESMIR->warn("Invalid joint indexes {} {}", from, to);
            continue;
        }
        // Ends are appended in pairs, two vertices per line: a keypoint at (0.5, 0.25) in a 640 x
        // 480 item becomes (320, 120).
        _segments.append(keypoints[from] * scale);
        _segments.append(keypoints[to] * scale);
    }
    _checkNames = false;
    // An empty pose leaves the index check pending, and the first pose with keypoints uses it up.
    // The early return above leaves both checks pending too.
    _checkIndexes = _checkIndexes && !checkIndexes;
}

// The dots are a child of the line node, drawn over the joints.
void Pose2DItem::updateDots(QSGNode* lines)
{
    auto* dots = static_cast<DotNode*>(lines->firstChild());
    // No node is made until there is a dot to show. Once it exists, an empty _dots still goes to
    // setDots, so that old dots disappear.
    if (!dots && _dots.isEmpty())
        return;
    if (!dots) {
        dots = new DotNode;
        lines->appendChildNode(dots);
        // A new node has neither colour nor dots yet, whatever the flags said before.
        _dotsDirty = _dotColourDirty = true;
    }
    if (_dotColourDirty)
        dots->setColor(_color);
    if (_dotsDirty)
        dots->setDots(_dots, float(_keypointWidth));
    _dotsDirty = _dotColourDirty = false;
}

QSGNode* Pose2DItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    QSGNode* lines = LineNode::updated(oldNode, _segments.size(), float(_lineWidth), _color, _materialDirty,
        _geometryDirty, [this](QSGGeometry::Point2D* vertices) {
            for (int i = 0; i < _segments.size(); ++i)
                vertices[i].set(_segments[i].x(), _segments[i].y());
        });
    updateDots(lines);
    return lines;
}

} // namespace tesmir
