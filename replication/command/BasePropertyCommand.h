#pragma once

#include "netrep/command/fbs/Command_generated.h"
#include "replication/command/TableCommand.h"
#include "replication/obj/Path.h"

#include <QVariant>

namespace netrep::command {

// Whether two values are the same value: as QVariant compares them, except that a NaN matches
// a NaN, alone or inside a vector or rectangle, so that such a value can be found again.
bool sameValue(const QVariant& a, const QVariant& b);

// Sets one property of the object at a path; while `mergeable`, absorbs the next command of
// the same key and path, so that a drag is one undo step. Buffer "CmdP".
class BasePropertyCommand : public TableCommand<fbs::PropertyCommand> {
public:
    BasePropertyCommand(obj::Path path, QVariant newValue, Command* parent = nullptr);

    bool canMergeWith(const QUndoCommand* other) const override;
    bool mergeWith(const QUndoCommand* other) override;
    std::size_t memoryUse() const override;

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const Flags& attributes, const Flags& flags) const override;
    const char* flatbuffersIdentifier() const override;

    const obj::Path& path() const { return _path; }
    const QVariant& oldValue() const { return _oldValue; }
    const QVariant& newValue() const { return _newValue; }

    // Set by the edit controller right after construction: true for the steps of a continuous
    // edit, false for a single or final one.
    bool mergeable = false;

protected:
    // A table whose value the property cannot hold exactly is refused, so that no default
    // value stands in for it.
    bool readTable(const fbs::PropertyCommand& table) override;
    // The value as the property's type when it converts exactly; invalid otherwise. The base
    // knows no type and takes any valid value.
    virtual QVariant exactValue(const QVariant& value) const { return value; }

    obj::Path _path;
    // The value before the last redo.
    QVariant _oldValue;
    QVariant _newValue;
};

} // namespace netrep::command
