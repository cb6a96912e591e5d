#pragma once

#include "replication/Logger.h"
#include "replication/obj/ObjectNode.h"
#include "replication/serialization/BufferCheck.h"

namespace netrep::obj {

// A replicated object whose FlatBuffers form is one table of type `Table` under the object's
// identifier. Reading verifies that whole table before the object sees it, and hands it over
// typed; `Base` is obj::ObjectNode or a class derived from it (the QML object).
template <class Table, class Base = ObjectNode>
class TableObject : public Base {
public:
    using Base::Base;

    const flatbuffers::Table* flatbuffersReadRoot(const Buffer& buffer) const final
    {
        const void* reader = static_cast<const ObjectNode*>(this);
        return serialization::untypedTable(
            serialization::verifiedRoot<Table>(buffer, this->flatbuffersIdentifier(), *Logger::OBJECT, reader));
    }

    // `table` comes from flatbuffersReadRoot.
    bool flatbuffersRead(const flatbuffers::Table* table, const Flags& flags) final
    {
        return table && flatbuffersReadTable(*serialization::typedTable<Table>(table), flags);
    }

protected:
    virtual bool flatbuffersReadTable(const Table& table, const Flags& flags) = 0;
};

} // namespace netrep::obj
