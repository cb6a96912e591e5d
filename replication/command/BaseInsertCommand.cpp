/*
 * Carries the request to create a list item: the list's path, the uid and the properties as JSON
 * text. The text is kept as given and is handed on for parsing only when an item's properties are
 * set.
 */
#include "replication/command/BaseInsertCommand.h"

#include "replication/command/FlatbuffersValues.h"
#include "replication/command/MemoryUse.h"
#include "replication/command/JsonProperties.h"

namespace netrep::command {

BaseInsertCommand::BaseInsertCommand(
    const obj::Path& listPath, const std::uint32_t& uid, const QString& json, Command* parent)
    : TableCommand(parent)
    , _listPath(listPath)
    , _uid(uid)
    , _json(json)
{
}

void BaseInsertCommand::readPropertyFromJson(QObject* item) const
{
    json::readPropertyFromJson(item, _json);
}

std::size_t BaseInsertCommand::memoryUse() const
{
    return Command::memoryUse() + netrep::command::memoryUse(_listPath) + netrep::command::memoryUse(_json);
}

flatbuffers::uoffset_t BaseInsertCommand::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const Flags&, const Flags&) const
{
    // The path and the text must be finished before the table builder starts, because FlatBuffers
    // cannot build one object inside another.
    const auto path = fbs::flatbuffersWritePath(builder, _listPath);
    flatbuffers::Offset<flatbuffers::String> json;
    // An empty text leaves the offset null, so the field is left out of the table and readTable
    // passes on a null pointer for it.
    if (!_json.isEmpty())
        json = builder.CreateString(_json.toStdString());
    fbs::InsertCommandBuilder table(builder);
    table.add_path(path);
    table.add_uid(_uid);
    table.add_json(json);
    return table.Finish().o;
}

bool BaseInsertCommand::readTable(const fbs::InsertCommand& table)
{
    fbs::flatbuffersReadPath(table.path(), _listPath);
    _uid = table.uid();
    _json = fbs::flatbuffersReadText(table.json());
    return true;
}

const char* BaseInsertCommand::flatbuffersIdentifier() const
{
    return "CmdI";
}

} // namespace netrep::command
