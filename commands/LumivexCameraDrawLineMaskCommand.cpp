#include "commands/LumivexCameraDrawLineMaskCommand.h"

#include "commands/MaskCommandTarget.h"
#include "replication/command/MemoryUse.h"

#include <QPainter>
#include <QPen>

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
    _previousMask = camera->mask();
    QImage working = _previousMask.copy();
    if (working.isNull()) {
        working = QImage(camera->width(), camera->height(), QImage::Format_Grayscale8);
        working.fill(Qt::white);
    }
    paint(working);
    if (working == _previousMask) {
        setObsolete(true);
        return;
    }
    camera->setMask(working);
}

void LumivexCameraDrawLineMaskCommand::undo(netrep::obj::ObjectNode* root, const std::uint32_t&)
{
    restoreMask(_cameraPath, root, _previousMask, *this);
}

std::size_t LumivexCameraDrawLineMaskCommand::memoryUse() const
{
    return Command::memoryUse() + netrep::command::memoryUse(_cameraPath)
        + static_cast<std::size_t>(_strokes.capacity()) * sizeof(DrawOp)
        + static_cast<std::size_t>(_previousMask.sizeInBytes());
}

bool LumivexCameraDrawLineMaskCommand::mergeWith(const QUndoCommand* other)
{
    const auto* stroke = dynamic_cast<const LumivexCameraDrawLineMaskCommand*>(other);
    if (!stroke || stroke->id() != id() || stroke->_touchId != _touchId || stroke->_additive != _additive
        || stroke->_cameraPath != _cameraPath)
        return false;
    _strokes += stroke->_strokes;
    return true;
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
