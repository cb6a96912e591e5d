/*
 * Adapts Qt's undo command to run against an object tree for a given user, with late-built texts,
 * failure marks and children run under the parent's control. Qt calls the plain undo and redo,
 * which pass the stored root and user to the overloads that subclasses override. Those can run
 * their children through redoChildren and undoChildren.
 */
#include "replication/command/Command.h"

#include "replication/command/MemoryUse.h"
#include "replication/command/Stack.h"

namespace netrep::command {

Command::Command(Command* parent)
    : QUndoCommand(parent)
    , _child(parent != nullptr)
{
}

Command::Command(const QString& text, Command* parent)
    : QUndoCommand(text, parent)
    , _child(parent != nullptr)
{
}

Command::~Command() = default;

QString Command::text() const
{
    settleText();
    return QUndoCommand::text();
}

QString Command::actionText() const
{
    settleText();
    return QUndoCommand::actionText();
}

void Command::setText(const QString& text)
{
    // An explicit text cancels a deferred one, which would otherwise overwrite it later.
    _textDeferred = false;
    QUndoCommand::setText(text);
}

void Command::deferText()
{
    // A child's text is built at once through a virtual call, so the values it uses must already
    // be set.
    if (_child)
        QUndoCommand::setText(deferredText());
    else
        _textDeferred = true;
}

QString Command::deferredText() const
{
    return {};
}

// The text is state the command keeps, built late: settling it changes nothing observable.
void Command::settleText() const
{
    if (!_textDeferred)
        return;
    auto* self = const_cast<Command*>(this);
    // Cleared first, so that a deferredText that asks for text() does not recurse.
    self->_textDeferred = false;
    self->QUndoCommand::setText(deferredText());
}

void Command::undo()
{
    // Unlike Qt's own version, this does not run the children itself.
    if (!_held)
        undo(_root, _userUid);
}

void Command::redo()
{
    if (!_held)
        redo(_root, _userUid);
}

int Command::id() const
{
    // Qt attempts a merge only between commands of equal id, and never for -1.
    return static_cast<int>(key());
}

void Command::undo(obj::ObjectNode*, const std::uint32_t&) {}

void Command::redo(obj::ObjectNode*, const std::uint32_t&) {}

bool Command::canMergeWith(const QUndoCommand*) const
{
    return false;
}

namespace {
// The object with Qt's private part and the heap's bookkeeping, roughly.
constexpr std::size_t COMMAND_OVERHEAD = 256;
} // namespace

std::size_t Command::memoryUse() const
{
    // The base class's text is read directly, so measuring does not build a deferred text. Two
    // plain children make at least 3 x 256 = 768 bytes.
    std::size_t bytes = COMMAND_OVERHEAD + netrep::command::memoryUse(QUndoCommand::text());
    doOnChildren([&bytes](const Command* child) { bytes += child->memoryUse(); });
    return bytes;
}

void Command::fail()
{
    _failed = true;
    // An undo stack deletes an obsolete command instead of keeping it as a step.
    setObsolete(true);
}

void Command::refuse(const QString& reason)
{
    fail();
    if (_stack)
        _stack->announceRefusal(reason);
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
            // If child 2 of 0 to 3 fails, children 1 and 0 are undone and child 3 is not run.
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
    // Last to first, so each child meets the state its redo left.
    for (int index = end - 1; index >= 0; --index) {
        Command* command = commandChild(index);
        if (command && !command->isObsolete())
            command->undo(_root, _userUid);
    }
}

} // namespace netrep::command
