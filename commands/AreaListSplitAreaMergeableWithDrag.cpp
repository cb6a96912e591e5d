#include "commands/AreaListSplitAreaMergeableWithDrag.h"

#include "commands/generated/AreaCommands.h"
#include "replication/command/UniqueCommand.h"

namespace tesmir::command {

namespace {

// The uid of the area a resize addresses: the last step of its path; 0 for an empty path.
std::uint32_t resizedArea(const netrep::command::BasePropertyCommand& resize)
{
    return resize.path().empty() ? 0 : resize.path().at(resize.path().size() - 1);
}

const netrep::command::BasePropertyCommand* areaResize(const QUndoCommand* child)
{
    const auto* command = dynamic_cast<const netrep::command::Command*>(child);
    if (!command || command->key() != SetAreaArea::KEY)
        return nullptr;
    return dynamic_cast<const netrep::command::BasePropertyCommand*>(command);
}

} // namespace

std::optional<QRect> AreaListSplitAreaMergeableWithDrag::draggedArea(const QUndoCommand* other) const
{
    if (!other || other->id() != static_cast<int>(AreaListSplitArea::KEY) || other->childCount() != 3)
        return std::nullopt;
    const auto* unique = dynamic_cast<const netrep::command::Command*>(other->child(0));
    if (!unique || unique->key() != netrep::command::UniqueCommand::KEY
        || static_cast<const netrep::command::UniqueCommand*>(unique)->uid() != _dragUid)
        return std::nullopt;
    const auto* first = areaResize(other->child(1));
    const auto* second = areaResize(other->child(2));
    if (!first || !second || first->path().empty() || second->path().empty())
        return std::nullopt;
    if (resizedArea(*second) == _areaUid && resizedArea(*first) == _newAreaUid)
        std::swap(first, second);
    if (resizedArea(*first) != _areaUid || resizedArea(*second) != _newAreaUid)
        return std::nullopt;
    return first->newValue().toRect();
}

bool AreaListSplitAreaMergeableWithDrag::canMergeWith(const QUndoCommand* other) const
{
    return draggedArea(other).has_value();
}

// The drag's resizes are already applied; the cut follows the split area's far edge.
bool AreaListSplitAreaMergeableWithDrag::mergeWith(const QUndoCommand* other)
{
    const std::optional<QRect> area = draggedArea(other);
    if (!area)
        return false;
    const int edge = _horizontal ? area->bottom() + 1 : area->right() + 1;
    _position = edge / double(Area::PAGE_UNITS);
    return true;
}

std::uint32_t AreaListSplitAreaMergeableWithDrag::key() const
{
    return KEY;
}

std::uint32_t AreaListSplitAreaMergeableWithDrag::dragUid() const
{
    return _dragUid;
}

void AreaListSplitAreaMergeableWithDrag::setDragUid(std::uint32_t dragUid)
{
    _dragUid = dragUid;
}

} // namespace tesmir::command
