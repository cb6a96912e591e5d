/*
 * Carries one uid that decides whether two commands merge, and leaves the object tree alone in
 * both directions. The uid is the whole state: it comes from a constructor or from a verified
 * table.
 */
#include "replication/command/UniqueCommand.h"


#include <QCoreApplication>

namespace netrep::command {

namespace {

QString uniqueText()
{
    return QCoreApplication::translate("QObject", "Unique command to make a macro unique and non mergeable");
}

} // namespace

UniqueCommand::UniqueCommand(Command* parent)
    : TableCommand(uniqueText(), parent)
{
}

UniqueCommand::UniqueCommand(const std::uint32_t& uid, Command* parent)
    : TableCommand(uniqueText(), parent)
    , _uid(uid)
{
}

void UniqueCommand::undo(obj::ObjectNode*, const std::uint32_t&) {}

// Does not call fail(), so a group goes on to its next child.
void UniqueCommand::redo(obj::ObjectNode*, const std::uint32_t&) {}

std::uint32_t UniqueCommand::key() const
{
    return KEY;
}

bool UniqueCommand::canMergeWith(const QUndoCommand* other) const
{
    if (!other || other->id() != id())
        return false;
    const auto* unique = dynamic_cast<const UniqueCommand*>(other);
    return unique && unique->_uid == _uid;
}

bool UniqueCommand::mergeWith(const QUndoCommand* other)
{
    // Equal uids leave nothing to take over from the other command, so the test is the whole
    // merge.
    return canMergeWith(other);
}

flatbuffers::uoffset_t UniqueCommand::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const Flags&, const Flags&) const
{
    fbs::UniqueCommandBuilder table(builder);
    // FlatBuffers leaves out a field equal to its default, so uid 0 takes no field and reads back
    // as 0.
    table.add_uid(_uid);
    return table.Finish().o;
}

bool UniqueCommand::readTable(const fbs::UniqueCommand& table)
{
    _uid = table.uid();
    return true;
}

const char* UniqueCommand::flatbuffersIdentifier() const
{
    return "CmdU";
}

} // namespace netrep::command
