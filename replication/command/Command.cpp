#include "replication/command/Command.h"

namespace netrep::command {

Command::Command(Command* parent)
    : QUndoCommand(parent)
{
}

Command::Command(const QString& text, Command* parent)
    : QUndoCommand(text, parent)
{
}

Command::~Command() = default;

void Command::undo()
{
    undo(_root, _userUid);
}

void Command::redo()
{
    redo(_root, _userUid);
}

int Command::id() const
{
    return static_cast<int>(key());
}

void Command::undo(obj::Object*, const std::uint32_t&) {}

void Command::redo(obj::Object*, const std::uint32_t&) {}

bool Command::canMergeWith(const QUndoCommand*) const
{
    return false;
}

void Command::doOnChildren(const ChildFunction& function) const
{
    if (!function)
        return;
    for (int index = 0; index < childCount(); ++index) {
        if (auto* command = dynamic_cast<Command*>(const_cast<QUndoCommand*>(child(index))))
            function(command);
    }
}

void Command::undoChildren()
{
    for (int index = childCount() - 1; index >= 0; --index) {
        if (auto* command = dynamic_cast<Command*>(const_cast<QUndoCommand*>(child(index))))
            command->undo(_root, _userUid);
    }
}

void Command::redoChildren()
{
    doOnChildren([this](Command* command) { command->redo(_root, _userUid); });
}

} // namespace netrep::command
