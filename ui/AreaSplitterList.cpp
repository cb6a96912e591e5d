/*
 * Derives the splitters of a page from its areas and drags them by uid. Each rebuild probes the
 * middle of every area's four sides, stretches a line through that point as far as no area blocks
 * it, and assigns the areas touching the line to its two sides. Existing splitter objects are
 * reused in row order; surplus ones are removed and additional ones appended at the end. Inserting
 * or removing an area marks the splitters stale until the next rebuild, and stale splitters refuse
 * to move. Dragging by uid needs dragStart first, then drag and snap, then dragDone.
 */
#include "ui/AreaSplitterList.h"

#include "model/Logger.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace tesmir {

namespace {

int areaRightEdge(const Area* area)
{
    return static_cast<int>(Area::farEdge(area->scaledX(), area->scaledWidth()));
}

int areaBottomEdge(const Area* area)
{
    return static_cast<int>(Area::farEdge(area->scaledY(), area->scaledHeight()));
}

bool holdsArea(const std::vector<Area*>& areas, const Area* area)
{
    return std::find(areas.begin(), areas.end(), area) != areas.end();
}

} // namespace

AreaSplitterList::AreaSplitterList(QObject* parent)
    : ivra::Ivra<AreaSplitter>(parent), _populateMerger(new SignalMerger(this))
{
    connect(_populateMerger, &SignalMerger::triggered, this, &AreaSplitterList::populate);
    // setEnabled stores the flag before it signals, and connectToAreas relies on that because it
    // does nothing while the list is disabled.
    connect(this, &AreaSplitterList::enabledChanged, this, [this](bool enabled) {
        clear();
        if (enabled)
            connectToAreas();
        else
            disconnectFromAreas();
    });
    // A minimum height limits what lies above and below, so it concerns the horizontal splitters;
    // the minimum width concerns the vertical ones.
    connect(this, &AreaSplitterList::minHeightChanged, this, [this] { refreshDragLimits(true); });
    connect(this, &AreaSplitterList::minWidthChanged, this, [this] { refreshDragLimits(false); });
}

// The old list is disconnected and its splitters cleared before the pointer changes. When enabled,
// the new splitters are already built by the time areasChanged is emitted. A null list just leaves
// the splitters empty.
bool AreaSplitterList::setAreas(AreaList* value)
{
    if (_areas == value)
        return false;
    disconnectFromAreas();
    _areas = value;
    connectToAreas();
    emit areasChanged();
    return true;
}

bool AreaSplitterList::setController(ShowUserController* value)
{
    if (_controller == value)
        return false;
    _controller = value;
    emit controllerChanged();
    return true;
}

bool AreaSplitterList::setEnabled(bool value)
{
    if (_enabled == value)
        return false;
    _enabled = value;
    emit enabledChanged(value);
    return true;
}

bool AreaSplitterList::setDragUid(uint value)
{
    if (_dragUid == value)
        return false;
    _dragUid = value;
    emit dragUidChanged(value);
    return true;
}

bool AreaSplitterList::setPendingDrag(bool value)
{
    if (_pendingDrag == value)
        return false;
    _pendingDrag = value;
    emit pendingDragChanged(value);
    return true;
}

// Accepts 0 to 0.5 inclusive and otherwise keeps the stored value, so the setters emit nothing.
// Writing the test as a negated range also rejects NaN, which fails every comparison.
bool AreaSplitterList::setFraction(double& stored, double value)
{
    if (!(value >= 0 && value <= 0.5) || value == stored)
        return false;
    stored = value;
    return true;
}

bool AreaSplitterList::setMinWidth(double value)
{
    if (!setFraction(_minWidth, value))
        return false;
    emit minWidthChanged(value);
    return true;
}

bool AreaSplitterList::setMinHeight(double value)
{
    if (!setFraction(_minHeight, value))
        return false;
    emit minHeightChanged(value);
    return true;
}

bool AreaSplitterList::setSnapHorizontalInterval(double value)
{
    if (!setFraction(_snapHorizontalInterval, value))
        return false;
    emit snapHorizontalIntervalChanged(value);
    return true;
}

