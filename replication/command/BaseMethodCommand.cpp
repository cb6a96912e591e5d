/*
 * Stores a method call as an object path and a list of variants, and converts both to and from a
 * buffer. The order of the arguments is kept in both directions, as the class that makes the call
 * reads them by position.
 */
#include "replication/command/BaseMethodCommand.h"

#include "replication/command/FlatbuffersValues.h"
#include "replication/command/MemoryUse.h"

#include <vector>

namespace netrep::command {

BaseMethodCommand::BaseMethodCommand(Command* parent)
    : TableCommand(parent)
{
}

BaseMethodCommand::BaseMethodCommand(const obj::Path& path, const QList<QVariant>& values, Command* parent)
    : TableCommand(parent)
    , arguments(values)
    , _path(path)
{
}

std::size_t BaseMethodCommand::memoryUse() const
{
    std::size_t bytes = Command::memoryUse() + netrep::command::memoryUse(_path);
    for (const QVariant& argument : arguments)
        bytes += netrep::command::memoryUse(argument);
    return bytes;
}

flatbuffers::uoffset_t BaseMethodCommand::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const Flags&, const Flags&) const
{
    const auto path = fbs::flatbuffersWritePath(builder, _path);
    flatbuffers::Offset<flatbuffers::Vector<flatbuffers::Offset<fbs::Variant>>> values;
    // Without arguments the offset stays null and the table has no vector; readTable then finds a
    // null pointer and leaves the list empty.
    if (!arguments.isEmpty()) {
        std::vector<flatbuffers::Offset<fbs::Variant>> offsets;
        offsets.reserve(static_cast<std::size_t>(arguments.size()));
        // Each variant is written completely before the vector of offsets is created, and the
        // vector before the table starts.
        for (const auto& argument : arguments)
            offsets.push_back(fbs::flatbuffersWriteVariant(builder, argument));
        values = builder.CreateVector(offsets);
    }
    fbs::MethodCommandBuilder table(builder);
    table.add_path(path);
    table.add_arguments(values);
    return table.Finish().o;
}

bool BaseMethodCommand::readTable(const fbs::MethodCommand& table)
{
    // Reading replaces the arguments; without this, a second read would append to the first.
    arguments.clear();
    if (const auto* values = table.arguments()) {
        // A null entry becomes an invalid variant, so the arguments after it keep their positions.
        for (const auto* value : *values)
            arguments.append(value ? fbs::flatbuffersReadVariant(value) : QVariant());
    }
    fbs::flatbuffersReadPath(table.path(), _path);
    return true;
}

const char* BaseMethodCommand::flatbuffersIdentifier() const
{
    return "CmdM";
}

} // namespace netrep::command
