/*
 * Runs a drag step through the base macro, then judges from the children's old and new values
 * whether it changed anything. The same judgement follows a successful merge, since merging can
 * change the answer.
 */
#include "commands/AreaListAreaDragMacro.h"

#include "commands/AreaListSplitArea.h"
#include "replication/command/BasePropertyCommand.h"

namespace tesmir::command {

AreaListAreaDragMacro::AreaListAreaDragMacro(const QString& text, netrep::command::Command* parent)
    : MacroCommand(text, parent)
{
}

void AreaListAreaDragMacro::redo(netrep::obj::ObjectNode* root, const std::uint32_t& userUid)
{
    MacroCommand::redo(root, userUid);
    // A failed macro keeps the state the base left it in.
    if (!hasFailed())
        setObsolete(!movesAnArea());
}

int AreaListAreaDragMacro::id() const
{
    return static_cast<int>(AreaListSplitArea::KEY);
}

std::uint32_t AreaListAreaDragMacro::key() const
{
    return KEY;
}

bool AreaListAreaDragMacro::mergeWith(const QUndoCommand* other)
{
    if (!MacroCommand::mergeWith(other))
        return false;
    setObsolete(!movesAnArea());
    return true;
}

// Whether some resize ends elsewhere than the rectangle it found.
bool AreaListAreaDragMacro::movesAnArea() const
{
    // Stays false for a macro with no property command among its children, which therefore counts
    // as moving nothing.
    bool moves = false;
    doOnChildren([&moves](const netrep::command::Command* child) {
        const auto* resize = dynamic_cast<const netrep::command::BasePropertyCommand*>(child);
        moves = moves || (resize && !netrep::command::sameValue(resize->oldValue(), resize->newValue()));
    });
    return moves;
}

} // namespace tesmir::command
