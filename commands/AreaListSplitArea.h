#pragma once

#include "commands/ShowCommandKeys.h"
#include "replication/command/TableCommand.h"
#include "replication/obj/Path.h"
#include "tesmir/command/fbs/AreaCommands_generated.h"

namespace tesmir {
class AreaList;
}

namespace tesmir::command {

// Cuts one area of a page's area list in two; the new area, on the right or bottom side, shows
// the same view with the same panels and copies of the same view states. Undo joins them again.
// Buffer "ACST".
class AreaListSplitArea : public netrep::command::TableCommand<fbs::AreaListSplitArea> {
public:
    static constexpr std::uint32_t KEY = SHOW_COMMAND_KEYS["AreaListSplitArea"];

    static QString description();

    // Empty, for reading from a buffer.
    explicit AreaListSplitArea(netrep::command::Command* parent = nullptr);
    // `position` is a fraction of the page, along y for a horizontal cut and x for a vertical one.
    AreaListSplitArea(netrep::obj::Path path, std::uint32_t areaUid, bool horizontal, double position,
        netrep::command::Command* parent = nullptr);

    using Command::redo;
    using Command::undo;
    void undo(netrep::obj::ObjectNode* root, const std::uint32_t& userUid) override;
    void redo(netrep::obj::ObjectNode* root, const std::uint32_t& userUid) override;
    std::uint32_t key() const override;

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override;

    // 0 for a plain split, which no drag joins.
    virtual std::uint32_t dragUid() const;
    virtual void setDragUid(std::uint32_t dragUid);

    const netrep::obj::Path& path() const { return _path; }
    std::uint32_t areaUid() const { return _areaUid; }
    bool horizontal() const { return _horizontal; }
    double position() const { return _position; }
    // The uid the last redo's new area received; 0 before the first redo.
    std::uint32_t newAreaUid() const { return _newAreaUid; }

protected:
    bool readTable(const fbs::AreaListSplitArea& table) override;
    AreaList* list(netrep::obj::ObjectNode* root) const;

    netrep::obj::Path _path;
    std::uint32_t _areaUid = 0;
    bool _horizontal = false;
    double _position = 0;
    std::uint32_t _newAreaUid = 0;
};

} // namespace tesmir::command
