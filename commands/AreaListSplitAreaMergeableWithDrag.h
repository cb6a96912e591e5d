#pragma once

#include "commands/AreaListSplitArea.h"

#include <QRect>

#include <optional>

namespace tesmir::command {

// A split that takes in the drag of its new handle which follows it, so that splitting and
// placing the handle is one undo step: a drag macro of the same drag uid resizing exactly the
// two areas of this split moves its cut to where the drag left it.
class AreaListSplitAreaMergeableWithDrag : public AreaListSplitArea {
public:
    static constexpr std::uint32_t KEY = SHOW_COMMAND_KEYS["AreaListSplitAreaMergeableWithDrag"];

    using AreaListSplitArea::AreaListSplitArea;

    bool canMergeWith(const QUndoCommand* other) const override;
    bool mergeWith(const QUndoCommand* other) override;
    std::uint32_t key() const override;

    std::uint32_t dragUid() const override;
    void setDragUid(std::uint32_t dragUid) override;

private:
    // The rectangle the drag gives the split area; nothing when `other` is not this split's drag.
    std::optional<QRect> draggedArea(const QUndoCommand* other) const;

    std::uint32_t _dragUid = 0;
};

} // namespace tesmir::command