bool AreaSplitterList::setSnapVerticalInterval(double value)
{
    if (!setFraction(_snapVerticalInterval, value))
        return false;
    emit snapVerticalIntervalChanged(value);
    return true;
}

int AreaSplitterList::scaledMinSize(bool horizontal) const
{
    return static_cast<int>(AreaSplitter::PAGE_UNITS * (horizontal ? _minHeight : _minWidth));
}

// A splitter's range ends at the far edges of its neighbours, so resizing an area for one splitter
// can change the range of another. That is why all rows are evaluated again.
void AreaSplitterList::refreshDragRanges()
{
    for (int row = 0; row < count(); ++row)
        get(row)->evaluateMinMaxDrag();
}

// A repeated connect yields an invalid connection, which is not stored. Qt detects duplicates only
// for member functions, so the slot must not become a lambda.
void AreaSplitterList::followArea(const Area* area)
{
    // Unique: an area taken out and put back is followed once.
    if (const auto connection = connect(area, &Area::areaChanged, this, &AreaSplitterList::refreshDragRanges,
            Qt::UniqueConnection))
        _areaConnections.push_back(connection);
}

void AreaSplitterList::refreshDragLimits(bool horizontal)
{
    for (int row = 0; row < count(); ++row) {
        AreaSplitter* splitter = get(row);
        if (splitter->horizontal() != horizontal)
            continue;
        // This signals only when the raw range changes, while the limits QML reads also include
        // the minimum size; hence the explicit notification after it.
        splitter->evaluateMinMaxDrag();
        splitter->notifyDragLimits();
    }
}

// The page border, 0 and 1000, carries no splitter, so the outer sides of the border areas are
// dropped here.
bool AreaSplitterList::isSplitterAllowedAt(int x, int y)
{
    return x >= 1 && x <= AreaSplitter::PAGE_UNITS - 1 && y >= 1 && y <= AreaSplitter::PAGE_UNITS - 1;
}

// The row order carries over into the sides of each splitter and from there into its uid, so
// another order would give the same boundary a different uid.
std::vector<Area*> AreaSplitterList::sortedAreas() const
{
    std::vector<Area*> areas;
    if (!_areas)
        return areas;
    areas.reserve(_areas->count());
    // The list keeps its rows in ascending uid order.
    for (int row = 0; row < _areas->count(); ++row)
        areas.push_back(_areas->itemAt(row));
    return areas;
}

// Returns the end first and the start second. The line begins with the whole page and is cut back
// by each area whose interior it would cross; areas that merely touch it with an edge do not
// count. For a horizontal line at y 500 probed at x 250, an area from x 500 to 1000 over the full
// height cuts the end to 500, giving {500, 0}.
std::pair<int, int> AreaSplitterList::getPotentialSplitterSize(int x, int y, bool horizontal) const
{
    int end = AreaSplitter::PAGE_UNITS;
    int start = 0;
    // Along the splitter's axis (a) and across it (c).
    const int a = horizontal ? x : y;
    const int c = horizontal ? y : x;
    for (const Area* area : sortedAreas()) {
        const int left = area->scaledX();
        const int top = area->scaledY();
        const int right = areaRightEdge(area);
        const int bottom = areaBottomEdge(area);
        // A point inside an area lies on no boundary. The end of 0 is what spawnSplitter takes as
        // failure.
        if (left < x && x < right && top < y && y < bottom)
            return {0, 0};
        const int near = horizontal ? left : top;
        const int far = horizontal ? right : bottom;
        const int acrossNear = horizontal ? top : left;
        const int acrossFar = horizontal ? bottom : right;
        const bool crosses = acrossNear < c && c < acrossFar;
        if (!crosses)
            continue;
        // The start moves past an area that lies wholly before the probed point or that covers the
        // current start. The end is pulled back by the mirrored rule below.
        if (start < far && ((start < near && far < a) || (near <= start && start < far)))
            start = far;
        if (end > near && ((far < end && a < near) || (near < end && end <= far)))
            end = near;
    }
    return {end, start};
}

