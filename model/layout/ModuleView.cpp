/*
 * Writes and reads the module selection as one optional state group, so a table without it leaves
 * the current selection alone.
 */
#include "model/layout/ModuleView.h"

namespace tesmir {

flatbuffers::uoffset_t ModuleView::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags&) const
{
    flatbuffers::Offset<fbs::ModuleViewState> state;
    // With bit 0 clear, the offset stays null and the table simply has no state field.
    if ((attributes >> STATE_GROUP) & 1u)
        state = fbs::CreateModuleViewState(builder, useGlobalModuleUid(), moduleUid());
    return fbs::CreateModuleView(builder, state).o;
}

bool ModuleView::flatbuffersReadTable(const fbs::ModuleView& table, const netrep::Flags&)
{
    if (const auto* state = table.state()) {
        setUseGlobalModuleUid(state->useGlobalModuleUid());
        setModuleUid(state->moduleUid());
    }
    return true;
}

} // namespace tesmir
