/*
 * Finds the areas that hold a point by looking up one floor cell instead of testing them all.
 * Change signals just set a stale flag, and the next `holders` call rebuilds everything: world
 * boxes from the corners, a cell size from the boxes, then sorted pairs of cell and box, with a
 * separate list for boxes that do not fit the cells. A query merges the pairs of the point's cell
 * with that list and confirms each candidate with the area's inverse matrix. Indexes are shared
 * through a registry keyed by the list's address.
 */
#include "engines/ActionAreaIndex.h"

#include "model/show/ActionArea.h"
#include "model/show/ActionAreaList.h"

#include <QVector3D>

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace tesmir {

namespace {

// A box larger than this many cells is tested for every point instead.
constexpr std::int64_t MAX_CELLS_PER_BOX = 64;
// Cell numbers stay well inside 32 bits; a box beyond is tested for every point.
constexpr float MAX_CELL_NUMBER = float(1 << 30);

// Weak pointers, so the registry keeps no index alive. Entries must go when the index or the list
// dies, since a later list could get the same address.
std::unordered_map<const ActionAreaList*, std::weak_ptr<ActionAreaIndex>>& areaIndexRegistry()
{
    static std::unordered_map<const ActionAreaList*, std::weak_ptr<ActionAreaIndex>> indexes;
    return indexes;
}

bool isFiniteVector(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

float largestMagnitude(const glm::vec3& v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

// Packs both numbers into one key, going through 32 bits so that a negative row does not spill
// into the column's half: column 1, row -1 gives 0x00000001FFFFFFFF. Negative columns sort after
// positive ones, which is harmless as keys are looked up for equality.
std::uint64_t areaCellKey(std::int64_t column, std::int64_t row)
{
    return (std::uint64_t(std::uint32_t(std::int32_t(column))) << 32) | std::uint64_t(std::uint32_t(std::int32_t(row)));
}

} // namespace

std::shared_ptr<ActionAreaIndex> ActionAreaIndex::shared(ActionAreaList* list)
{
    if (!list)
        return nullptr;
    std::weak_ptr<ActionAreaIndex>& known = areaIndexRegistry()[list];
    if (auto index = known.lock())
        return index;
    // The constructor is private, so `std::make_shared` could not call it.
    std::shared_ptr<ActionAreaIndex> index(new ActionAreaIndex(list));
    known = index;
    return index;
}

ActionAreaIndex::ActionAreaIndex(ActionAreaList* list)
    : _list(list)
{
    for (const auto& row : list->rows())
        watch(row.item);
    list->onInserted(this, [this](ActionArea* area) {
        watch(area);
        markStale();
    });
    // Moves and swaps give areas other uids.
    connect(list, &netrep::model::BaseList::objectRemoved, this, &ActionAreaIndex::markStale);
    connect(list, &netrep::model::BaseList::objectMoved, this, &ActionAreaIndex::markStale);
    connect(list, &netrep::model::BaseList::objectSwapped, this, &ActionAreaIndex::markStale);
    // Clearing `_list` keeps the destructor from erasing an entry that may by then belong to a new
    // list at the same address. The next query then rebuilds to an empty index.
    connect(list, &QObject::destroyed, this, [this] {
        areaIndexRegistry().erase(_list);
        _list = nullptr;
        markStale();
    });
}

ActionAreaIndex::~ActionAreaIndex()
{
    if (_list)
        areaIndexRegistry().erase(_list);
}

void ActionAreaIndex::watch(ActionArea* area)
{
    connect(area, &ActionArea::positionChanged, this, &ActionAreaIndex::markStale);
    connect(area, &ActionArea::rotationChanged, this, &ActionAreaIndex::markStale);
    connect(area, &ActionArea::scaleChanged, this, &ActionAreaIndex::markStale);
}

void ActionAreaIndex::holders(const QVector3D& point, std::vector<std::uint32_t>& uids)
{
    if (_stale)
        rebuild();
    uids.clear();
    const glm::vec3 p(point.x(), point.y(), point.z());
    // No box holds a point that is not finite.
    if (!isFiniteVector(p))
        return;
    auto cell = _cells.cend();
    auto cellEnd = _cells.cend();
    // Floor, not truncation, and the same division as in `fileInCells`: with cells of 2, x = -0.5
    // lies in column -1, where truncation would give 0.
    const float column = std::floor(p.x / _cellSize);
    const float row = std::floor(p.y / _cellSize);
    if (std::abs(column) <= MAX_CELL_NUMBER && std::abs(row) <= MAX_CELL_NUMBER) {
        const CellKey key = areaCellKey(std::int64_t(column), std::int64_t(row));
        // Pairs compare by key, then box, so box 0 and the largest box number enclose all entries
        // of this cell.
        cell = std::lower_bound(_cells.cbegin(), _cells.cend(), CellEntry(key, 0));
        cellEnd = std::upper_bound(cell, _cells.cend(), CellEntry(key, std::numeric_limits<std::uint32_t>::max()));
    }
    // The cell's boxes and those tested everywhere, merged in the list's order.
    auto wide = _everywhere.cbegin();
    // Both sequences ascend by box number and no box is in both, so a plain merge keeps the order:
    // 1, 4 from the cell and 2 from the other list give 1, 2, 4.
    while (cell != cellEnd || wide != _everywhere.cend()) {
        const bool fromCell = wide == _everywhere.cend() || (cell != cellEnd && cell->second < *wide);
        const std::uint32_t box = fromCell ? (cell++)->second : *wide++;
        // The cheap box test comes first and spares most candidates the matrix product.
        if (_boxes[box].holds(p) && _boxes[box].inside(p))
            uids.push_back(_boxes[box].uid);
    }
}

bool ActionAreaIndex::holds(std::uint32_t uid, const QVector3D& point) const
{
    // The binary search relies on the list's rows ascending by uid. Nothing is rebuilt here, even
    // when stale.
    const auto box = std::lower_bound(
        _boxes.begin(), _boxes.end(), uid, [](const Box& b, std::uint32_t wanted) { return b.uid < wanted; });
    return box != _boxes.end() && box->uid == uid && box->inside(glm::vec3(point.x(), point.y(), point.z()));
}

void ActionAreaIndex::rebuild()
{
    _stale = false;
    ++_rebuilds;
    _boxes.clear();
    _cells.clear();
    _everywhere.clear();
    if (!_list)
        return;
    for (const auto& row : _list->rows()) {
        // Starts inside out, so the first corner sets both ends.
        Box box{glm::vec3(std::numeric_limits<float>::infinity()), glm::vec3(-std::numeric_limits<float>::infinity()),
            row.uid, glm::mat4(1.0f)};
        // The three bits of `corner` choose the unit cube's corner: 5 is binary 101 and gives (1,
        // 0, 1).
        for (int corner = 0; corner < 8; ++corner) {
            const QVector3D world = row.item->localToWorld(
                QVector3D(float(corner & 1), float((corner >> 1) & 1), float((corner >> 2) & 1)));
            const glm::vec3 w(world.x(), world.y(), world.z());
            box.min = glm::min(box.min, w);
            box.max = glm::max(box.max, w);
        }
        // Room for the rounding of the inside test, which goes through the inverse matrix.
        const float reach = std::max(largestMagnitude(box.min), largestMagnitude(box.max));
        // Grows with the distance from the origin, as float rounding does: a reach of 9 gives a
        // margin of 0.001.
        const glm::vec3 margin(1e-4f * (reach + 1.0f));
        box.min -= margin;
        box.max += margin;
        // Fresh: the corners above brought the area's matrices up to date.
        box.inverse = row.item->cache().inverse;
        _boxes.push_back(box);
    }
    // Needs all boxes, and must run before any is filed, because the cell numbers depend on the
    // size.
    chooseCellSize();
    for (std::uint32_t box = 0; box < _boxes.size(); ++box) {
        if (!fileInCells(box))
            _everywhere.push_back(box);
    }
    // Filing appends box by box; the searches in `holders` need the pairs sorted.
    std::sort(_cells.begin(), _cells.end());
}

void ActionAreaIndex::chooseCellSize()
{
    // Half the median footprint: most boxes then cover four to nine cells, and a point is tested
    // against fewer boxes than with cells as large as the boxes (where overlapping areas crowd
    // every cell).
    std::vector<float> sizes;
    sizes.reserve(_boxes.size());
    for (const Box& box : _boxes) {
        const float size = std::max(box.max.x - box.min.x, box.max.y - box.min.y);
        if (std::isfinite(size) && size > 0)
            sizes.push_back(size);
    }
    _cellSize = 1.0f;
    if (sizes.empty())
        return;
    // Sizes 2, 4 and 10 have the middle 4 and give cells of 2. With an even count the upper of the
    // two middle sizes is taken.
    const auto middle = sizes.begin() + std::ptrdiff_t(sizes.size() / 2);
    std::nth_element(sizes.begin(), middle, sizes.end());
    _cellSize = *middle / 2;
}

// Each false return comes before the first pair is added, so a box ends up either in the cells or
// in `_everywhere`.
bool ActionAreaIndex::fileInCells(std::uint32_t box)
{
    const Box& b = _boxes[box];
    if (!isFiniteVector(b.min) || !isFiniteVector(b.max)) {
        // Not finite: such a box may still answer, so it is always tested.
        _boxes[box].min = glm::vec3(-std::numeric_limits<float>::infinity());
        _boxes[box].max = glm::vec3(std::numeric_limits<float>::infinity());
        return false;
    }
    // With cells of 2, a box from -1 to 3 in x covers columns -1 to 1, and from 0.5 to 2.5 in y
    // rows 0 and 1: six pairs.
    const glm::vec3 low = glm::floor(b.min / _cellSize);
    const glm::vec3 high = glm::floor(b.max / _cellSize);
    // Checked before the conversions to integers, and it also keeps the product of columns and
    // rows below within 64 bits.
    if (largestMagnitude(low) > MAX_CELL_NUMBER || largestMagnitude(high) > MAX_CELL_NUMBER)
        return false;
    const auto columns = std::int64_t(high.x) - std::int64_t(low.x) + 1;
    const auto rows = std::int64_t(high.y) - std::int64_t(low.y) + 1;
    if (columns * rows > MAX_CELLS_PER_BOX)
        return false;
    for (auto column = std::int64_t(low.x); column <= std::int64_t(high.x); ++column) {
        for (auto row = std::int64_t(low.y); row <= std::int64_t(high.y); ++row)
            _cells.emplace_back(areaCellKey(column, row), box);
    }
    return true;
}

bool ActionAreaIndex::Box::holds(const glm::vec3& point) const
{
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z
        && point.z <= max.z;
}

// As ActionArea::isInside: the point in the area's own frame, within the unit cube.
bool ActionAreaIndex::Box::inside(const glm::vec3& point) const
{
    const glm::vec4 local = inverse * glm::vec4(point.x, point.y, point.z, 1.0f);
    const auto unit = [](float v) { return v >= 0.0f && v <= 1.0f; };
    return unit(local.x) && unit(local.y) && unit(local.z);
}

} // namespace tesmir
