#pragma once

#include "commands/ShowCommandKeys.h"
#include "replication/command/MacroCommand.h"

namespace tesmir::command {

// One step of a split-handle drag: a unique command carrying the drag uid (when there is one),
// then one area resize per area on either side of the handle. It answers with the split's id,
// so that the stack offers each step to the step before and to a split-with-drag before it.
// A step that leaves every area where it was, on its own or merged with the steps before it
// (a handle dragged back to where it started), is obsolete: the stack keeps no step for it.
class AreaListAreaDragMacro : public netrep::command::MacroCommand {
public:
    static constexpr std::uint32_t KEY = SHOW_COMMAND_KEYS["AreaListAreaDragMacro"];

    explicit AreaListAreaDragMacro(const QString& text, netrep::command::Command* parent = nullptr);

    using MacroCommand::redo;
    using MacroCommand::undo;
    void redo(netrep::obj::ObjectNode* root, const std::uint32_t& userUid) override;
    int id() const override;
    std::uint32_t key() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    bool movesAnArea() const;
};

} // namespace tesmir::command
