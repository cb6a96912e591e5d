/*
 * Keeps a page's areas and changes its layout by cutting one area in two or joining two that share
 * a whole edge. The public split overloads convert fractions to units and end in the unit version,
 * which validates, creates the new area and then sets both rectangles. merge finds the shared
 * side, grows the first area over the second and erases the second. Changes to the rectangles of
 * listed areas reach layoutChanged through _layoutMerger. The find methods describe a neighbour as
 * predicates and share one search.
 */
#include "model/layout/AreaList.h"

#include "model/Logger.h"

#include <algorithm>
#include <limits>

namespace tesmir {

namespace {

AreaList::Predicate same(int (Area::*edge)() const)
{
    // The first argument is the area searched from, the second the candidate, as in the lambdas of
    // the find methods.
    return [edge](const Area& s, const Area& c) { return (c.*edge)() == (s.*edge)(); };
}

} // namespace

AreaList::AreaList(QObject* parent, const QList<QByteArray>& exposedRoles, const QByteArray& displayRoleName)
    : netrep::model::List<Area>(parent, exposedRoles, displayRoleName), _layoutMerger(new SignalMerger(this))
{
    connect(_layoutMerger, &SignalMerger::triggered, this, &AreaList::layoutChanged);
    onInserted(this, [this](Area* area) { connect(area, &Area::areaChanged, _layoutMerger, &SignalMerger::trigger); });
    // Drops every connection from the removed area to the merger, so later changes to that area no
    // longer count as layout changes of this list.
    onRemoved(this, [this](Area* area, std::uint32_t) { disconnect(area, nullptr, _layoutMerger, nullptr); });
}

Area* AreaList::split(std::uint32_t areaUid, bool horizontal, int position, std::uint32_t newAreaUid, bool fromToTo)
{
    Area* old = item(areaUid);
    if (!old) {
        Logger::AREAVIEW->error("[{}] Fail to split area {} because it doesn't exist", static_cast<const void*>(this), areaUid);
        return nullptr;
    }
    // Checked before anything is created, so a refused cut leaves the list as it was.
    if (!old->isSplitAllowed(horizontal, position))
        return nullptr;
    // A uid of 0 means that append picks the place and uid. The old area is still untouched if no
    // new one comes back.
    Area* created = newAreaUid ? insert(newAreaUid) : append();
    if (!created)
        return nullptr;
    // QRect edges are inclusive, hence position - 1 on the near side. Cutting 0 to 999 vertically
    // at 400 with fromToTo leaves the old area 0 to 399, width 400, and gives the new one 400 to
    // 999, width 600. Without fromToTo the two swap sides.
    QRect kept = old->area();
    QRect cut = kept;
    if (horizontal && fromToTo) {
        kept.setBottom(position - 1);
        cut.setTop(position);
    } else if (horizontal) {
        kept.setTop(position);
        cut.setBottom(position - 1);
    } else if (fromToTo) {
        kept.setRight(position - 1);
        cut.setLeft(position);
    } else {
        kept.setLeft(position);
        cut.setRight(position - 1);
    }
    old->setArea(kept);
    created->setArea(cut);
    Logger::AREAVIEW->info("[{}] Split Area {} {} at {}", static_cast<const void*>(this), areaUid,
        horizontal ? "horizontal" : "vertical", position / double(Area::PAGE_UNITS));
    return created;
}

Area* AreaList::split(uint areaUid, bool horizontal, double position, uint newAreaUid, bool fromToTo)
{
    // The int returned by toUnits is what selects the unit overload; a double here would call this
    // same function again.
    return split(std::uint32_t{areaUid}, horizontal, Area::toUnits(position), std::uint32_t{newAreaUid}, fromToTo);
}

Area* AreaList::split(uint areaUid, bool horizontal, double position, uint newAreaUid)
{
    return split(areaUid, horizontal, position, newAreaUid, true);
}

Area* AreaList::split(uint areaUid, bool horizontal, double position)
{
    return split(areaUid, horizontal, position, 0u, true);
}

int AreaList::merge(Area* from, Area* to)
{
    const auto refuse = [&] {
        Logger::AREAVIEW->error("[{}] Area {} and {} are not able to merge", static_cast<const void*>(this),
            from ? from->uid() : 0u, to ? to->uid() : 0u);
        return NotMerged;
    };
    // The same area passed twice gets past this check but is refused below, since no canMerge
    // method accepts an area as its own neighbour.
    if (!from || !to || !itemOf(from) || !itemOf(to))
        return refuse();
    // Each test runs only if the earlier ones failed, so at most one flag is true.
    const bool above = from->canMergeTop(to);
    const bool below = !above && from->canMergeBottom(to);
    const bool left = !above && !below && from->canMergeLeft(to);
    const bool right = !above && !below && !left && from->canMergeRight(to);
    QRect joined = from->area();
    if (above || below) {
        // The far edge belongs to the lower area, so its height is the one added. With from at y
        // 500 and to at y 0, both 500 high, bottom is 500 + 500 = 1000, and the joined rectangle
        // runs from 0 to 999.
        const qint64 bottom = Area::farEdge(std::max(from->scaledY(), to->scaledY()), above ? from->scaledHeight() : to->scaledHeight());
        // Refused before either area changes, as the joined edge must fit an int.
        if (bottom > std::numeric_limits<int>::max())
            return refuse();
        joined.setTop(std::min(from->scaledY(), to->scaledY()));
        joined.setBottom(static_cast<int>(bottom - 1));
    } else if (left || right) {
        const qint64 farRight = Area::farEdge(std::max(from->scaledX(), to->scaledX()), left ? from->scaledWidth() : to->scaledWidth());
        if (farRight > std::numeric_limits<int>::max())
            return refuse();
        joined.setLeft(std::min(from->scaledX(), to->scaledX()));
        joined.setRight(static_cast<int>(farRight - 1));
    } else {
        return refuse();
    }
    from->setArea(joined);
    // to is not used after this; the result comes from the flags computed earlier.
    eraseImpl(to->uid());
    if (left)
        return MergedLeft;
    if (right)
        return MergedRight;
    return above ? MergedAbove : MergedBelow;
}

int AreaList::merge(uint areaUidFrom, uint areaUidTo)
{
    Area* from = item(areaUidFrom);
    Area* to = item(areaUidTo);
    if (!from || !to) {
        // Logs the uids asked for; the pointer overload would report 0 for an area that wasn't
        // found.
        Logger::AREAVIEW->error(
            "[{}] Area {} and {} are not able to merge", static_cast<const void*>(this), areaUidFrom, areaUidTo);
        return NotMerged;
    }
    return merge(from, to);
}

bool AreaList::canMerge(uint areaUidFrom, uint areaUidTo) const
{
    const Area* from = item(areaUidFrom);
    const Area* to = item(areaUidTo);
    // The comparison relies on Position::None being 0.
    return areaUidFrom != areaUidTo && from && to && from->canMerge(to) != 0;
}

Area* AreaList::findSiblingView(std::uint32_t areaUid, const std::vector<Predicate>& predicates) const
{
    const Area* searching = item(areaUid);
    if (!searching)
        return nullptr;
    for (const auto& row : rows()) {
        if (row.item == searching)
            continue;
        // An empty predicate counts as met, and the first area in row order that meets them all is
        // returned.
        if (std::all_of(predicates.begin(), predicates.end(), [&](const Predicate& p) { return !p || p(*searching, *row.item); }))
            return row.item;
    }
    return nullptr;
}

Area* AreaList::findRightView(std::uint32_t areaUid) const
{
    // A right neighbour must share the whole edge: for x 0 and width 500 it starts at 500 with the
    // same y and height. Two half-height areas there are not found.
    return findSiblingView(areaUid,
        {[](const Area& s, const Area& c) { return c.scaledX() == Area::farEdge(s.scaledX(), s.scaledWidth()); },
            same(&Area::scaledY), same(&Area::scaledHeight)});
}

Area* AreaList::findLeftView(std::uint32_t areaUid) const
{
    return findSiblingView(areaUid,
        {[](const Area& s, const Area& c) { return Area::farEdge(c.scaledX(), c.scaledWidth()) == s.scaledX(); },
            same(&Area::scaledY), same(&Area::scaledHeight)});
}

Area* AreaList::findBottomView(std::uint32_t areaUid) const
{
    // Above and below, the shared edge is horizontal, so x and width must agree instead.
    return findSiblingView(areaUid,
        {same(&Area::scaledX), [](const Area& s, const Area& c) { return c.scaledY() == Area::farEdge(s.scaledY(), s.scaledHeight()); },
            same(&Area::scaledWidth)});
}

Area* AreaList::findTopView(std::uint32_t areaUid) const
{
    return findSiblingView(areaUid,
        {same(&Area::scaledX), [](const Area& s, const Area& c) { return Area::farEdge(c.scaledY(), c.scaledHeight()) == s.scaledY(); },
            same(&Area::scaledWidth)});
}

namespace {

// 0 stands for no neighbour, so callers must test for it before using the result as a uid.
uint uidOf(const Area* area) { return area ? area->uid() : 0u; }

} // namespace

uint AreaList::findRightViewUid(uint areaUid) const { return uidOf(findRightView(areaUid)); }
uint AreaList::findLeftViewUid(uint areaUid) const { return uidOf(findLeftView(areaUid)); }
uint AreaList::findBottomViewUid(uint areaUid) const { return uidOf(findBottomView(areaUid)); }
uint AreaList::findTopViewUid(uint areaUid) const { return uidOf(findTopView(areaUid)); }

} // namespace tesmir

NETREP_DEFINE_LIST(tesmir::Area);
