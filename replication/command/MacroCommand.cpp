#include "replication/command/MacroCommand.h"

namespace netrep::command {

MacroCommand::MacroCommand(Command* parent)
    : Command(parent)
{
}

MacroCommand::MacroCommand(const QString& text, Command* parent)
    : Command(text, parent)
{
}

void MacroCommand::undo(obj::ObjectNode*, const std::uint32_t&)
{
    undoChildren();
}

// A child that cannot make its edit takes the group down with it: the children done before it
// are undone, and the group leaves the history.
void MacroCommand::redo(obj::ObjectNode*, const std::uint32_t&)
{
    if (!redoChildren())
        fail();
}

std::uint32_t MacroCommand::key() const
{
    return KEY;
}

// A child that is not a command cannot say beforehand whether it would merge, so it refuses.
bool MacroCommand::canMergeWith(const QUndoCommand* other) const
{
    if (!other || other->id() != id() || other->childCount() != childCount())
        return false;
    for (int index = 0; index < childCount(); ++index) {
        const auto* mine = dynamic_cast<const Command*>(child(index));
        if (!mine || !mine->canMergeWith(other->child(index)))
            return false;
    }
    return true;
}

bool MacroCommand::mergeWith(const QUndoCommand* other)
{
    if (!canMergeWith(other))
        return false;
    for (int index = 0; index < childCount(); ++index)
        const_cast<QUndoCommand*>(child(index))->mergeWith(other->child(index));
    return true;
}

flatbuffers::uoffset_t MacroCommand::flatbuffersWrite(flatbuffers::FlatBufferBuilder&, const Flags&, const Flags&) const
{
    return 0;
}

const flatbuffers::Table* MacroCommand::flatbuffersReadRoot(const Buffer&) const
{
    return nullptr;
}

bool MacroCommand::flatbuffersRead(const flatbuffers::Table*, const Flags&)
{
    return true;
}

const char* MacroCommand::flatbuffersIdentifier() const
{
    return nullptr;
}

} // namespace netrep::command
