/*
 * Carries a swap as a list path and two uids, which the table stores as id1 and id2.
 */
#include "replication/command/BaseSwapCommand.h"

#include "replication/command/FlatbuffersValues.h"

namespace netrep::command {

BaseSwapCommand::BaseSwapCommand(
    const obj::Path& listPath, const std::uint32_t& first, const std::uint32_t& second, Command* parent)
    : TableCommand(parent)
    , _listPath(listPath)
    , _first(first)
    , _second(second)
{
}

flatbuffers::uoffset_t BaseSwapCommand::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const Flags&, const Flags&) const
{
    // The path is written while the arguments are evaluated, before the table is begun; the result
    // is the table's bare offset in the builder.
    return fbs::CreateSwapCommand(builder, fbs::flatbuffersWritePath(builder, _listPath), _first, _second).o;
}

void BaseSwapCommand::readTable(const fbs::SwapCommand& table)
{
    fbs::flatbuffersReadPath(table.path(), _listPath);
    _first = table.id1();
    _second = table.id2();
}

const char* BaseSwapCommand::flatbuffersIdentifier() const
{
    return "CmdS";
}

} // namespace netrep::command
