/*
 * Carries a move as a list path and two uids, written as one table and read back field by field.
 */
#include "replication/command/BaseMoveCommand.h"

#include "replication/command/FlatbuffersValues.h"

namespace netrep::command {

BaseMoveCommand::BaseMoveCommand(
    const obj::Path& listPath, const std::uint32_t& from, const std::uint32_t& to, Command* parent)
    : TableCommand(parent)
    , _listPath(listPath)
    , _from(from)
    , _to(to)
{
}

flatbuffers::uoffset_t BaseMoveCommand::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const Flags&, const Flags&) const
{
    // The path is an argument of the call, so it is finished in the builder before the table
    // starts, as FlatBuffers requires.
    return fbs::CreateMoveCommand(builder, fbs::flatbuffersWritePath(builder, _listPath), _from, _to).o;
}

void BaseMoveCommand::readTable(const fbs::MoveCommand& table)
{
    fbs::flatbuffersReadPath(table.path(), _listPath);
    _from = table.from();
    _to = table.to();
}

const char* BaseMoveCommand::flatbuffersIdentifier() const
{
    return "CmdM";
}

} // namespace netrep::command
