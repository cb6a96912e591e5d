#pragma once

#include "netrep/command/fbs/ListCommand_generated.h"
#include "replication/command/TableCommand.h"
#include "replication/obj/Path.h"

#include <QString>

class QObject;

namespace netrep::command {

// Creates an item in the list at a path, at a local uid (0: the list's next free uid), with
// properties from a JSON object. Buffer "CmdI".
class BaseInsertCommand : public TableCommand<fbs::InsertCommand> {
public:
    // What the constructor takes before `parent`, for classes that pass it on.
    using Parameters = void(const obj::Path&, const std::uint32_t&, const QString&);

    BaseInsertCommand(const obj::Path& listPath, const std::uint32_t& uid, const QString& json,
        Command* parent = nullptr);

    // Sets the item's properties from the JSON text.
    void readPropertyFromJson(QObject* item) const;
    std::size_t memoryUse() const override;

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const Flags& attributes, const Flags& flags) const override;
    const char* flatbuffersIdentifier() const override;

    const obj::Path& listPath() const { return _listPath; }
    std::uint32_t uid() const { return _uid; }
    const QString& json() const { return _json; }

protected:
    bool readTable(const fbs::InsertCommand& table) override;

    obj::Path _listPath;
    std::uint32_t _uid = 0;
    QString _json;
};

} // namespace netrep::command
