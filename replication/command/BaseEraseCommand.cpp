/*
 * Holds what an erase needs for its undo: one snapshot per erased item, keyed by the item's uid.
 * Saving fills the map, and restoring looks a snapshot up by the uid of the object it is given.
 * The buffer carries only the path and uid, so a command read from one brings no snapshots with
 * it.
 */
#include "replication/command/BaseEraseCommand.h"

#include "replication/command/FlatbuffersValues.h"
#include "replication/command/MemoryUse.h"
#include "replication/obj/ObjectNode.h"

namespace netrep::command {

BaseEraseCommand::BaseEraseCommand(const obj::Path& listPath, const std::uint32_t& uid, Command* parent)
    : TableCommand(parent)
    , _listPath(listPath)
    , _uid(uid)
{
}

BaseEraseCommand::~BaseEraseCommand() = default;

bool BaseEraseCommand::saveObject(const obj::ObjectNode* object)
{
    if (!object)
        return false;
    // The index operator creates the entry before saving, so a failed save has to remove it again;
    // otherwise restoreObject would find an empty snapshot.
    if (_savedObjects[object->uid()].save(object, SAVE_FLAGS))
        return true;
    _savedObjects.erase(object->uid());
    return false;
}

bool BaseEraseCommand::restoreObject(obj::ObjectNode* object)
{
    if (!object)
        return false;
    const auto it = _savedObjects.find(object->uid());
    return it != _savedObjects.end() && it->second.restore(object, RESTORE_FLAGS);
}

void BaseEraseCommand::doForeachSavedObject(UidFunction function) const
{
    if (!function)
        return;
    // The function must not change the saved snapshots, for example through clearMementos, while
    // this loop runs.
    for (const auto& [uid, memento] : _savedObjects)
        function(uid);
}

void BaseEraseCommand::clearMementos()
{
    _savedObjects.clear();
}

std::size_t BaseEraseCommand::memoryUse() const
{
    std::size_t bytes = Command::memoryUse() + netrep::command::memoryUse(_listPath);
    for (const auto& saved : _savedObjects)
        bytes += sizeof(saved) + saved.second.size();
    return bytes;
}

flatbuffers::uoffset_t BaseEraseCommand::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const Flags&, const Flags&) const
{
    return fbs::CreateEraseCommand(builder, fbs::flatbuffersWritePath(builder, _listPath), _uid).o;
}

bool BaseEraseCommand::readTable(const fbs::EraseCommand& table)
{
    fbs::flatbuffersReadPath(table.path(), _listPath);
    _uid = table.uid();
    return true;
}

const char* BaseEraseCommand::flatbuffersIdentifier() const
{
    return "CmdE";
}

} // namespace netrep::command
