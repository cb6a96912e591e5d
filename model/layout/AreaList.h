#pragma once

#include "model/layout/Area.h"
#include "model/SignalMerger.h"

#include "replication/model/List.h"

#include <functional>

namespace tesmir {

// The layout areas of one user page, which tile it: split cuts an area in two, merge joins two
// neighbours. Every burst of rectangle changes gives one queued layoutChanged.
class AreaList : public netrep::model::List<Area> {
    Q_OBJECT

public:
    // Where the removed area lay, as merge answers it (not a Position): the split that undoes
    // the merge follows from it.
    enum MergeSide { NotMerged = 0, MergedLeft = 1, MergedRight = 2, MergedAbove = 3, MergedBelow = 4 };

    using Predicate = std::function<bool(const Area& searching, const Area& candidate)>;

    explicit AreaList(QObject* parent = nullptr, const QList<QByteArray>& exposedRoles = {},
        const QByteArray& displayRoleName = {});

    // Cuts the area at `position` (page units from the top for a horizontal cut, from the left
    // for a vertical one). The new area, at `newAreaUid` or the next free uid when it is 0, takes
    // the lower or right part when `fromToTo`, else the upper or left part.
    Area* split(std::uint32_t areaUid, bool horizontal, int position, std::uint32_t newAreaUid, bool fromToTo);
    Q_INVOKABLE tesmir::Area* split(uint areaUid, bool horizontal, double position, uint newAreaUid, bool fromToTo);
    Q_INVOKABLE tesmir::Area* split(uint areaUid, bool horizontal, double position, uint newAreaUid);
    Q_INVOKABLE tesmir::Area* split(uint areaUid, bool horizontal, double position);

    // Joins `to` into `from`, which keeps its uid; answers a MergeSide.
    int merge(Area* from, Area* to);
    Q_INVOKABLE int merge(uint areaUidFrom, uint areaUidTo);
    Q_INVOKABLE bool canMerge(uint areaUidFrom, uint areaUidTo) const;

    // The area sharing one whole edge of `areaUid` with the same span; null when none or several.
    Area* findSiblingView(std::uint32_t areaUid, const std::vector<Predicate>& predicates) const;
    Area* findRightView(std::uint32_t areaUid) const;
    Area* findLeftView(std::uint32_t areaUid) const;
    Area* findBottomView(std::uint32_t areaUid) const;
    Area* findTopView(std::uint32_t areaUid) const;
    Q_INVOKABLE uint findRightViewUid(uint areaUid) const;
    Q_INVOKABLE uint findLeftViewUid(uint areaUid) const;
    Q_INVOKABLE uint findBottomViewUid(uint areaUid) const;
    Q_INVOKABLE uint findTopViewUid(uint areaUid) const;

signals:
    void layoutChanged();

private:
    SignalMerger* _layoutMerger;
};

} // namespace tesmir

NETREP_EXTERN_LIST(tesmir::Area);
