/*
 * Runs pointer gestures over a view's areas as a state machine: dragging a splitter, splitting an
 * area or merging two. Presses record candidates, and activation lets update pick one and leave
 * Idle. A split waits for its new area, then for its new splitter, and continues as a resize; a
 * merge waits for release. Splits and merges are only requested by signal, while drags go through
 * the splitter list. Work put off with later runs in a following event-loop turn, and reset brings
 * each gesture back to Idle.
 */
#include "ui/AreaGesture.h"

#include "model/Logger.h"

#include <algorithm>
#include <utility>

namespace tesmir {

namespace {

const char* stateName(AreaGesture::State state)
{
    return QMetaEnum::fromType<AreaGesture::State>().valueToKey(state);
}

} // namespace

AreaGesture::AreaGesture(QObject* parent)
    : QObject(parent)
{
}

QPointF AreaGesture::pressedPoint() const
{
    const AreaSplitter* s = _splitter;
    if (!s)
        return _pointer;
    // Splitter coordinates are fractions of the view, so they are scaled to pixels first. With a
    // splitter that is not horizontal, a view 1000 wide and a maxDrag of 0.8, a pointer at x 900
    // gives 800.
    const double w = _viewSize.width();
    const double h = _viewSize.height();
    const auto clamp = [](double v, double lo, double hi) { return std::min(std::max(v, lo), hi); };
    if (s->horizontal())
        return {clamp(_pointer.x(), s->x() * w, (s->x() + s->size()) * w),
            clamp(_pointer.y(), s->minDrag() * h, s->maxDrag() * h)};
    return {clamp(_pointer.x(), s->minDrag() * w, s->maxDrag() * w),
        clamp(_pointer.y(), s->y() * h, (s->y() + s->size()) * h)};
}

bool AreaGesture::setAreas(AreaList* value)
{
    if (_areas == value)
        return false;
    reset();
    for (const auto& connection : _areaConnections)
        disconnect(connection);
    _areas = value;
    _areaConnections.clear();
    if (_areas) {
        _areaConnections = {
            connect(_areas, &netrep::model::BaseList::objectInserted, this, &AreaGesture::onAreaInserted),
            connect(_areas, &netrep::model::BaseList::objectRemoved, this, &AreaGesture::onAreaRemoved),
            connect(_areas, &AreaList::layoutChanged, this, &AreaGesture::onLayoutChanged),
        };
    }
    emit areasChanged();
    return true;
}

bool AreaGesture::setSplitters(AreaSplitterList* value)
{
    if (_splitters == value)
        return false;
    // Must run while _splitters is still the old list, so that a drag pending there is snapped and
    // closed.
    reset();
    for (const auto& connection : _splitterConnections)
        disconnect(connection);
    _splitters = value;
    _splitterConnections.clear();
    if (_splitters) {
        _splitterConnections = {
            connect(_splitters, &ivra::IvraBase::objectInserted, this, &AreaGesture::onSplitterInserted),
            connect(_splitters, &ivra::IvraBase::objectRemoved, this, &AreaGesture::onSplitterRemoved),
            connect(_splitters, &AreaSplitterList::populated, this, [this] { setSplitterCandidate(0); }),
        };
    }
    emit splittersChanged();
    return true;
}

bool AreaGesture::setViewSize(const QSizeF& value)
{
    if (_viewSize == value)
        return false;
    _viewSize = value;
    emit viewSizeChanged(value);
    emit pressedPointChanged();
    return true;
}

bool AreaGesture::setMinSplitWidth(double value)
{
    if (!(_minSplitWidth != value))
        return false;
    _minSplitWidth = value;
    emit minSplitWidthChanged(value);
    return true;
}

bool AreaGesture::setMinSplitHeight(double value)
{
    if (!(_minSplitHeight != value))
        return false;
    _minSplitHeight = value;
    emit minSplitHeightChanged(value);
    return true;
}

bool AreaGesture::setActive(bool value)
{
    if (_active == value)
        return false;
    _active = value;
    emit activeChanged(value);
    // Runs at once, so the candidate must be recorded before activation: a press that comes later
    // does not call update itself.
    update();
    return true;
}

bool AreaGesture::setPointer(const QPointF& value)
{
    if (_pointer == value)
        return false;
    _pointer = value;
    emit pointerChanged(value);
    emit pressedPointChanged();
    // Just these two states act on pointer moves. Queuing the update folds several moves in one
    // turn into a single step using the latest position.
    if (_active && (_state == WaitForSplit || _state == ResizeSplitView))
        later(Later::Update);
    return true;
}

void AreaGesture::pressSplitter(uint uid)
{
    // The first press wins until it is cleared, and presses during a gesture are ignored.
    if (_splitterCandidate == 0 && _state == Idle)
        setSplitterCandidate(uid);
}

void AreaGesture::releaseSplitter(uint uid)
{
    // Deferred so that an activation in the same turn still finds the candidate. The uid goes
    // along so that a late release cannot clear a different splitter pressed since.
    later(Later::ClearSplitter, uid);
}

void AreaGesture::pressSplitButton(uint uid)
{
    if (_splitAreaCandidate == 0)
        _splitAreaCandidate = uid;
}

void AreaGesture::releaseSplitButton(uint uid)
{
    later(Later::ClearSplitArea, uid);
}

void AreaGesture::pressMergeButton(uint uid)
{
    if (_mergeAreaCandidate == 0)
        _mergeAreaCandidate = uid;
}

void AreaGesture::releaseMergeButton(uint uid)
{
    later(Later::ClearMergeArea, uid);
}

void AreaGesture::enterMergeTarget(uint uid)
{
    if (_state != WaitForMerge) {
        Logger::AREAVIEW->error("area to merge hovered called, but state is {}", stateName(_state));
        reset();
        return;
    }
    // An area is not taken as a target for merging with itself.
    if (_areaToMerge && uid != _areaToMerge->uid())
        _areaToBeMerged = _areas->item(uid);
}

void AreaGesture::leaveMergeTarget(uint uid)
{
    if (_state != WaitForMerge) {
        Logger::AREAVIEW->error("area to merge selected called, but state is {}", stateName(_state));
        reset();
        return;
    }
    // Entering the next area may be reported before leaving the previous one, so only the current
    // target is cleared by its own uid.
    if (_areaToBeMerged && _areaToBeMerged->uid() == uid)
        _areaToBeMerged = nullptr;
}

void AreaGesture::cancel()
{
    reset();
}

// Qt.callLater's order: a call asked again moves behind the others.
void AreaGesture::later(Later what, uint uid)
{
    const Call call{what, uid};
    _later.erase(std::remove(_later.begin(), _later.end(), call), _later.end());
    _later.push_back(call);
    // One posted event serves the whole queue.
    if (_laterPosted)
        return;
    _laterPosted = true;
    QMetaObject::invokeMethod(this, &AreaGesture::runLater, Qt::QueuedConnection);
}

void AreaGesture::runLater()
{
    // The flag is cleared and the queue taken before anything runs, so calls queued meanwhile form
    // a new batch for another turn and leave the vector being walked untouched.
    _laterPosted = false;
    const std::vector<Call> calls = std::exchange(_later, {});
    for (const Call& call : calls)
        run(call);
}

void AreaGesture::run(const Call& call)
{
    switch (call.what) {
    case Later::RecordStart:
        _startPoint = pressedPoint();
        break;
    case Later::Update:
        update();
        break;
    case Later::LookUpNewArea:
        lookUpNewArea();
        break;
    case Later::LookUpNewSplitter:
        lookUpNewSplitter();
        break;
    case Later::FollowSplitter:
        followSplitter();
        break;
    case Later::ClearSplitter:
        // Goes through the setter, unlike the two button candidates, because this candidate can
        // change the drag threshold.
        if (_splitterCandidate == call.uid)
            setSplitterCandidate(0);
        break;
    case Later::ClearSplitArea:
        clearIf(_splitAreaCandidate, call.uid);
        break;
    case Later::ClearMergeArea:
        clearIf(_mergeAreaCandidate, call.uid);
        break;
    }
}

void AreaGesture::update()
{
    if (!_areas || !_splitters)
        return;
    switch (_state) {
    case Idle:
        if (!_active)
            break;
        // When several candidates are recorded, a splitter comes before a split button and a split
        // button before a merge button.
        if (_splitterCandidate != 0)
            startResize();
        else if (_splitAreaCandidate != 0)
            startSplit();
        else if (_mergeAreaCandidate != 0)
            startMerge();
        break;
    case WaitForSplit:
        stepSplit();
        break;
    case WaitForNewSplitAreaToBeCreated:
        if (_newAreaUid != 0) {
            setState(WaitForSplitterToBeCreated);
            // The splitter may already exist; then this lookup calls update again and enters
            // ResizeSplitView, so the outer call has nothing left to do.
            lookUpNewSplitter();
            return;
        }
        break;
    case WaitForSplitterToBeCreated:
        if (_splitter) {
            setState(ResizeSplitView);
            dragSplitterToPointer();
        }
        break;
    case ResizeSplitView:
        if (!_splitter) {
            Logger::AREAVIEW->error("AreaView: Can't ResizeSplitView if _splitter is null");
            reset();
            return;
        }
        dragSplitterToPointer();
        break;
    case WaitForMerge:
        if (!_active) {
            // Both uids are read before the signal goes out. If the receiver changes the layout
            // and so causes a reset, the reset below just repeats it from Idle.
            if (_areaToMerge && _areaToBeMerged && _areaToMerge != _areaToBeMerged)
                emit mergeRequested(_areaToMerge->uid(), _areaToBeMerged->uid());
            reset();
            return;
        }
        break;
    }
    // Checked after the state's own step, so a release still moves the splitter to the final
    // pointer position before reset snaps it.
    if (_state != Idle && !_active)
        reset();
}

void AreaGesture::reset()
{
    if (_state != Idle)
        Logger::AREAVIEW->debug("AreaView: Idle");
    if (_splitters && _splitters->pendingDrag()) {
        // By the uid taken: a rebuild may have given the held object another boundary.
        if (_splitter)
            _splitters->snap(static_cast<int>(_splitterCapturedUid));
        // Called even when no splitter is held, because stepSplit starts the drag before the new
        // splitter exists.
        _splitters->dragDone();
    }
    setSplitterCandidate(0);
    _splitAreaCandidate = 0;
    _mergeAreaCandidate = 0;
    _splittingAreaUid = 0;
    _splittingHorizontal = false;
    _formerOtherAreaUid = 0;
    _newAreaUid = 0;
    setSplitter(nullptr);
    setAreaToMerge(nullptr);
    _areaToBeMerged = nullptr;
    _startPoint = {};
    // The state changes last, so receivers of stateChanged see Idle with the candidates and held
    // objects already cleared.
    setState(Idle);
}

void AreaGesture::setState(State state)
{
    if (_state == state)
        return;
    if (state != Idle)
        Logger::AREAVIEW->debug("AreaView: {}", stateName(state));
    _state = state;
    emit stateChanged(state);
}

void AreaGesture::startResize()
{
    AreaSplitter* splitter = _splitters ? _splitters->getSplitter(_splitterCandidate) : nullptr;
    // A candidate may have vanished since the press; the gesture then stays in Idle.
    if (!splitter) {
        Logger::AREAVIEW->error("Start dragging splitter {}, but it doesn't exist.", _splitterCandidate);
        return;
    }
    setSplitter(splitter);
    setSplitterCandidate(0);
    setState(ResizeSplitView);
    _splitters->dragStart();
}

void AreaGesture::startSplit()
{
    _splittingAreaUid = _splitAreaCandidate;
    setState(WaitForSplit);
    // Queued here, ahead of updates from later pointer moves, so stepSplit measures its distance
    // from the recorded point.
    later(Later::RecordStart);
}

void AreaGesture::startMerge()
{
    // If the area no longer exists this is null: enterMergeTarget then accepts no target and
    // release just resets.
    setAreaToMerge(_areas ? _areas->item(_mergeAreaCandidate) : nullptr);
    setState(WaitForMerge);
    later(Later::RecordStart);
}

// Dragging left or up never splits.
void AreaGesture::stepSplit()
{
    const Area* area = _areas ? _areas->item(_splittingAreaUid) : nullptr;
    const QPointF pressed = pressedPoint();
    const QPointF delta = pressed - _startPoint;
    // Rightward movement is tested first, so it wins when both distances pass the threshold. If
    // the area is too narrow, the downward test still gets its chance. A null area fails both, so
    // splitPosition below gets a real one.
    if (delta.x() > SPLIT_THRESHOLD && splitAllowed(area, false)) {
        // The present neighbour is noted before the request, so that lookUpNewArea can tell the
        // new area from it.
        _formerOtherAreaUid = _areas->findRightViewUid(_splittingAreaUid);
        _splittingHorizontal = false;
    } else if (delta.y() > SPLIT_THRESHOLD && splitAllowed(area, true)) {
        _formerOtherAreaUid = _areas->findBottomViewUid(_splittingAreaUid);
        _splittingHorizontal = true;
    } else {
        return;
    }
    _newAreaUid = 0;
    // The state and the drag must be set up before the signal: a receiver may insert the area at
    // once, which onAreaInserted accepts only in this state, and dragUid is read after dragStart.
    setState(WaitForNewSplitAreaToBeCreated);
    _splitters->dragStart();
    const double position = splitPosition(area, pressed);
    Logger::AREAVIEW->debug("AreaView: split area uid : {}, horizontal : {} position : {}", _splittingAreaUid,
        _splittingHorizontal, position);
    emit splitRequested(_splittingAreaUid, _splittingHorizontal, position, _splitters->dragUid());
}

void AreaGesture::lookUpNewArea()
{
    // reset does not empty the queue, so the gesture may have ended or moved on before this runs.
    if (_state != WaitForNewSplitAreaToBeCreated)
        return;
    const uint other = _splittingHorizontal ? _areas->findBottomViewUid(_splittingAreaUid)
                                            : _areas->findRightViewUid(_splittingAreaUid);
    // If area 3 had 5 on its right and now has 8, then 8 is the new area. While it still finds 5
    // or nothing, the gesture keeps waiting.
    if (other != 0 && other != _formerOtherAreaUid) {
        _newAreaUid = other;
        update();
    }
}

// The splitter may come before or after the new area is found, depending on which list rebuilds
// first: it is looked up at both moments.
void AreaGesture::lookUpNewSplitter()
{
    if (_state != WaitForSplitterToBeCreated)
        return;
    AreaSplitter* splitter = _splitters->getSplitter(_splitters->getSplitterUidBetween(_splittingAreaUid, _newAreaUid));
    if (!splitter)
        return;
    setSplitter(splitter);
    update();
}

void AreaGesture::followSplitter()
{
    Logger::AREAVIEW->debug("Reevaluate split handle {}", _splitterCapturedUid);
    // The held object has changed its uid and may stand for another boundary, so the original uid
    // is looked up again. If it is gone, update reaches dragSplitterToPointer, which ends the
    // drag.
    AreaSplitter* splitter = _splitters ? _splitters->getSplitter(_splitterCapturedUid) : nullptr;
    if (splitter)
        setSplitter(splitter);
    else
        update();
}

// Where the split lands when the drag ends before the new splitter is held: both parts keep their
// minimum size, as the new splitter's drag range would.
double AreaGesture::splitPosition(const Area* area, const QPointF& pressed) const
{
    const bool horizontal = _splittingHorizontal;
    // A pointer at y 300 in a view 600 high gives 0.5. The limits below are in page units and are
    // divided by PAGE_UNITS to be compared with this fraction.
    const double position = horizontal ? pressed.y() / _viewSize.height() : pressed.x() / _viewSize.width();
    const int near = horizontal ? area->scaledY() : area->scaledX();
    const auto far = horizontal ? Area::farEdge(area->scaledY(), area->scaledHeight())
                                : Area::farEdge(area->scaledX(), area->scaledWidth());
    const auto [lowest, highest] =
        AreaSplitter::keptRange(near, static_cast<int>(far), _splitters->scaledMinSize(horizontal));
    return std::clamp(position, lowest / double(AreaSplitter::PAGE_UNITS), highest / double(AreaSplitter::PAGE_UNITS));
}

// The held boundary is looked up by the uid it was taken with, and only while it lies between its
// areas: a layout changed under the gesture ends the drag rather than move what is no longer there.
void AreaGesture::dragSplitterToPointer()
{
    const AreaSplitter* splitter = _splitters->getSplitter(_splitterCapturedUid);
    if (!splitter) {
        Logger::AREAVIEW->warn("AreaView: the layout changed under splitter {}, the drag ends", _splitterCapturedUid);
        reset();
        return;
    }
    const double position =
        splitter->horizontal() ? _pointer.y() / _viewSize.height() : _pointer.x() / _viewSize.width();
    // With a maxDrag of 0.8, a pointer at 0.95 of the view drags the splitter to 0.8.
    _splitters->drag(
        static_cast<int>(_splitterCapturedUid), std::clamp(position, splitter->minDrag(), splitter->maxDrag()));
}

bool AreaGesture::splitAllowed(const Area* area, bool horizontal) const
{
    if (!area)
        return false;
    // A horizontal split divides the height, so the height is what must reach the minimum; an
    // exact match is enough.
    return horizontal ? area->height() >= _minSplitHeight : area->width() >= _minSplitWidth;
}

void AreaGesture::setSplitter(AreaSplitter* splitter)
{
    if (_splitter == splitter)
        return;
    // Read before the change and compared after it, so the signal is sent only when the threshold
    // really differs.
    const int threshold = dragThreshold();
    // Otherwise a splitter no longer held could still queue FollowSplitter through its uid
    // changes.
    disconnect(_splitterUidConnection);
    _splitter = splitter;
    _splitterCapturedUid = splitter ? splitter->uid() : 0;
    if (splitter) {
        // Queued so that the lookup runs after the code that is changing the uids has finished.
        _splitterUidConnection =
            connect(splitter, &AreaSplitter::uidChanged, this, [this] { later(Later::FollowSplitter); });
    }
    emit splitterChanged();
    emit pressedPointChanged();
    if (dragThreshold() != threshold)
        emit dragThresholdChanged();
}

void AreaGesture::setSplitterCandidate(uint uid)
{
    if (_splitterCandidate == uid)
        return;
    const int threshold = dragThreshold();
    _splitterCandidate = uid;
    if (dragThreshold() != threshold)
        emit dragThresholdChanged();
}

void AreaGesture::setAreaToMerge(Area* area)
{
    if (_areaToMerge == area)
        return;
    _areaToMerge = area;
    emit areaToMergeChanged();
}

void AreaGesture::clearIf(uint& candidate, uint uid)
{
    if (candidate == uid)
        candidate = 0;
}

void AreaGesture::onAreaInserted()
{
    // The neighbour search is put off until the insertion has finished. An insertion in another
    // running state was not asked for by this gesture and ends it.
    if (_state == WaitForNewSplitAreaToBeCreated)
        later(Later::LookUpNewArea);
    else if (_state != Idle)
        reset();
}

void AreaGesture::onAreaRemoved()
{
    if (_state == Idle)
        reset();
}

void AreaGesture::onLayoutChanged()
{
    // The chosen areas may no longer fit the new layout. The states after a split request are left
    // alone, since the requested split changes the layout itself.
    if (_state == WaitForSplit || _state == WaitForMerge)
        reset();
}

void AreaGesture::onSplitterInserted()
{
    // The candidate is a bare uid, which a changed list may give to another boundary.
    setSplitterCandidate(0);
    if (_state == WaitForSplitterToBeCreated)
        later(Later::LookUpNewSplitter);
    else if (_state != Idle && _state != WaitForNewSplitAreaToBeCreated)
        reset();
}

void AreaGesture::onSplitterRemoved()
{
    setSplitterCandidate(0);
    if (_state != Idle)
        reset();
}

} // namespace tesmir
