#include "replication/command/BasePropertyCommand.h"

#include "replication/Logger.h"
#include "replication/command/FlatbuffersValues.h"

namespace netrep::command {

BasePropertyCommand::BasePropertyCommand(obj::Path path, QVariant newValue, Command* parent)
    : TableCommand(parent)
    , _path(std::move(path))
    , _newValue(std::move(newValue))
{
}

bool BasePropertyCommand::canMergeWith(const QUndoCommand* other) const
{
    if (!mergeable || !other || other->id() != id())
        return false;
    const auto* property = dynamic_cast<const BasePropertyCommand*>(other);
    return property && property->_path == _path;
}

bool BasePropertyCommand::mergeWith(const QUndoCommand* other)
{
    if (!canMergeWith(other))
        return false;
    const auto* newer = static_cast<const BasePropertyCommand*>(other);
    _newValue = newer->_newValue;
    mergeable = newer->mergeable;
    return true;
}

flatbuffers::uoffset_t BasePropertyCommand::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const Flags&, const Flags&) const
{
    const auto path = fbs::flatbuffersWritePath(builder, _path);
    const auto value = fbs::flatbuffersWriteVariant(builder, _newValue);
    fbs::PropertyCommandBuilder table(builder);
    table.add_path(path);
    table.add_value(value);
    table.add_mergeable(mergeable);
    return table.Finish().o;
}

bool BasePropertyCommand::readTable(const fbs::PropertyCommand& table)
{
    const QVariant stored = table.value() ? fbs::flatbuffersReadVariant(table.value()) : QVariant();
    QVariant value = exactValue(stored);
    if (!value.isValid()) {
        Logger::COMMAND->error("[{}] Refused a property command whose value ({}) the property cannot hold exactly",
            static_cast<const void*>(this), stored.isValid() ? stored.typeName() : "none");
        return false;
    }
    fbs::flatbuffersReadPath(table.path(), _path);
    mergeable = table.mergeable();
    _newValue = std::move(value);
    return true;
}

const char* BasePropertyCommand::flatbuffersIdentifier() const
{
    return "CmdP";
}

} // namespace netrep::command
