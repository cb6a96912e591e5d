/*
 * Merges two areas found by path and uid, and keeps what undo needs: a snapshot of the absorbed
 * area and the cut that separates the two again. Redo fills both, so undo relies on a redo having
 * succeeded before it. Areas are looked up at each run and no pointer to them is kept.
 */
#include "commands/AreaListMergeArea.h"

#include "commands/PathFlatbuffers.h"
#include "model/layout/AreaList.h"
#include "replication/command/MemoryUse.h"

#include <QCoreApplication>

namespace tesmir::command {

QString AreaListMergeArea::description()
{
    return QCoreApplication::translate("QObject", "Merge 2 Areas in 1 Area");
}

AreaListMergeArea::AreaListMergeArea(netrep::command::Command* parent)
    : TableCommand(description(), parent)
{
}

AreaListMergeArea::AreaListMergeArea(
    netrep::obj::Path path, std::uint32_t areaUidFrom, std::uint32_t areaUidTo, netrep::command::Command* parent)
    : TableCommand(description(), parent)
    , _path(std::move(path))
    , _areaUidFrom(areaUidFrom)
    , _areaUidTo(areaUidTo)
{
}

AreaList* AreaListMergeArea::list(netrep::obj::ObjectNode* root) const
{
    return _path.find<AreaList>(root);
}

double AreaListMergeArea::Resplit::position() const
{
    return edge / double(Area::PAGE_UNITS);
}

// QRect::right() and bottom() are the last cell inside, hence the + 1. A kept area with left 100
// and width 200 has right() 299, so a neighbour absorbed on its right shared the edge 300 and
// comes back on the far side; one absorbed on its left shared the edge 100 and comes back on the
// near side.
std::optional<AreaListMergeArea::Resplit> AreaListMergeArea::resplitFor(const QRect& kept, int side)
{
    switch (side) {
    case AreaList::MergedLeft:
        return Resplit{false, kept.left(), false};
    case AreaList::MergedRight:
        return Resplit{false, kept.right() + 1, true};
    case AreaList::MergedAbove:
        return Resplit{true, kept.top(), false};
    case AreaList::MergedBelow:
        return Resplit{true, kept.bottom() + 1, true};
    default:
        return std::nullopt;
    }
}

void AreaListMergeArea::redo(netrep::obj::ObjectNode* root, const std::uint32_t&)
{
    AreaList* areas = list(root);
    auto* kept = areas ? dynamic_cast<Area*>(areas->getReplicatedChild(_areaUidFrom)) : nullptr;
    auto* absorbed = areas ? dynamic_cast<Area*>(areas->getReplicatedChild(_areaUidTo)) : nullptr;
    if (!kept || !absorbed || kept == absorbed) {
        fail();
        return;
    }
    // Taken before the merge, which grows the kept area and would hide the shared edge.
    const QRect before = kept->area();
    // Saved while the absorbed area still exists. Its rectangle is left out because the cut in
    // undo supplies it.
    _absorbed.save(absorbed, Area::WITHOUT_RECT_OPTION);
    const std::optional<Resplit> resplit = resplitFor(before, areas->merge(kept, absorbed));
    if (!resplit) {
        // A refused merge leaves no snapshot behind to be counted in memoryUse().
        _absorbed.clear();
        fail();
        return;
    }
    _resplit = *resplit;
}

void AreaListMergeArea::undo(netrep::obj::ObjectNode* root, const std::uint32_t&)
{
    AreaList* areas = list(root);
    // The re-created area is asked for under its former uid, so a later redo finds it by
    // _areaUidTo again.
    Area* recreated =
        areas ? areas->split(_areaUidFrom, _resplit.horizontal, _resplit.position(), _areaUidTo, _resplit.farSide) : nullptr;
    if (!recreated) {
        setObsolete(true);
        return;
    }
    _absorbed.restore(recreated, Area::WITHOUT_RECT_OPTION);
}

std::size_t AreaListMergeArea::memoryUse() const
{
    return Command::memoryUse() + netrep::command::memoryUse(_path) + _absorbed.size();
}

std::uint32_t AreaListMergeArea::key() const
{
    return KEY;
}

flatbuffers::uoffset_t AreaListMergeArea::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const netrep::Flags&, const netrep::Flags&) const
{
    // The path is written before the table builder starts, because FlatBuffers forbids creating
    // other objects while a table is open.
    const auto path = flatbuffersWritePath(builder, _path);
    fbs::AreaListMergeAreaBuilder table(builder);
    table.add_path(path);
    table.add_areaUidFrom(_areaUidFrom);
    table.add_areaUidTo(_areaUidTo);
    return table.Finish().o;
}

bool AreaListMergeArea::readTable(const fbs::AreaListMergeArea& table)
{
    _path = flatbuffersReadPath(table.path());
    _areaUidFrom = table.areaUidFrom();
    _areaUidTo = table.areaUidTo();
    // Uids are not checked here; redo fails if they name no area or the same one twice.
    return true;
}

const char* AreaListMergeArea::flatbuffersIdentifier() const
{
    return "ACMR";
}

} // namespace tesmir::command
