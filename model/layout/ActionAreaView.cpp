/*
 * Writes the single state group as an optional nested table and applies it back through the
 * property setters, so a message without that group leaves both values unchanged.
 */
#include "model/layout/ActionAreaView.h"

namespace tesmir {

flatbuffers::uoffset_t ActionAreaView::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags&) const
{
    flatbuffers::Offset<fbs::ActionAreaViewState> state;
    // With the bit clear, state stays a null offset and FlatBuffers omits the field.
    if ((attributes >> STATE_GROUP) & 1u)
        state = fbs::CreateActionAreaViewState(builder, useGlobalActionAreaUid(), actionAreaUid());
    return fbs::CreateActionAreaView(builder, state).o;
}

bool ActionAreaView::flatbuffersReadTable(const fbs::ActionAreaView& table, const netrep::Flags&)
{
    if (const auto* state = table.state()) {
        setUseGlobalActionAreaUid(state->useGlobalActionAreaUid());
        setActionAreaUid(state->actionAreaUid());
    }
    return true;
}

} // namespace tesmir