// During a rebuild the existing objects are used up first, and a new one is made only once the
// cache is empty. New ones are noted so that they can be appended later; outside a rebuild the
// caller has to append the result.
AreaSplitter* AreaSplitterList::takeSplitter()
{
    if (_populating && !_cache.empty()) {
        AreaSplitter* splitter = _cache.back();
        _cache.pop_back();
        _reused.push_back(splitter);
        return splitter;
    }
    auto* splitter = new AreaSplitter(this);
    if (_populating)
        _created.push_back(splitter);
    return splitter;
}

// Every check comes before takeSplitter, so a rejected point does not use up a cached object. The
// result is null off the page, without areas, or when the point lies inside an area.
AreaSplitter* AreaSplitterList::spawnSplitter(int x, int y, bool horizontal)
{
    if (!isSplitterAllowedAt(x, y) || !_areas)
        return nullptr;
    const auto [end, start] = getPotentialSplitterSize(x, y, horizontal);
    if (end == 0)
        return nullptr;
    AreaSplitter* splitter = takeSplitter();
    splitter->setHorizontal(horizontal);
    splitter->setScaledX(horizontal ? start : x);
    splitter->setScaledY(horizontal ? y : start);
    splitter->setScaledSize(end - start);
    populateSplitterFirstAndSecondViews(splitter);
    return splitter;
}

// The flag tells whether a spawn was attempted, not whether it worked: {true, nullptr} is
// possible, so callers must test the pointer too.
std::pair<bool, AreaSplitter*> AreaSplitterList::spawnSplitterIfNotPresentNoAppend(int x, int y, bool horizontal)
{
    if (!_areas || !isSplitterAllowedAt(x, y))
        return {false, nullptr};
    if (AreaSplitter* present = horizontal ? getHorizontalSplitterAt(x, y) : getVerticalSplitterAt(x, y))
        return {false, present};
    return {true, spawnSplitter(x, y, horizontal)};
}

AreaSplitter* AreaSplitterList::spawnSplitterIfNotPresent(int x, int y, bool horizontal)
{
    const auto [spawned, splitter] = spawnSplitterIfNotPresentNoAppend(x, y, horizontal);
    if (spawned && splitter) {
        // A reused splitter is still a row of the list, so appending it here would insert it
        // twice. Recording it lets later probes of the same rebuild find it.
        if (_populating)
            _spawned.push_back(splitter);
        else
            append(splitter);
    }
    return splitter;
}

// Two areas that share a side usually probe the same line, and the second finds the splitter of
// the first. An area with x 0, y 0, width 500 and height 1000 probes (0, 500), (500, 500), (250,
// 0) and (250, 1000); only the second is off the border and gives a vertical splitter.
void AreaSplitterList::populateSplittersForArea(const Area* area)
{
    const int x = area->scaledX();
    const int y = area->scaledY();
    const int middleY = y + area->scaledHeight() / 2;
    const int middleX = x + area->scaledWidth() / 2;
    spawnSplitterIfNotPresent(x, middleY, false);
    spawnSplitterIfNotPresent(areaRightEdge(area), middleY, false);
    spawnSplitterIfNotPresent(middleX, y, true);
    spawnSplitterIfNotPresent(middleX, areaBottomEdge(area), true);
}

