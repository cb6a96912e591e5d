#pragma once

#include "replication/command/FlatbuffersValues.h"
#include "replication/command/TableCommand.h"
#include "replication/obj/Path.h"

#include <functional>

namespace netrep::command {

// The path of a list and two uids of its items: what a move (from, to) and a swap (id1, id2)
// carry. `Table` is the command's table, `Create` its generated writer, `First` and `Second`
// the readers of its two uid fields.
template <class Table, auto Create, auto First, auto Second>
class BaseUidPairCommand : public TableCommand<Table> {
public:
    // What the constructor takes before `parent`, for classes that pass it on.
    using Parameters = void(const obj::Path&, const std::uint32_t&, const std::uint32_t&);

    BaseUidPairCommand(const obj::Path& listPath, const std::uint32_t& first, const std::uint32_t& second,
        Command* parent = nullptr)
        : TableCommand<Table>(parent)
        , _listPath(listPath)
        , _first(first)
        , _second(second)
    {
    }

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const Flags&, const Flags&) const override
    {
        return Create(builder, fbs::flatbuffersWritePath(builder, _listPath), _first, _second).o;
    }

    const obj::Path& listPath() const { return _listPath; }

protected:
    bool readTable(const Table& table) override
    {
        fbs::flatbuffersReadPath(table.path(), _listPath);
        _first = std::invoke(First, table);
        _second = std::invoke(Second, table);
        return true;
    }

    obj::Path _listPath;
    std::uint32_t _first = 0;
    std::uint32_t _second = 0;
};

} // namespace netrep::command
