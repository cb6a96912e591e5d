#pragma once

#include "commands/MaskTiles.h"
#include "commands/ShowCommandKeys.h"
#include "replication/command/Command.h"
#include "replication/obj/Path.h"

#include <QImage>
#include <QVector>

namespace tesmir::command {

// Pen strokes painted onto a camera's mask: black when additive, white otherwise. The strokes of
// one touch (same touch id, camera and mode) merge into one undo step, whose undo restores the
// mask from before the touch and whose redo repaints every stroke onto it. A step keeps only the
// tiles of the mask its strokes changed, so a long history of small strokes stays small. Exists
// only on the local stack: it is never serialised.
class LumivexCameraDrawLineMaskCommand : public netrep::command::Command {
public:
    static constexpr std::uint32_t KEY = SHOW_COMMAND_KEYS["LumivexCameraDrawLineMaskCommand"];

    // Ends given as fractions of the mask's width and height, the brush width in mask pixels.
    struct DrawOp {
        float fromX;
        float fromY;
        float toX;
        float toY;
        float brushWidth;
    };

    LumivexCameraDrawLineMaskCommand(netrep::obj::Path cameraPath, const DrawOp& stroke, bool additive, int touchId,
        netrep::command::Command* parent = nullptr);

    using netrep::command::Command::redo;
    using netrep::command::Command::undo;
    void redo(netrep::obj::ObjectNode* root, const std::uint32_t& userUid) override;
    void undo(netrep::obj::ObjectNode* root, const std::uint32_t& userUid) override;
    bool mergeWith(const QUndoCommand* other) override;
    std::uint32_t key() const override { return KEY; }
    std::size_t memoryUse() const override;

    const QVector<DrawOp>& strokes() const { return _strokes; }

private:
    void paint(QImage& image) const;
    // The mask pixels the strokes may reach.
    QRect reach(const QSize& maskSize) const;

    netrep::obj::Path _cameraPath;
    QVector<DrawOp> _strokes;
    bool _additive;
    int _touchId;
    // Whether the camera had no mask before the first stroke: undo then removes it.
    bool _noMaskBefore = false;
    MaskTiles _before;
};

} // namespace tesmir::command
