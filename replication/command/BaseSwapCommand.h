#pragma once

#include "netrep/command/fbs/ListCommand_generated.h"
#include "replication/command/BaseUidPairCommand.h"

namespace netrep::command {

// Exchanges the local uids of two items of the list at a path. Buffer "CmdS".
class BaseSwapCommand : public BaseUidPairCommand<fbs::SwapCommand, &fbs::CreateSwapCommand, &fbs::SwapCommand::id1,
                            &fbs::SwapCommand::id2> {
public:
    using BaseUidPairCommand::BaseUidPairCommand;

    const char* flatbuffersIdentifier() const override { return "CmdS"; }

    std::uint32_t first() const { return _first; }
    std::uint32_t second() const { return _second; }
};

} // namespace netrep::command
