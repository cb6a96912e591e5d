#include "commands/LumivexCameraDrawLineMaskCommand.h"

#include "commands/MaskCommandTarget.h"
#include "replication/command/MemoryUse.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace tesmir::command {

LumivexCameraDrawLineMaskCommand::LumivexCameraDrawLineMaskCommand(
    netrep::obj::Path cameraPath, const DrawOp& stroke, bool additive, int touchId, netrep::command::Command* parent)
    : netrep::command::Command(QStringLiteral("Draw Line Mask"), parent)
    , _cameraPath(std::move(cameraPath))
    , _strokes{stroke}
    , _additive(additive)
    , _touchId(touchId)
{
}

void LumivexCameraDrawLineMaskCommand::redo(netrep::obj::ObjectNode* root, const std::uint32_t&)
{
    lumivex::Camera* camera = maskCommandTarget(_cameraPath, root);
    if (!camera) {
        fail();
        return;
    }
    const QImage current = camera->mask();
    _noMaskBefore = current.isNull();
    _before.clear();
    QImage working = current.copy();
    if (_noMaskBefore) {
        working = QImage(camera->width(), camera->height(), QImage::Format_Grayscale8);
        // A camera that has sent no picture yet has no size to paint a mask of.
        if (working.isNull()) {
            fail();
            return;
        }
        working.fill(Qt::white);
    } else {
        _before.keep(current, reach(current.size()));
    }
    paint(working);
    _before.dropUnchanged(working);
    if (!_noMaskBefore && _before.empty()) {
        setObsolete(true);
        return;
    }
    camera->setMask(working);
}

void LumivexCameraDrawLineMaskCommand::undo(netrep::obj::ObjectNode* root, const std::uint32_t&)
{
    lumivex::Camera* camera = maskCommandTarget(_cameraPath, root);
    QImage mask = camera ? camera->mask() : QImage();
    if (!camera || (!_noMaskBefore && !_before.restoreInto(mask))) {
        setObsolete(true);
        return;
    }
    camera->setMask(_noMaskBefore ? QImage() : mask);
    _before.clear();
}

std::size_t LumivexCameraDrawLineMaskCommand::memoryUse() const
{
    return Command::memoryUse() + netrep::command::memoryUse(_cameraPath)
        + static_cast<std::size_t>(_strokes.capacity()) * sizeof(DrawOp) + _before.memoryUse();
}

bool LumivexCameraDrawLineMaskCommand::mergeWith(const QUndoCommand* other)
{
    const auto* stroke = dynamic_cast<const LumivexCameraDrawLineMaskCommand*>(other);
    if (!stroke || stroke->id() != id() || stroke->_touchId != _touchId || stroke->_additive != _additive
        || stroke->_cameraPath != _cameraPath)
        return false;
    _strokes += stroke->_strokes;
    if (!_noMaskBefore)
        _before.absorb(stroke->_before);
    return true;
}

QRect LumivexCameraDrawLineMaskCommand::reach(const QSize& maskSize) const
{
    QRect reached;
    for (const DrawOp& stroke : _strokes) {
        if (std::isnan(stroke.brushWidth) || stroke.brushWidth < 0)
            continue;
        const QPoint from(int(float(maskSize.width()) * stroke.fromX), int(float(maskSize.height()) * stroke.fromY));
        const QPoint to(int(float(maskSize.width()) * stroke.toX), int(float(maskSize.height()) * stroke.toY));
        // Round caps reach half the width past each end; a pixel more for rounding.
        const int margin = int(std::ceil(std::min(stroke.brushWidth, float(1 << 16)) / 2)) + 2;
        reached |= QRect(from, to).normalized().adjusted(-margin, -margin, margin, margin);
    }
    return reached;
}

void LumivexCameraDrawLineMaskCommand::paint(QImage& image) const
{
    const float width = float(image.width());
    const float height = float(image.height());
    QPen pen(_additive ? Qt::black : Qt::white);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    for (const DrawOp& stroke : _strokes) {
        if (std::isnan(stroke.brushWidth) || stroke.brushWidth < 0)
            continue;
        const QPoint from(int(width * stroke.fromX), int(height * stroke.fromY));
        const QPoint to(int(width * stroke.toX), int(height * stroke.toY));
        pen.setWidthF(stroke.brushWidth);
        QPainter painter(&image);
        painter.setPen(pen);
        if (from == to)
            painter.drawPoint(from);
        else
            painter.drawLine(from, to);
    }
}

} // namespace tesmir::command
