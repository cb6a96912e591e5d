#pragma once

#include "netrep/command/fbs/ListCommand_generated.h"
#include "replication/command/BaseUidPairCommand.h"

namespace netrep::command {

// Gives the item at one local uid of the list at a path another, free uid. Buffer "CmdM",
// the identifier of the method command too: only the reader used tells the two apart.
class BaseMoveCommand : public BaseUidPairCommand<fbs::MoveCommand, &fbs::CreateMoveCommand, &fbs::MoveCommand::from,
                            &fbs::MoveCommand::to> {
public:
    using BaseUidPairCommand::BaseUidPairCommand;

    const char* flatbuffersIdentifier() const override { return "CmdM"; }

    std::uint32_t from() const { return _first; }
    std::uint32_t to() const { return _second; }
};

} // namespace netrep::command
