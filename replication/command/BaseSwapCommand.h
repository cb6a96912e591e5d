#pragma once

#include "netrep/command/fbs/ListCommand_generated.h"
#include "replication/command/TableCommand.h"
#include "replication/obj/Path.h"

namespace netrep::command {

// Exchanges the local uids of two items of the list at a path. Buffer "CmdS".
class BaseSwapCommand : public TableCommand<fbs::SwapCommand> {
public:
    BaseSwapCommand(const obj::Path& listPath, const std::uint32_t& first, const std::uint32_t& second,
        Command* parent = nullptr);

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const Flags& attributes, const Flags& flags) const override;
    const char* flatbuffersIdentifier() const override;

    const obj::Path& listPath() const { return _listPath; }
    std::uint32_t first() const { return _first; }
    std::uint32_t second() const { return _second; }

protected:
    void readTable(const fbs::SwapCommand& table) override;

    obj::Path _listPath;
    std::uint32_t _first = 0;
    std::uint32_t _second = 0;
};

} // namespace netrep::command
