#pragma once

#include "ui/AreaSplitter.h"

#include "controllers/generated/ShowUserController.h"
#include "listmodel/Ivra.h"
#include "model/layout/AreaList.h"
#include "model/SignalMerger.h"

#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace tesmir {

// The splitters of one page's areas, derived from the areas whenever they change and never
// saved. A rebuild reuses the splitter objects in order, so that QML delegates survive it. A drag
// (dragStart, drag, snap, dragDone) pushes its resizes through the controller under one drag uid,
// which makes it one undo step. GUI thread only.
class AreaSplitterList : public ivra::Ivra<AreaSplitter> {
    Q_OBJECT
    Q_PROPERTY(tesmir::AreaList* areas READ areas WRITE setAreas RESET resetAreas NOTIFY areasChanged)
    Q_PROPERTY(tesmir::ShowUserController* controller READ controller WRITE setController RESET resetController NOTIFY
            controllerChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled RESET resetEnabled NOTIFY enabledChanged)
    Q_PROPERTY(uint dragUid READ dragUid NOTIFY dragUidChanged)
    Q_PROPERTY(bool pendingDrag READ pendingDrag NOTIFY pendingDragChanged)
    Q_PROPERTY(double minWidth READ minWidth WRITE setMinWidth RESET resetMinWidth NOTIFY minWidthChanged)
    Q_PROPERTY(double minHeight READ minHeight WRITE setMinHeight RESET resetMinHeight NOTIFY minHeightChanged)
    Q_PROPERTY(double snapHorizontalInterval READ snapHorizontalInterval WRITE setSnapHorizontalInterval RESET
            resetSnapHorizontalInterval NOTIFY snapHorizontalIntervalChanged)
    Q_PROPERTY(double snapVerticalInterval READ snapVerticalInterval WRITE setSnapVerticalInterval RESET
            resetSnapVerticalInterval NOTIFY snapVerticalIntervalChanged)

public:
    using Filter = std::function<bool(const AreaSplitter*)>;

    explicit AreaSplitterList(QObject* parent = nullptr);

    AreaList* areas() const { return _areas; }
    ShowUserController* controller() const { return _controller; }
    bool enabled() const { return _enabled; }
    uint dragUid() const { return _dragUid; }
    bool pendingDrag() const { return _pendingDrag; }
    double minWidth() const { return _minWidth; }
    double minHeight() const { return _minHeight; }
    double snapHorizontalInterval() const { return _snapHorizontalInterval; }
    double snapVerticalInterval() const { return _snapVerticalInterval; }
    // The minimum size of an area across a horizontal or vertical splitter, in page units.
    int scaledMinSize(bool horizontal) const;
    // False from the moment an area comes or goes until the splitters are rebuilt: until then
    // they describe a layout that is gone.
    bool builtFromCurrentAreas() const { return !_stale; }

    virtual bool setAreas(AreaList* value);
    virtual bool setController(ShowUserController* value);
    virtual bool setEnabled(bool value);
    virtual bool setDragUid(uint value);
    virtual bool setPendingDrag(bool value);
    virtual bool setMinWidth(double value);
    virtual bool setMinHeight(double value);
    virtual bool setSnapHorizontalInterval(double value);
    virtual bool setSnapVerticalInterval(double value);
    void resetAreas() { setAreas(nullptr); }
    void resetController() { setController(nullptr); }
    void resetEnabled() { setEnabled(true); }
    void resetMinWidth() { setMinWidth(0); }
    void resetMinHeight() { setMinHeight(0); }
    void resetSnapHorizontalInterval() { setSnapHorizontalInterval(0); }
    void resetSnapVerticalInterval() { setSnapVerticalInterval(0); }

    // Points on the page border never carry a splitter.
    static bool isSplitterAllowedAt(int x, int y);
    // (end, start) along the splitter's axis of the boundary line through the point; (0, 0)
    // when the point lies inside an area.
    std::pair<int, int> getPotentialSplitterSize(int x, int y, bool horizontal) const;
    AreaSplitter* spawnSplitter(int x, int y, bool horizontal);
    std::pair<bool, AreaSplitter*> spawnSplitterIfNotPresentNoAppend(int x, int y, bool horizontal);
    AreaSplitter* spawnSplitterIfNotPresent(int x, int y, bool horizontal);
    void populateSplittersForArea(const Area* area);
    void populateSplitterFirstAndSecondViews(AreaSplitter* splitter);

    static bool isSplitterAt(const AreaSplitter* splitter, int x, int y, const Filter& filter);
    AreaSplitter* getSplitterAtFilter(int x, int y, const Filter& filter) const;
    AreaSplitter* getSplitterAt(int x, int y) const { return getSplitterAtFilter(x, y, {}); }
    AreaSplitter* getHorizontalSplitterAt(int x, int y) const;
    AreaSplitter* getVerticalSplitterAt(int x, int y) const;

    void evaluateUids();
    void injectSplitter(AreaSplitter* splitter);
    // Keeps the first of the set over the joined extent, removes the others.
    void mergeSplitters(const std::set<AreaSplitter*>& splitters);

public slots:
    void dragStart();
    bool drag(int splitterUid, double position);
    bool snap(int splitterUid);
    void dragDone();
    uint getSplitterUidBetween(uint view1Uid, uint view2Uid) const;
    tesmir::AreaSplitter* getSplitterBetween(const tesmir::Area* first, const tesmir::Area* second) const;
    // The splitter of that uid while it lies between its areas (see AreaSplitter), else null.
    tesmir::AreaSplitter* getSplitter(uint uid) const;

signals:
    void areasChanged();
    void controllerChanged();
    void enabledChanged(bool enabled);
    void dragUidChanged(uint dragUid);
    void pendingDragChanged(bool pendingDrag);
    void minWidthChanged(double minWidth);
    void minHeightChanged(double minHeight);
    void snapHorizontalIntervalChanged(double snapHorizontalInterval);
    void snapVerticalIntervalChanged(double snapVerticalInterval);
    void populated();

protected:
    void onObjectInserted(AreaSplitter* splitter, int index) override;
    void onObjectMoved(AreaSplitter* splitter, int from, int to) override;
    void onObjectRemoved(AreaSplitter* splitter, int index) override;

protected slots:
    void populate();

private:
    static bool setFraction(double& stored, double value);
    std::vector<Area*> sortedAreas() const;
    AreaSplitter* takeSplitter();
    // Re-reads the drag range of every splitter of one orientation after a minimum size changed.
    void refreshDragLimits(bool horizontal);
    // A resized area moves the range of the splitters beside it before any rebuild.
    void followArea(const Area* area);
    void refreshDragRanges();
    bool checkPendingDrag() const;
    void connectToAreas();
    void disconnectFromAreas();
    void populateBegin();
    void populateCopyCurrentSplitterToCache();
    void populateDestroySplitterInCache();
    void populateAppendNewSplittersThatWereNotInCache();
    void populateEnd();

    AreaList* _areas = nullptr;
    ShowUserController* _controller = nullptr;
    bool _enabled = true;
    uint _dragUid = 0;
    bool _pendingDrag = false;
    double _minWidth = 0;
    double _minHeight = 0;
    double _snapHorizontalInterval = 0;
    double _snapVerticalInterval = 0;
    SignalMerger* _populateMerger;
    bool _populating = false;
    bool _stale = false;
    std::vector<AreaSplitter*> _cache;
    std::vector<AreaSplitter*> _reused;
    std::vector<AreaSplitter*> _created;
    std::vector<AreaSplitter*> _spawned;
    std::vector<QMetaObject::Connection> _areaConnections;
};

} // namespace tesmir
