#pragma once

#include "netrep/command/fbs/Command_generated.h"
#include "replication/command/CommandKeys.h"
#include "replication/command/TableCommand.h"

namespace netrep::command {

// Does nothing; placed first in a group so that the group merges only with a group carrying
// the same uid. Buffer "CmdU".
class UniqueCommand : public TableCommand<fbs::UniqueCommand> {
public:
    static constexpr std::uint32_t KEY = LIBRARY_COMMAND_KEYS["UniqueCommand"];

    explicit UniqueCommand(Command* parent = nullptr);
    explicit UniqueCommand(const std::uint32_t& uid, Command* parent = nullptr);

    using Command::redo;
    using Command::undo;
    void undo(obj::ObjectNode* root, const std::uint32_t& userUid) override;
    void redo(obj::ObjectNode* root, const std::uint32_t& userUid) override;
    std::uint32_t key() const override;
    bool canMergeWith(const QUndoCommand* other) const override;
    bool mergeWith(const QUndoCommand* other) override;

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const Flags& attributes, const Flags& flags) const override;
    const char* flatbuffersIdentifier() const override;

    std::uint32_t uid() const { return _uid; }

private:
    bool readTable(const fbs::UniqueCommand& table) override;

    std::uint32_t _uid = 0;
};

} // namespace netrep::command
