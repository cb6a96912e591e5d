#pragma once

#include "netrep/command/fbs/Command_generated.h"
#include "replication/command/TableCommand.h"
#include "replication/obj/Path.h"

#include <QList>
#include <QVariant>

namespace netrep::command {

// Calls one method of the object at a path with a list of arguments. Never merges.
// Buffer "CmdM", the identifier of the list move command too: only the reader used tells
// the two apart.
class BaseMethodCommand : public TableCommand<fbs::MethodCommand> {
public:
    explicit BaseMethodCommand(Command* parent = nullptr);
    BaseMethodCommand(const obj::Path& path, const QList<QVariant>& arguments, Command* parent = nullptr);

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const Flags& attributes, const Flags& flags) const override;
    const char* flatbuffersIdentifier() const override;
    std::size_t memoryUse() const override;

    const obj::Path& path() const { return _path; }

    // Read by the concrete class's methods.
    QList<QVariant> arguments;

protected:
    bool readTable(const fbs::MethodCommand& table) override;

    obj::Path _path;
};

} // namespace netrep::command
