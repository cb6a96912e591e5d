#pragma once

#include "netrep/command/fbs/ListCommand_generated.h"
#include "replication/command/TableCommand.h"
#include "replication/obj/HierarchyMemento.h"
#include "replication/obj/Path.h"

#include <functional>
#include <map>

namespace netrep::command {

// Erases one item (uid 0: every item) of the list at a path, keeping a snapshot of each
// erased item and its subtree so that undo puts them back at their uids. Buffer "CmdE".
class BaseEraseCommand : public TableCommand<fbs::EraseCommand> {
public:
    // What the constructor takes before `parent`, for classes that pass it on.
    using Parameters = void(const obj::Path&, const std::uint32_t&);
    using UidFunction = std::function<void(const std::uint32_t&)>;

    BaseEraseCommand(const obj::Path& listPath, const std::uint32_t& uid, Command* parent = nullptr);
    ~BaseEraseCommand() override;

    // Snapshot of `object` and its subtree under its local uid; nothing is kept when it fails.
    virtual bool saveObject(const obj::ObjectNode* object);
    // Puts the snapshot taken under the object's local uid into it.
    bool restoreObject(obj::ObjectNode* object);
    // Calls `function` with every saved uid, ascending.
    void doForeachSavedObject(UidFunction function) const;
    void clearMementos();
    std::size_t memoryUse() const override;

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const Flags& attributes, const Flags& flags) const override;
    const char* flatbuffersIdentifier() const override;

    const obj::Path& listPath() const { return _listPath; }
    std::uint32_t uid() const { return _uid; }

protected:
    bool readTable(const fbs::EraseCommand& table) override;

    static constexpr Flags SAVE_FLAGS = 1;
    static constexpr Flags RESTORE_FLAGS = 0;

    obj::Path _listPath;
    std::uint32_t _uid = 0;
    std::map<std::uint32_t, obj::HierarchyMemento> _savedObjects;
};

} // namespace netrep::command