// Needs the orientation, start, size and position to be set already. An area belongs to the first
// side when its far edge is on the line and to the second when its near edge is.
void AreaSplitterList::populateSplitterFirstAndSecondViews(AreaSplitter* splitter)
{
    AreaSplitter::Areas first;
    AreaSplitter::Areas second;
    const bool horizontal = splitter->horizontal();
    const int start = splitter->scaledStart();
    const int end = start + splitter->scaledSize();
    const int line = splitter->position();
    for (Area* area : sortedAreas()) {
        const int near = horizontal ? area->scaledX() : area->scaledY();
        const int far = horizontal ? areaRightEdge(area) : areaBottomEdge(area);
        // An area reaching beyond either end of the line is left out, as moving the line would
        // resize it past the splitter's span.
        if (near < start || far > end)
            continue;
        const int acrossNear = horizontal ? area->scaledY() : area->scaledX();
        const int acrossFar = horizontal ? areaBottomEdge(area) : areaRightEdge(area);
        if (acrossFar == line)
            first.push_back(area);
        else if (acrossNear == line)
            second.push_back(area);
    }
    splitter->setFirstViews(std::move(first));
    splitter->setSecondViews(std::move(second));
    // Reads the sides just set, so it cannot move above them.
    splitter->evaluateMinMaxDrag();
    evaluateUids();
}

// Both ends count as part of the line, so two splitters touching end to end both contain the
// shared point and the search returns whichever comes first.
bool AreaSplitterList::isSplitterAt(const AreaSplitter* splitter, int x, int y, const Filter& filter)
{
    if (filter && !filter(splitter))
        return false;
    const int along = splitter->horizontal() ? x : y;
    const int across = splitter->horizontal() ? y : x;
    return across == splitter->position() && splitter->scaledStart() <= along
        && along <= splitter->scaledStart() + splitter->scaledSize();
}

AreaSplitter* AreaSplitterList::getSplitterAtFilter(int x, int y, const Filter& filter) const
{
    // In a rebuild the rows still hold old lines that have not been reused yet. Searching them
    // could report an outdated splitter as present and suppress the new one.
    if (_populating) {
        const auto it = std::find_if(
            _spawned.begin(), _spawned.end(), [&](const AreaSplitter* s) { return isSplitterAt(s, x, y, filter); });
        return it == _spawned.end() ? nullptr : *it;
    }
    for (int row = 0; row < count(); ++row) {
        if (isSplitterAt(get(row), x, y, filter))
            return get(row);
    }
    return nullptr;
}

AreaSplitter* AreaSplitterList::getHorizontalSplitterAt(int x, int y) const
{
    return getSplitterAtFilter(x, y, [](const AreaSplitter* s) { return s->horizontal(); });
}

AreaSplitter* AreaSplitterList::getVerticalSplitterAt(int x, int y) const
{
    return getSplitterAtFilter(x, y, [](const AreaSplitter* s) { return !s->horizontal(); });
}

void AreaSplitterList::evaluateUids()
{
    for (int row = 0; row < count(); ++row)
        get(row)->updateUid();
}

void AreaSplitterList::injectSplitter(AreaSplitter* splitter)
{
    splitter->setAreaSplitterList(this);
}

// Expects a set that is not empty, with splitters of one orientation on one line that touch
// without gaps, because the sizes are simply added: 0 to 400 and 400 to 1000 become start 0 and
// size 1000. The survivor is the first in pointer order, not the first on the page.
void AreaSplitterList::mergeSplitters(const std::set<AreaSplitter*>& splitters)
{
    AreaSplitter* kept = *splitters.begin();
    int size = 0;
    int start = AreaSplitter::PAGE_UNITS;
    for (AreaSplitter* splitter : splitters) {
        size += splitter->scaledSize();
        start = std::min(start, splitter->scaledStart());
        if (splitter != kept)
            remove(splitter);
    }
    kept->setScaledSize(size);
    if (kept->horizontal())
        kept->setScaledX(start);
    else
        kept->setScaledY(start);
    // The longer line can take in areas that reached beyond the ends of the shorter ones, so both
    // sides are collected again.
    populateSplitterFirstAndSecondViews(kept);
}

// Setting the list comes first: it gives the splitter its minimum sizes, grid steps and
// controller. A last row needs only its own uid brought up to date.
void AreaSplitterList::onObjectInserted(AreaSplitter* splitter, int index)
{
    injectSplitter(splitter);
    if (index == count() - 1)
        splitter->updateUid();
    else
        evaluateUids();
}

void AreaSplitterList::onObjectMoved(AreaSplitter*, int, int)
{
    evaluateUids();
}

