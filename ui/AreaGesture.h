#pragma once

#include "ui/AreaSplitterList.h"

#include <QPointF>
#include <QPointer>
#include <QSizeF>

#include <vector>

namespace tesmir {

// The gestures that reshape a page in edit mode: drag a splitter (resize), drag from an area's
// split button right or down (split, then move the new boundary until release), drag from an
// area's merge button onto a neighbour (merge). The view reports presses, the drag and the
// pointer; the split and the merge come back as requests for the view to dispatch, and a resize,
// or a split with its drag, is one drag of the splitter list, so one undo step. Some steps wait
// for the end of the event-loop turn: the new area and splitter appear after lists rebuild, and
// a button's release comes as the drag takes the pointer over. GUI thread only.
class AreaGesture : public QObject {
    Q_OBJECT
    Q_PROPERTY(tesmir::AreaList* areas READ areas WRITE setAreas NOTIFY areasChanged)
    Q_PROPERTY(tesmir::AreaSplitterList* splitters READ splitters WRITE setSplitters NOTIFY splittersChanged)
    Q_PROPERTY(QSizeF viewSize READ viewSize WRITE setViewSize NOTIFY viewSizeChanged)
    Q_PROPERTY(double minSplitWidth READ minSplitWidth WRITE setMinSplitWidth NOTIFY minSplitWidthChanged)
    Q_PROPERTY(double minSplitHeight READ minSplitHeight WRITE setMinSplitHeight NOTIFY minSplitHeightChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(QPointF pointer READ pointer WRITE setPointer NOTIFY pointerChanged)
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(tesmir::AreaSplitter* splitter READ splitter NOTIFY splitterChanged)
    Q_PROPERTY(tesmir::Area* areaToMerge READ areaToMerge NOTIFY areaToMergeChanged)
    Q_PROPERTY(QPointF pressedPoint READ pressedPoint NOTIFY pressedPointChanged)
    Q_PROPERTY(int dragThreshold READ dragThreshold NOTIFY dragThresholdChanged)

public:
    enum State { Idle, WaitForSplit, WaitForNewSplitAreaToBeCreated, WaitForSplitterToBeCreated, ResizeSplitView,
        WaitForMerge };
    Q_ENUM(State)

    // Pixels right or down from where a split gesture began.
    static constexpr double SPLIT_THRESHOLD = 24;

    explicit AreaGesture(QObject* parent = nullptr);

    AreaList* areas() const { return _areas; }
    AreaSplitterList* splitters() const { return _splitters; }
    QSizeF viewSize() const { return _viewSize; }
    // The smallest area, as fractions of the page, that a vertical or horizontal cut may split.
    double minSplitWidth() const { return _minSplitWidth; }
    double minSplitHeight() const { return _minSplitHeight; }
    bool active() const { return _active; }
    QPointF pointer() const { return _pointer; }
    State state() const { return _state; }
    AreaSplitter* splitter() const { return _splitter; }
    Area* areaToMerge() const { return _areaToMerge; }
    // The pointer, held inside the held splitter's span and drag range.
    QPointF pressedPoint() const;
    // A held splitter follows the pointer from a smaller move.
    int dragThreshold() const { return holdsSplitter() ? 2 : 4; }

    virtual bool setAreas(AreaList* value);
    virtual bool setSplitters(AreaSplitterList* value);
    virtual bool setViewSize(const QSizeF& value);
    virtual bool setMinSplitWidth(double value);
    virtual bool setMinSplitHeight(double value);
    virtual bool setActive(bool value);
    virtual bool setPointer(const QPointF& value);

public slots:
    // Candidates, recorded while idle; the drag starts the gesture of the first one.
    void pressSplitter(uint uid);
    void releaseSplitter(uint uid);
    void pressSplitButton(uint uid);
    void releaseSplitButton(uint uid);
    void pressMergeButton(uint uid);
    void releaseMergeButton(uint uid);
    // The pointer entering and leaving an area while a merge is chosen.
    void enterMergeTarget(uint uid);
    void leaveMergeTarget(uint uid);
    // Ends any gesture where it is: a held splitter snaps, nothing is requested.
    void cancel();

signals:
    void areasChanged();
    void splittersChanged();
    void viewSizeChanged(QSizeF viewSize);
    void minSplitWidthChanged(double minSplitWidth);
    void minSplitHeightChanged(double minSplitHeight);
    void activeChanged(bool active);
    void pointerChanged(QPointF pointer);
    void stateChanged(tesmir::AreaGesture::State state);
    void splitterChanged();
    void areaToMergeChanged();
    void pressedPointChanged();
    void dragThresholdChanged();
    // `position` is a fraction of the page across the cut; the split belongs to drag `dragUid`.
    void splitRequested(uint areaUid, bool horizontal, double position, uint dragUid);
    void mergeRequested(uint fromAreaUid, uint toAreaUid);

private:
    // What waits for the end of the turn, run once each in the order last asked.
    enum class Later { RecordStart, Update, LookUpNewArea, LookUpNewSplitter, FollowSplitter, ClearSplitter,
        ClearSplitArea, ClearMergeArea };
    struct Call {
        Later what;
        uint uid;
        bool operator==(const Call& other) const { return what == other.what && uid == other.uid; }
    };

    void later(Later what, uint uid = 0);
    void runLater();
    void run(const Call& call);

    void update();
    void reset();
    void setState(State state);
    void startResize();
    void startSplit();
    void startMerge();
    void stepSplit();
    void lookUpNewArea();
    void lookUpNewSplitter();
    void followSplitter();
    double splitPosition(const Area* area, const QPointF& pressed) const;
    void dragSplitterToPointer();
    bool splitAllowed(const Area* area, bool horizontal) const;

    bool holdsSplitter() const { return _splitter || _splitterCandidate != 0; }
    void setSplitter(AreaSplitter* splitter);
    void setSplitterCandidate(uint uid);
    void setAreaToMerge(Area* area);
    static void clearIf(uint& candidate, uint uid);

    void onAreaInserted();
    void onAreaRemoved();
    void onLayoutChanged();
    void onSplitterInserted();
    void onSplitterRemoved();

    QPointer<AreaList> _areas;
    QPointer<AreaSplitterList> _splitters;
    std::vector<QMetaObject::Connection> _areaConnections;
    std::vector<QMetaObject::Connection> _splitterConnections;
    QSizeF _viewSize;
    double _minSplitWidth = 0;
    double _minSplitHeight = 0;
    bool _active = false;
    QPointF _pointer;
    State _state = Idle;

    uint _splitterCandidate = 0;
    uint _splitAreaCandidate = 0;
    uint _mergeAreaCandidate = 0;

    uint _splittingAreaUid = 0;
    bool _splittingHorizontal = false;
    // The area already right of or below the split area, which the new area is not.
    uint _formerOtherAreaUid = 0;
    uint _newAreaUid = 0;

    QPointer<AreaSplitter> _splitter;
    // The held splitter's uid when it was taken: a rebuild may give its object another boundary.
    uint _splitterCapturedUid = 0;
    QMetaObject::Connection _splitterUidConnection;

    // The merge keeps the pressed area whatever the pointer crosses; the target is the area under it.
    QPointer<Area> _areaToMerge;
    QPointer<Area> _areaToBeMerged;

    QPointF _startPoint;
    std::vector<Call> _later;
    bool _laterPosted = false;
};

} // namespace tesmir
