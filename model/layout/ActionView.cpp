/*
 * Remembers one chosen action per group in _actionUids and derives the current action by looking
 * up the current group there, so choosing an action, writing and reading all work on that map.
 */
#include "model/layout/ActionView.h"

namespace tesmir {

bool ActionView::setActionUid(const uint& value)
{
    if (value == actionUid())
        return false;
    // Stored before the signal, so a slot that calls actionUid() already gets the new value.
    _actionUids.setValueUid(actionGroupUid(), value);
    emit actionUidChanged(value);
    setReplicatedAttributeChanged(SELECTION_GROUP);
    return true;
}

flatbuffers::uoffset_t ActionView::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags&) const
{
    flatbuffers::Offset<fbs::ActionViewDisplayState> display;
    flatbuffers::Offset<fbs::ActionViewSelectionState> selection;
    if ((attributes >> DISPLAY_GROUP) & 1u)
        display = fbs::CreateActionViewDisplayState(builder, actionGroupExpanded());
    if ((attributes >> SELECTION_GROUP) & 1u) {
        // The map is serialized first, since its data must not be created while the selection
        // table is open.
        const auto actions = _actionUids.flatbuffersWrite(builder);
        selection = fbs::CreateActionViewSelectionState(builder, useGlobalActionUid(), actionGroupUid(), actions);
    }
    return fbs::CreateActionView(builder, display, selection).o;
}

bool ActionView::flatbuffersReadTable(const fbs::ActionView& table, const netrep::Flags&)
{
    if (const auto* display = table.display())
        setActionGroupExpanded(display->actionGroupExpanded());
    if (const auto* selection = table.selection()) {
        setUseGlobalActionUid(selection->useGlobalActionUid());
        setActionGroupUid(selection->actionGroupUid());
        _actionUids.flatbuffersRead(selection->actionUids());
        // The map was replaced without going through setActionUid, so the signal and the change
        // mark are issued here, once both group and map are in place.
        emit actionUidChanged(actionUid());
        setReplicatedAttributeChanged(SELECTION_GROUP);
    }
    return true;
}

} // namespace tesmir