// Once detached, the splitter has no minimum size, no grid and no controller. An index equal to
// the remaining count means that the last row went, so no row behind it has shifted.
void AreaSplitterList::onObjectRemoved(AreaSplitter* splitter, int index)
{
    splitter->setAreaSplitterList(nullptr);
    if (index != count())
        evaluateUids();
}

bool AreaSplitterList::checkPendingDrag() const
{
    if (!_pendingDrag)
        Logger::AREAVIEW->error("[{}] AreaSplit isn't in pendingDrag mode, please call dragStart() before drag(). And "
                                "finish with dragEnd()",
            static_cast<const void*>(this));
    return _pendingDrag;
}

void AreaSplitterList::dragStart()
{
    Logger::AREAVIEW->info("[{}] Drag Start", static_cast<const void*>(this));
    if (_pendingDrag)
        Logger::AREAVIEW->error("[{}] dragStart called but already in drag", static_cast<const void*>(this));
    // The uid is set before the flag, so a handler of pendingDragChanged already sees the new
    // drag's uid. A second start without dragDone is logged but still begins a drag with a fresh
    // uid.
    setDragUid(QRandomGenerator::global()->generate());
    setPendingDrag(true);
}

// Splitter uids use all 32 bits, so the upper half arrives as negative ints; the cast restores
// them, for instance -1 to 4294967295. False covers a missing dragStart, an unknown uid, an
// outdated layout and a position out of range.
bool AreaSplitterList::drag(int splitterUid, double position)
{
    if (!checkPendingDrag())
        return false;
    AreaSplitter* splitter = getSplitter(static_cast<uint>(splitterUid));
    return splitter && splitter->drag(position, _dragUid);
}

bool AreaSplitterList::snap(int splitterUid)
{
    if (!checkPendingDrag())
        return false;
    AreaSplitter* splitter = getSplitter(static_cast<uint>(splitterUid));
    return splitter && splitter->snap(_dragUid);
}

// Does not snap by itself: snap has to come first, as it is refused once the flag is cleared. The
// drag uid keeps its value until the next dragStart.
void AreaSplitterList::dragDone()
{
    setPendingDrag(false);
    Logger::AREAVIEW->info("[{}] Drag Done", static_cast<const void*>(this));
}

// Returns 0 when there is no answer and logs why. If neither area exists, the message names the
// first.
uint AreaSplitterList::getSplitterUidBetween(uint view1Uid, uint view2Uid) const
{
    const void* self = this;
    if (view1Uid == view2Uid) {
        Logger::AREAVIEW->warn("[{}] Can't getSplitterUidBetween because the 2 views have the same id {}", self, view1Uid);
        return 0;
    }
    const Area* first = _areas ? _areas->item(view1Uid) : nullptr;
    const Area* second = _areas ? _areas->item(view2Uid) : nullptr;
    if (!first || !second) {
        Logger::AREAVIEW->warn("[{}] Can't getSplitterUidBetween view {} & {}. View {} doesn't exist", self, view1Uid,
            view2Uid, first ? view2Uid : view1Uid);
        return 0;
    }
    AreaSplitter* splitter = getSplitterBetween(first, second);
    if (!splitter) {
        Logger::AREAVIEW->warn("[{}] No Splitter between view {} & {}.", self, view1Uid, view2Uid);
        return 0;
    }
    return splitter->uid();
}

// The order of the two areas does not matter: whichever is among the first views, the other must
// be among the second. Two areas on the same side do not match.
AreaSplitter* AreaSplitterList::getSplitterBetween(const Area* first, const Area* second) const
{
    if (!first || !second || first == second)
        return nullptr;
    for (int row = 0; row < count(); ++row) {
        AreaSplitter* splitter = get(row);
        const auto& firstViews = splitter->firstViews();
        const auto& secondViews = splitter->secondsViews();
        const Area* other = nullptr;
        if (holdsArea(firstViews, first))
            other = second;
        else if (holdsArea(firstViews, second))
            other = first;
        if (other && holdsArea(secondViews, other))
            return splitter;
    }
    return nullptr;
}

