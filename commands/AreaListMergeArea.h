#pragma once

#include "commands/ShowCommandKeys.h"
#include "replication/command/TableCommand.h"
#include "replication/obj/HierarchyMemento.h"
#include "replication/obj/Path.h"
#include "tesmir/command/fbs/AreaCommands_generated.h"

#include <QRect>

#include <optional>

namespace tesmir {
class AreaList;
}

namespace tesmir::command {

// Joins an area into its neighbour along a whole shared edge. Undo cuts the kept area again at
// the edge they shared and gives the re-created area back its uid, view, panels and view
// states. Buffer "ACMR".
class AreaListMergeArea : public netrep::command::TableCommand<fbs::AreaListMergeArea> {
public:
    static constexpr std::uint32_t KEY = SHOW_COMMAND_KEYS["AreaListMergeArea"];

    // The cut that gives an absorbed area back: its orientation, the shared edge in page units
    // (kept whole: a fraction summed in doubles, 0.1 + 0.071, can fall just short of the edge,
    // and the list truncates it to the cell before), and whether the re-created area takes the
    // right or bottom side.
    struct Resplit {
        bool horizontal = false;
        int edge = 0;
        bool farSide = true;

        double position() const;
    };
    // The cut for an area absorbed from `side` (the list's merge answer) by an area whose
    // rectangle was `kept`; nothing when the list did not merge.
    static std::optional<Resplit> resplitFor(const QRect& kept, int side);

    static QString description();

    // Empty, for reading from a buffer.
    explicit AreaListMergeArea(netrep::command::Command* parent = nullptr);
    // `areaUidFrom` stays and grows; `areaUidTo` is absorbed.
    AreaListMergeArea(netrep::obj::Path path, std::uint32_t areaUidFrom, std::uint32_t areaUidTo,
        netrep::command::Command* parent = nullptr);

    using Command::redo;
    using Command::undo;
    void undo(netrep::obj::ObjectNode* root, const std::uint32_t& userUid) override;
    void redo(netrep::obj::ObjectNode* root, const std::uint32_t& userUid) override;
    std::uint32_t key() const override;
    std::size_t memoryUse() const override;

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override;

    const netrep::obj::Path& path() const { return _path; }
    std::uint32_t areaUidFrom() const { return _areaUidFrom; }
    std::uint32_t areaUidTo() const { return _areaUidTo; }
    // The cut that undoes the last redo.
    const Resplit& resplit() const { return _resplit; }

private:
    bool readTable(const fbs::AreaListMergeArea& table) override;
    AreaList* list(netrep::obj::ObjectNode* root) const;

    netrep::obj::Path _path;
    std::uint32_t _areaUidFrom = 0;
    std::uint32_t _areaUidTo = 0;
    Resplit _resplit;
    // The absorbed area without its rectangle.
    netrep::obj::HierarchyMemento _absorbed;
};

} // namespace tesmir::command
