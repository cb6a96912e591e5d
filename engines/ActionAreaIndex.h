#pragma once

#include <QObject>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class QVector3D;

namespace tesmir {

class ActionArea;
class ActionAreaList;

// The action areas of one list sorted into square cells of the floor by their bounding boxes, so
// that a point is tested only against the areas whose box may hold it. Rebuilt on the first query
// after an area is added, removed, moved, turned or resized; shared by every engine of that list.
// Main thread.
class ActionAreaIndex : public QObject {
public:
    // The index of that list, made on first use.
    static std::shared_ptr<ActionAreaIndex> shared(ActionAreaList* list);

    ~ActionAreaIndex() override;

    // Replaces `uids` with those of the areas that hold `point`, ascending: the areas whose box
    // holds it, tested as ActionArea::isInside tests, on the area's matrix kept here.
    void holders(const QVector3D& point, std::vector<std::uint32_t>& uids);
    // ActionArea::isInside of the area with that uid as of the last query, on its matrix kept
    // here; false for an area the index does not hold.
    bool holds(std::uint32_t uid, const QVector3D& point) const;
    // An area changed since the last query.
    bool stale() const { return _stale; }
    std::uint64_t rebuilds() const { return _rebuilds; }

private:
    struct Box {
        glm::vec3 min;
        glm::vec3 max;
        std::uint32_t uid;
        // The area's world-to-local matrix: the inside test without visiting the area.
        glm::mat4 inverse;

        bool holds(const glm::vec3& point) const;
        bool inside(const glm::vec3& point) const;
    };
    using CellKey = std::uint64_t;
    using CellEntry = std::pair<CellKey, std::uint32_t>;

    explicit ActionAreaIndex(ActionAreaList* list);

    void watch(ActionArea* area);
    void markStale() { _stale = true; }
    void rebuild();
    void chooseCellSize();
    // Files the box under every cell it covers; false when it covers too many of them.
    bool fileInCells(std::uint32_t box);

    ActionAreaList* _list;
    // In the list's order.
    std::vector<Box> _boxes;
    // (cell, box) sorted: the boxes of one cell lie together, in the list's order.
    std::vector<CellEntry> _cells;
    // Boxes that are tested for every point: too large for the cells, or not finite.
    std::vector<std::uint32_t> _everywhere;
    float _cellSize = 1.0f;
    bool _stale = true;
    std::uint64_t _rebuilds = 0;
};

} // namespace tesmir
