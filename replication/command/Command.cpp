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

void Command::fail()
{
    _failed = true;
    setObsolete(true);
}

Command* Command::commandChild(int index) const
{
    return dynamic_cast<Command*>(const_cast<QUndoCommand*>(child(index)));
}

void Command::doOnChildren(const ChildFunction& function) const
{
    if (!function)
        return;
    for (int index = 0; index < childCount(); ++index) {
        if (Command* command = commandChild(index))
            function(command);
    }
}

// Each child's outcome is that of this redo: one that failed or changed nothing is obsolete
// until its next redo, and is never undone.
bool Command::redoChildren()
{
    for (int index = 0; index < childCount(); ++index) {
        Command* command = commandChild(index);
        if (!command)
            continue;
        command->_failed = false;
        command->setObsolete(false);
        command->redo(_root, _userUid);
        if (command->_failed) {
            undoChildrenBefore(index);
            return false;
        }
    }
    return true;
}

void Command::undoChildren()
{
    undoChildrenBefore(childCount());
}

void Command::undoChildrenBefore(int end)
{
    for (int index = end - 1; index >= 0; --index) {
        Command* command = commandChild(index);
        if (command && !command->isObsolete())
            command->undo(_root, _userUid);
    }
}

} // namespace netrep::command
