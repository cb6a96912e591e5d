/*
 * Splits an area found by path and uid, copies its look to the new area and remembers the uid that
 * area received. Undo uses that uid to merge the new area back, so it depends on the last redo.
 * Positions are checked both when a buffer is read and when redo runs, which also covers commands
 * built directly from a constructor.
 */
#include "commands/AreaListSplitArea.h"

#include "commands/PathFlatbuffers.h"
#include "model/layout/AreaList.h"
#include "replication/obj/HierarchyMemento.h"

#include <QCoreApplication>

#include <cmath>

namespace tesmir::command {

namespace {

// A cut lies on the page; anything else (a NaN, a huge value from a buffer) is refused before
// the list turns it into page units.
bool onPage(double position)
{
    // Both ends are accepted here, so 0 and 1 pass this test and it is left to the list to answer
    // for a cut on the page's border.
    return std::isfinite(position) && position >= 0 && position <= 1;
}

} // namespace

QString AreaListSplitArea::description()
{
    return QCoreApplication::translate("QObject", "Split Area in 2 Areas");
}

AreaListSplitArea::AreaListSplitArea(netrep::command::Command* parent)
    : TableCommand(description(), parent)
{
}

AreaListSplitArea::AreaListSplitArea(
    netrep::obj::Path path, std::uint32_t areaUid, bool horizontal, double position, netrep::command::Command* parent)
    : TableCommand(description(), parent)
    , _path(std::move(path))
    , _areaUid(areaUid)
    , _horizontal(horizontal)
    , _position(position)
{
}

AreaList* AreaListSplitArea::list(netrep::obj::ObjectNode* root) const
{
    return _path.find<AreaList>(root);
}

void AreaListSplitArea::redo(netrep::obj::ObjectNode* root, const std::uint32_t&)
{
    AreaList* areas = list(root);
    auto* area = areas ? dynamic_cast<Area*>(areas->getReplicatedChild(_areaUid)) : nullptr;
    // A missing list, a missing area or a position off the page all end as a null result, handled
    // by the single failure branch below.
    Area* created = area && onPage(_position) ? areas->split(_areaUid, _horizontal, _position, 0, true) : nullptr;
    if (!created) {
        fail();
        return;
    }
    // Recorded at each redo, since undo finds the new area by this uid.
    _newAreaUid = created->uid();
    // The new area shows what the split one showed; its own rectangle stays.
    netrep::obj::HierarchyMemento look;
    // The snapshot is local: it only carries the look across, and undo needs no copy because the
    // original area stays in place.
    look.save(area, Area::WITHOUT_RECT_OPTION);
    look.restore(created, Area::WITHOUT_RECT_OPTION);
}

void AreaListSplitArea::undo(netrep::obj::ObjectNode* root, const std::uint32_t&)
{
    AreaList* areas = list(root);
    auto* area = areas ? dynamic_cast<Area*>(areas->getReplicatedChild(_areaUid)) : nullptr;
    auto* created = areas ? dynamic_cast<Area*>(areas->getReplicatedChild(_newAreaUid)) : nullptr;
    // The order of the arguments matters: the original area is kept and grows, the created one is
    // absorbed. If either is gone or they no longer merge, the command becomes obsolete.
    if (!area || !created || areas->merge(area, created) == AreaList::NotMerged)
        setObsolete(true);
}

std::uint32_t AreaListSplitArea::key() const
{
    return KEY;
}

std::uint32_t AreaListSplitArea::dragUid() const
{
    return 0;
}

// The plain split ignores the value, so reading a buffer that carries a drag uid still leaves
// dragUid() at 0.
void AreaListSplitArea::setDragUid(std::uint32_t) {}

flatbuffers::uoffset_t AreaListSplitArea::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const netrep::Flags&, const netrep::Flags&) const
{
    const auto path = flatbuffersWritePath(builder, _path);
    fbs::AreaListSplitAreaBuilder table(builder);
    table.add_path(path);
    table.add_areaUid(_areaUid);
    table.add_horizontal(_horizontal);
    table.add_position(_position);
    // Goes through the virtual getter, as readTable goes through the setter, so a derived split
    // can carry its uid in the same table.
    table.add_dragUid(dragUid());
    return table.Finish().o;
}

bool AreaListSplitArea::readTable(const fbs::AreaListSplitArea& table)
{
    // Checked before any field is assigned, so a refused table leaves the command as it was. A
    // position of 1.2 is refused, 0.4 is read.
    if (!onPage(table.position()))
        return false;
    _path = flatbuffersReadPath(table.path());
    _areaUid = table.areaUid();
    _horizontal = table.horizontal();
    _position = table.position();
    setDragUid(table.dragUid());
    return true;
}

const char* AreaListSplitArea::flatbuffersIdentifier() const
{
    return "ACST";
}

} // namespace tesmir::command