// Stops at the first match and gives null when the areas no longer fit its line, so dragging by
// uid cannot act on an outdated splitter.
AreaSplitter* AreaSplitterList::getSplitter(uint uid) const
{
    for (int row = 0; row < count(); ++row) {
        if (get(row)->uid() == uid)
            return get(row)->liesBetweenItsAreas() ? get(row) : nullptr;
    }
    return nullptr;
}

void AreaSplitterList::connectToAreas()
{
    if (!_areas || !_enabled)
        return;
    auto* merger = _populateMerger;
    const auto outdate = [this] { _stale = true; };
    // Qt runs slots in the order they were connected, so an insertion or removal sets the stale
    // flag before the merger is triggered. From then until the rebuild, splitters refuse to move.
    _areaConnections = {
        connect(_areas, &netrep::model::BaseList::objectInserted, this, outdate),
        connect(_areas, &netrep::model::BaseList::objectRemoved, this, outdate),
        connect(_areas, &netrep::model::BaseList::objectInserted, merger, &SignalMerger::trigger),
        connect(_areas, &netrep::model::BaseList::objectRemoved, merger, &SignalMerger::trigger),
        connect(_areas, &AreaList::layoutChanged, this, &AreaSplitterList::populate),
        _areas->onInserted(this, [this](const Area* area) { followArea(area); }),
        // A list deleted under the view leaves nothing to read.
        connect(_areas, &QObject::destroyed, this, [this] { setAreas(nullptr); }),
    };
    // Has to follow the assignment above, which replaces the vector and would discard the
    // connections that followArea adds to it.
    for (const Area* area : sortedAreas())
        followArea(area);
    // Builds the first set directly instead of waiting for a signal from the areas.
    populate();
}

void AreaSplitterList::disconnectFromAreas()
{
    clear();
    // The vector also holds the areaChanged connections made by followArea, so areas of the old
    // list no longer refresh the ranges here.
    for (const QMetaObject::Connection& connection : _areaConnections)
        disconnect(connection);
    _areaConnections.clear();
}

// The order of the steps matters. The cache is filled before any area is probed, and what remains
// in it afterwards is surplus. With 3 old splitters and 5 boundaries, 3 are reused and 2 appended;
// with 5 old and 3 needed, 2 are removed.
void AreaSplitterList::populate()
{
    if (!_areas)
        return;
    populateBegin();
    populateCopyCurrentSplitterToCache();
    for (const Area* area : sortedAreas())
        populateSplittersForArea(area);
    populateDestroySplitterInCache();
    populateAppendNewSplittersThatWereNotInCache();
    populateEnd();
}

void AreaSplitterList::populateBegin()
{
    _populating = true;
    // Cleared at the start, so an area that comes or goes during the rebuild marks the result
    // stale again.
    _stale = false;
}

void AreaSplitterList::populateCopyCurrentSplitterToCache()
{
    if (count() == 0)
        return;
    _cache.clear();
    // Filled backwards because takeSplitter pops from the back: row 0 is reused first, and the
    // surviving rows keep the order in which the boundaries are found.
    for (int row = count() - 1; row >= 0; --row)
        _cache.push_back(get(row));
}

void AreaSplitterList::populateDestroySplitterInCache()
{
    for (AreaSplitter* splitter : _cache)
        remove(splitter);
    _cache.clear();
}

void AreaSplitterList::populateAppendNewSplittersThatWereNotInCache()
{
    // The new splitters get their list only on insertion, after their sides are known; that is
    // when their limits start to include the minimum sizes and their uid is computed.
    if (!_created.empty())
        append(QList<AreaSplitter*>(_created.begin(), _created.end()));
    _created.clear();
}

void AreaSplitterList::populateEnd()
{
    // Reset before the signal, so a handler of populated that looks up a splitter searches the
    // finished rows rather than the lists used for the rebuild.
    _populating = false;
    _reused.clear();
    _spawned.clear();
    emit populated();
}

} // namespace tesmir
