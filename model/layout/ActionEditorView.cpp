/*
 * Packs the editor's state into two independent nested tables, display and script, and restores
 * whichever of them a message contains.
 */
#include "model/layout/ActionEditorView.h"

namespace tesmir {

// The tool is kept in 16 bits, as stored shows hold it.
flatbuffers::uoffset_t ActionEditorView::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags&) const
{
    // The nested tables have to be finished before CreateActionEditorView starts the outer one,
    // because a FlatBufferBuilder can't build one table inside another.
    flatbuffers::Offset<fbs::ActionEditorViewDisplayState> display;
    flatbuffers::Offset<fbs::ActionEditorViewScriptState> script;
    if ((attributes >> DISPLAY_GROUP) & 1u)
        display = fbs::CreateActionEditorViewDisplayState(builder, displayActionScriptList(), displayTextEditor(),
            displayConfiguration(), displayPreview(), displayConsole(), displayDocumentation());
    // With just bit 1 set in attributes, the display offset stays null and this table alone is
    // written; the reader then keeps its panel flags.
    if ((attributes >> SCRIPT_GROUP) & 1u)
        script = fbs::CreateActionEditorViewScriptState(builder, useGlobalActionScriptUid(), actionScriptUid(),
            static_cast<std::uint16_t>(currentToolUid()), debugActionEnabled());
    return fbs::CreateActionEditorView(builder, display, script).o;
}

bool ActionEditorView::flatbuffersReadTable(const fbs::ActionEditorView& table, const netrep::Flags&)
{
    if (const auto* display = table.display()) {
        setDisplayActionScriptList(display->displayActionScriptList());
        setDisplayTextEditor(display->displayTextEditor());
        setDisplayConfiguration(display->displayConfiguration());
        setDisplayPreview(display->displayPreview());
        setDisplayConsole(display->displayConsole());
        setDisplayDocumentation(display->displayDocumentation());
    }
    if (const auto* script = table.script()) {
        setUseGlobalActionScriptUid(script->useGlobalActionScriptUid());
        setActionScriptUid(script->actionScriptUid());
        // The 16-bit value widens back without loss; tools 0 to 3 come back as they were.
        setCurrentToolUid(script->currentToolUid());
        setDebugActionEnabled(script->debugActionEnabled());
    }
    return true;
}

} // namespace tesmir
