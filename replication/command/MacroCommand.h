#pragma once

#include "replication/command/Command.h"

namespace netrep::command {

// Groups the commands constructed with it as parent: redone first to last, undone last to
// first, merged all together or not at all. Has no buffer form.
class MacroCommand : public Command {
public:
    static constexpr std::uint32_t KEY = 0xD2F1343C;

    explicit MacroCommand(Command* parent = nullptr);
    explicit MacroCommand(const QString& text, Command* parent = nullptr);

    using Command::redo;
    using Command::undo;
    void undo(obj::Object* root, const std::uint32_t& userUid) override;
    void redo(obj::Object* root, const std::uint32_t& userUid) override;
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
