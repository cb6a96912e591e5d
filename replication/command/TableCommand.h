#pragma once

#include "replication/Logger.h"
#include "replication/command/Command.h"
#include "replication/serialization/BufferCheck.h"

namespace netrep::command {

// A command whose buffer is one verified table of type `Table` under the command's identifier.
template <class Table>
class TableCommand : public Command {
public:
    using Command::Command;

    const flatbuffers::Table* flatbuffersReadRoot(const Buffer& buffer) const override
    {
        return serialization::untypedTable(
            serialization::verifiedRoot<Table>(buffer, flatbuffersIdentifier(), *Logger::COMMAND, this));
    }

    // `table` comes from flatbuffersReadRoot.
    bool flatbuffersRead(const flatbuffers::Table* table, const Flags&) override
    {
        return table && readTable(*serialization::typedTable<Table>(table));
    }

protected:
    // Takes the command's fields from a verified table; false refuses the table.
    virtual bool readTable(const Table& table) = 0;
};

} // namespace netrep::command
