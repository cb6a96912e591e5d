#pragma once

#include "netrep/command/fbs/ListCommand_generated.h"
#include "replication/command/TableCommand.h"
#include "replication/obj/Path.h"

namespace netrep::command {

// Gives the item at one local uid of the list at a path another, free uid. Buffer "CmdM",
// the identifier of the method command too: only the reader used tells the two apart.
class BaseMoveCommand : public TableCommand<fbs::MoveCommand> {
public:
    BaseMoveCommand(const obj::Path& listPath, const std::uint32_t& from, const std::uint32_t& to,
        Command* parent = nullptr);

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const Flags& attributes, const Flags& flags) const override;
    const char* flatbuffersIdentifier() const override;

    const obj::Path& listPath() const { return _listPath; }
    std::uint32_t from() const { return _from; }
    std::uint32_t to() const { return _to; }

protected:
    void readTable(const fbs::MoveCommand& table) override;

    obj::Path _listPath;
    std::uint32_t _from = 0;
    std::uint32_t _to = 0;
};

} // namespace netrep::command
