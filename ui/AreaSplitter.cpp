/*
 * Moves a page boundary by resizing the areas on both sides of it, and works out how far it may go
 * and where it comes to rest. The owning list fills in the line and its two sides, from which the
 * raw drag range is derived. A drag must pass the layout check and the kept range before the areas
 * are resized and the new position is stored; a snap picks its target first and then takes the
 * same route. The uid is computed lazily from the areas, so replacing a side only marks it
 * outdated.
 */
#include "ui/AreaSplitter.h"

#include "ui/AreaSplitterCrcGenerator.h"
#include "ui/AreaSplitterList.h"

#include "controllers/generated/ShowUserController.h"
#include "model/layout/Area.h"
#include "model/Logger.h"
#include "replication/obj/Path.h"

#include <algorithm>
#include <cmath>

namespace tesmir {

AreaSplitter::AreaSplitter(QObject* parent) : QObject(parent) {}

bool AreaSplitter::setHorizontal(bool value)
{
    if (_horizontal == value)
        return false;
    _horizontal = value;
    emit horizontalChanged(value);
    return true;
}

bool AreaSplitter::setScaledX(int value)
{
    if (_scaledX == value)
        return false;
    _scaledX = value;
    emit xChanged();
    return true;
}

bool AreaSplitter::setScaledY(int value)
{
    if (_scaledY == value)
        return false;
    _scaledY = value;
    emit yChanged();
    return true;
}

bool AreaSplitter::setScaledSize(int value)
{
    if (_scaledSize == value)
        return false;
    _scaledSize = value;
    emit sizeChanged();
    return true;
}

int AreaSplitter::scaledMinSize() const
{
    return _list ? _list->scaledMinSize(_horizontal) : 0;
}

// A horizontal splitter moves along y, so it steps by the list's vertical interval: 0.05 gives 50
// units. The 0 returned without a list means that there is no grid.
int AreaSplitter::scaledStepSize() const
{
    if (!_list)
        return 0;
    return static_cast<int>(PAGE_UNITS * (_horizontal ? _list->snapVerticalInterval() : _list->snapHorizontalInterval()));
}

// From 0 to 1000 with a minimum of 100 this gives 100 to 900. When the span is too short both ends
// meet: 300 to 401 with a minimum of 200 has a span of 101, so the ends are 300 + 50 and 401 - 51,
// both 350. Giving the odd unit to the upper side keeps the ends from crossing or leaving a gap.
std::pair<int, int> AreaSplitter::keptRange(int from, int to, int minSize)
{
    const int span = to - from;
    return {from + std::min(span / 2, minSize), to - std::min(span / 2 + span % 2, minSize)};
}

std::pair<int, int> AreaSplitter::scaledKeptRange() const
{
    return keptRange(_scaledMinDrag, _scaledMaxDrag, scaledMinSize());
}

double AreaSplitter::minDrag() const
{
    return scaledKeptRange().first / double(PAGE_UNITS);
}

double AreaSplitter::maxDrag() const
{
    return scaledKeptRange().second / double(PAGE_UNITS);
}

void AreaSplitter::setPosition(int value)
{
    if (_horizontal)
        setScaledY(value);
    else
        setScaledX(value);
}

// The uid depends on the areas of both sides, but uidChanged is held back until updateUid runs, so
// replacing both sides signals at most once.
void AreaSplitter::setFirstViews(Areas views)
{
    _firstViews = std::move(views);
    _uidOutdated = true;
}

void AreaSplitter::setSecondViews(Areas views)
{
    _secondViews = std::move(views);
    _uidOutdated = true;
}

// The tightest area on each side decides. First views starting at 0 and 200 with second views
// ending at 1000 and 700 give a range of 200 to 700. A side without areas leaves the page border
// as its limit.
void AreaSplitter::evaluateMinMaxDrag()
{
    int minDrag = 0;
    for (const Area* area : _firstViews)
        minDrag = std::max(minDrag, _horizontal ? area->scaledY() : area->scaledX());
    int maxDrag = PAGE_UNITS;
    for (const Area* area : _secondViews) {
        const qint64 farEdge = _horizontal ? Area::farEdge(area->scaledY(), area->scaledHeight())
                                           : Area::farEdge(area->scaledX(), area->scaledWidth());
        maxDrag = static_cast<int>(std::min<qint64>(maxDrag, farEdge));
    }
    // Both limits are stored before either signal goes out, so a handler that reads the range sees
    // a matching pair.
    const bool minChanged = std::exchange(_scaledMinDrag, minDrag) != minDrag;
    const bool maxChanged = std::exchange(_scaledMaxDrag, maxDrag) != maxDrag;
    if (minChanged)
        emit minDragChanged();
    if (maxChanged)
        emit maxDragChanged();
}

void AreaSplitter::notifyDragLimits()
{
    emit minDragChanged();
    emit maxDragChanged();
}

void AreaSplitter::setAreaSplitterList(const AreaSplitterList* list)
{
    if (_list == list)
        return;
    _list = list;
    evaluateMinMaxDrag();
    // The limits shown to QML depend on the list's minimum sizes.
    notifyDragLimits();
}

bool AreaSplitter::shouldMerge(const AreaSplitter* other) const
{
    return other && _horizontal == other->_horizontal && position() == other->position()
        && (scaledStart() + _scaledSize == other->scaledStart() || other->scaledStart() + other->_scaledSize == scaledStart());
}

bool AreaSplitter::liesBetweenItsAreas() const
{
    // Checked before the area pointers are followed: they are plain pointers taken when the list
    // was built, and an area may have been removed since.
    if (_list && !_list->builtFromCurrentAreas())
        return false;
    const int line = position();
    const auto farEdge = [this](const Area* area) {
        return _horizontal ? Area::farEdge(area->scaledY(), area->scaledHeight())
                           : Area::farEdge(area->scaledX(), area->scaledWidth());
    };
    const auto nearEdge = [this](const Area* area) { return _horizontal ? area->scaledY() : area->scaledX(); };
    return std::all_of(_firstViews.begin(), _firstViews.end(), [&](const Area* a) { return farEdge(a) == line; })
        && std::all_of(_secondViews.begin(), _secondViews.end(), [&](const Area* a) { return nearEdge(a) == line; });
}

void AreaSplitter::dragArea(Area* area, const QRect& rect) const
{
    ShowUserController* controller = _list ? _list->controller() : nullptr;
    if (!controller) {
        area->setArea(rect);
        return;
    }
    if (const auto path = netrep::obj::Path::pathToRoot(area))
        controller->dragSplitHandleMacroPartResizeArea(*path, rect);
    else
        Logger::AREAVIEW->error("[{}] Can't resize an area that is outside the show", static_cast<const void*>(this));
}

// Only the far edge moves: the origin stays and the size takes the whole delta, which is negative
// when the splitter moves up or left.
void AreaSplitter::dragFirstViews(int delta) const
{
    for (Area* area : _firstViews) {
        const QRect r = area->area();
        dragArea(area, _horizontal ? QRect(r.x(), r.y(), r.width(), r.height() + delta)
                                   : QRect(r.x(), r.y(), r.width() + delta, r.height()));
    }
}

// The near edge moves and the far edge stays, so the origin and the size change by opposite
// amounts: y 400 and height 600 with a delta of 50 become y 450 and height 550.
void AreaSplitter::dragSecondViews(int delta) const
{
    for (Area* area : _secondViews) {
        const QRect r = area->area();
        dragArea(area, _horizontal ? QRect(r.x(), r.y() + delta, r.width(), r.height() - delta)
                                   : QRect(r.x() + delta, r.y(), r.width() - delta, r.height()));
    }
}

// Staying in place succeeds without any check. A position outside the kept range is refused, not
// clamped, and leaves the areas untouched.
bool AreaSplitter::drag(int position, std::uint32_t dragUid)
{
    if (!isPositionDifferent(position))
        return true;
    if (!liesBetweenItsAreas()) {
        Logger::AREAVIEW->error("[{}] The layout changed under the splitter at {}, it no longer moves",
            static_cast<const void*>(this), this->position());
        return false;
    }
    const auto [lowest, highest] = scaledKeptRange();
    if (position < lowest || position > highest)
        return false;
    const int delta = position - this->position();
    ShowUserController* controller = _list ? _list->controller() : nullptr;
    // The begin and end calls bracket the resizes of both sides, so the controller receives them
    // under the same drag uid.
    if (controller)
        controller->beginDragSplitHandle(dragUid);
    dragFirstViews(delta);
    dragSecondViews(delta);
    if (controller)
        controller->endDragSplitHandle();
    // Must follow the resizes: the next drag compares the areas' edges with this position and
    // refuses to move when they differ.
    setPosition(position);
    return true;
}

// The fraction is cut to whole units, not rounded: 0.4567 becomes 456.
bool AreaSplitter::drag(double position, uint dragUid)
{
    return drag(static_cast<int>(position * PAGE_UNITS), static_cast<std::uint32_t>(dragUid));
}

// The grid line nearest the position, kept off the page border; then, when that line would make
// an area on either side narrower than its minimum, the nearest grid line that does not, or the
// nearest kept position when no grid line is left.
int AreaSplitter::snapTarget() const
{
    const int step = scaledStepSize();
    int target = position();
    // The test for a step above 1 also keeps the remainder from dividing by zero. With a step of
    // 50, 20 goes to 50 rather than to the border at 0, 980 goes to 950, and 430 rounds to 450.
    if (step > 1 && target % step != 0) {
        if (target < step)
            target = step;
        else if (target > PAGE_UNITS - step)
            target = PAGE_UNITS - step;
        else
            target = static_cast<int>(step * std::round(double(target) / step));
    }
    const auto [lowest, highest] = scaledKeptRange();
    if (target >= lowest && target <= highest)
        return target;
    const bool below = target < lowest;
    if (step > 1) {
        // Rounds into the kept range: up from the lower limit, so 120 with a step of 50 gives 150,
        // and down from the upper one, so 880 gives 850. The result can still overshoot the
        // opposite limit in a narrow range, hence the test that follows.
        const int onGrid = below ? (lowest + step - 1) / step * step : highest / step * step;
        if (onGrid >= lowest && onGrid <= highest)
            return onGrid;
    }
    return below ? lowest : highest;
}

// A splitter already on its target reports success, since drag accepts an unchanged position.
bool AreaSplitter::snap(uint dragUid)
{
    return drag(snapTarget(), static_cast<std::uint32_t>(dragUid));
}

// Each area uid adds four bytes, lowest first, with the first side before the second. The order of
// the areas within a side therefore matters, and the list supplies them in ascending uid order.
void AreaSplitter::updateUid()
{
    if (!_uidOutdated)
        return;
    std::vector<unsigned char> bytes;
    bytes.reserve(4 * (_firstViews.size() + _secondViews.size()));
    for (const Areas* side : {&_firstViews, &_secondViews}) {
        for (const Area* area : *side) {
            const std::uint32_t areaUid = area->uid();
            for (int shift = 0; shift < 32; shift += 8)
                bytes.push_back(static_cast<unsigned char>(areaUid >> shift));
        }
    }
    const std::uint32_t value = AreaSplitterCrcGenerator::compute(bytes.data(), bytes.size());
    // Cleared before the signal, so a handler that asks for the uid gets the stored value instead
    // of computing it again.
    _uidOutdated = false;
    if (std::exchange(_uid, value) != value)
        emit uidChanged();
}

uint AreaSplitter::uid()
{
    updateUid();
    return _uid;
}

} // namespace tesmir
