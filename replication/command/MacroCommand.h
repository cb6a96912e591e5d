#pragma once

#include "replication/command/Command.h"
#include "replication/command/CommandKeys.h"

namespace netrep::command {

// Groups the commands constructed with it as parent: redone first to last, undone last to
// first, merged all together or not at all. When a child fails, the group fails as a whole and
// takes back what its earlier children did. Has no buffer form.
class MacroCommand : public Command {
public:
    static constexpr std::uint32_t KEY = LIBRARY_COMMAND_KEYS["MacroCommand"];

    explicit MacroCommand(Command* parent = nullptr);
    explicit MacroCommand(const QString& text, Command* parent = nullptr);

    using Command::redo;
    using Command::undo;
    void undo(obj::ObjectNode* root, const std::uint32_t& userUid) override;
    void redo(obj::ObjectNode* root, const std::uint32_t& userUid) override;
    std::uint32_t key() const override;
    // Every child pair by index must merge; when one would refuse, nothing is merged.
    bool canMergeWith(const QUndoCommand* other) const override;
    bool mergeWith(const QUndoCommand* other) override;

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const Flags& attributes, const Flags& flags) const override;
    const flatbuffers::Table* flatbuffersReadRoot(const Buffer& buffer) const override;
    bool flatbuffersRead(const flatbuffers::Table* table, const Flags& flags) override;
    const char* flatbuffersIdentifier() const override;
};

} // namespace netrep::command
