#pragma once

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
        return reinterpret_cast<const flatbuffers::Table*>(
            serialization::verifiedRoot<Table>(buffer, flatbuffersIdentifier()));
    }

    // `table` comes from flatbuffersReadRoot.
    bool flatbuffersRead(const flatbuffers::Table* table, const Flags&) override
    {
        if (!table)
            return false;
        readTable(*reinterpret_cast<const Table*>(table));
        return true;
    }

protected:
    virtual void readTable(const Table& table) = 0;
};

} // namespace netrep::command
