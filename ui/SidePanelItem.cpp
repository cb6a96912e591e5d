/*
 * Keeps two positions: the target `_position` and the shown `_animatedPosition`, which a timeline
 * brings to the target. Whatever changes the shown position, the edge or the sizes ends in
 * `reposition()`, the one place that moves the drawer. Mouse and touch events share
 * `handlePress()`, `handleMove()` and `handleRelease()`: a press records the start, a move past
 * the threshold grabs, later moves set the position directly and the release animates to 0 or 1.
 * The two kinds of input exclude each other through the keep-grab flags.
 */
#include "ui/SidePanelItem.h"

#include "common/Assign.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTimeLine>

#include <algorithm>
#include <cmath>

namespace tesmir {
namespace {

// Positions equal when they differ by no more than a 10¹² part: one equals 0 only when it is 0.
bool same(double a, double b)
{
    return qFuzzyCompare(a, b);
}

int startDragDistance()
{
    return QGuiApplication::styleHints()->startDragDistance();
}

} // namespace

void SidePanelItem::VelocityCalculator::reset()
{
    *this = {};
}

void SidePanelItem::VelocityCalculator::startMeasuring(const QPointF& point, std::int64_t timeMs)
{
    _startPoint = point;
    _startTime = timeMs;
}

void SidePanelItem::VelocityCalculator::stopMeasuring(const QPointF& point, std::int64_t timeMs)
{
    const std::int64_t elapsed = timeMs - _startTime;
    // Also keeps the division below from a zero divisor, as when press and release carry the same
    // timestamp.
    if (elapsed <= 0) {
        reset();
        return;
    }
    // Milliseconds become seconds: 60 pixels in 120 ms give 500 pixels per second. It is the mean
    // over the whole gesture, so a pause before the release lowers it.
    _velocity = (point - _startPoint) * 1000.0 / double(elapsed);
}

SidePanelItem::SidePanelItem(QQuickItem* parent)
    : QQuickItem(parent)
    , _dragMargin(startDragDistance())
{
    connect(this, &SidePanelItem::drawerChanged, this, &SidePanelItem::attachDrawer);
    connect(this, &SidePanelItem::edgeChanged, this, &SidePanelItem::reposition);
    connect(this, &SidePanelItem::animatedPositionChanged, this, &SidePanelItem::reposition);
    connect(this, &SidePanelItem::interactiveChanged, this, [this](bool interactive) {
        if (interactive)
            enableInputs();
        else
            disableInputs();
    });
    // `_interactive` starts out true without a change signal, so the inputs are switched on by
    // hand here.
    enableInputs();
}

bool SidePanelItem::isEdgeValid(Qt::Edge edge)
{
    return edge == Qt::TopEdge || edge == Qt::LeftEdge || edge == Qt::RightEdge || edge == Qt::BottomEdge;
}

bool SidePanelItem::setEdge(Qt::Edge edge)
{
    // An invalid value is refused before `_edge` is touched, which is why the switches over
    // `_edge` can do without a default case.
    return isEdgeValid(edge) && common::assignAndNotify(this, _edge, edge, &SidePanelItem::edgeChanged);
}

bool SidePanelItem::setDragMargin(double dragMargin)
{
    return dragMargin >= 0 && dragMargin <= MAX_DRAG_MARGIN
        && common::assignAndNotify(this, _dragMargin, dragMargin, &SidePanelItem::dragMarginChanged);
}

bool SidePanelItem::setDragMarginTopPadding(double dragMarginTopPadding)
{
    return common::assignAndNotify(this, _dragMarginTopPadding, dragMarginTopPadding, &SidePanelItem::dragMarginTopPaddingChanged);
}

bool SidePanelItem::setDragMarginBottomPadding(double dragMarginBottomPadding)
{
    return common::assignAndNotify(
        this, _dragMarginBottomPadding, dragMarginBottomPadding, &SidePanelItem::dragMarginBottomPaddingChanged);
}

bool SidePanelItem::setInteractive(bool interactive)
{
    return common::assignAndNotify(this, _interactive, interactive, &SidePanelItem::interactiveChanged);
}

bool SidePanelItem::setDrawer(QQuickItem* drawer)
{
    if (drawer == _drawer)
        return false;
    _drawer = drawer;
    emit drawerChanged();
    return true;
}

bool SidePanelItem::setEasing(const QEasingCurve& easing)
{
    return common::assignAndNotify(this, _easing, easing, &SidePanelItem::easingChanged);
}

bool SidePanelItem::setOpenDuration(int openDuration)
{
    return common::assignAndNotify(this, _openDuration, openDuration, &SidePanelItem::openDurationChanged);
}

bool SidePanelItem::setCloseDuration(int closeDuration)
{
    return common::assignAndNotify(this, _closeDuration, closeDuration, &SidePanelItem::closeDurationChanged);
}

// Runs on `drawerChanged`. The unique connections keep the panel's own size signals from being
// connected again with each new drawer.
void SidePanelItem::attachDrawer()
{
    if (!_drawer)
        return;
    // As a child item the drawer has its x and y in this item's coordinates, which `reposition()`
    // and `isWithinDrawer()` count on. This sets the visual parent, not the QObject owner.
    _drawer->setParentItem(this);
    reposition();
    connect(this, &QQuickItem::widthChanged, this, &SidePanelItem::reposition, Qt::UniqueConnection);
    connect(this, &QQuickItem::heightChanged, this, &SidePanelItem::reposition, Qt::UniqueConnection);
    connect(_drawer, &QQuickItem::widthChanged, this, &SidePanelItem::reposition, Qt::UniqueConnection);
    connect(_drawer, &QQuickItem::heightChanged, this, &SidePanelItem::reposition, Qt::UniqueConnection);
}

// Writes only the coordinate across the edge and hides the drawer once none of it shows. With a
// left drawer 200 wide, position 0.25 gives x = -150, so 50 pixels show; position 0 gives x = -200
// and hides it. On the right of a panel 800 wide, 0.25 gives x = 750.
void SidePanelItem::reposition()
{
    if (!_drawer)
        return;
    const double p = _animatedPosition;
    switch (_edge) {
    case Qt::TopEdge:
        _drawer->setY(_drawer->height() * (p - 1));
        _drawer->setVisible(_drawer->height() + _drawer->y() > 0);
        break;
    case Qt::LeftEdge:
        _drawer->setX(_drawer->width() * (p - 1));
        _drawer->setVisible(_drawer->width() + _drawer->x() > 0);
        break;
    case Qt::RightEdge:
        _drawer->setX(width() - _drawer->width() * p);
        _drawer->setVisible(_drawer->x() < width());
        break;
    case Qt::BottomEdge:
        _drawer->setY(height() - _drawer->height() * p);
        _drawer->setVisible(_drawer->y() < height());
        break;
    }
}

void SidePanelItem::open()
{
    startPositionAnimation(1);
}

void SidePanelItem::close()
{
    startPositionAnimation(0);
}

// Jumps to the position. The animation is stopped even when the target stays the same, so writing
// 1 during an opening finishes it at once. The value is not clamped here; `handleMove()` does that
// for drags.
void SidePanelItem::setPosition(double position)
{
    if (!same(position, _position)) {
        _position = position;
        updateEnableHoverEvent();
    }
    stopPositionAnimation();
}

// The about-to signals go out while `position` still reads the old value, `opened()` and
// `closed()` after the drawer has been moved. `opened()` thus comes with the first step away from
// 0, and arriving at 1 emits no signal of its own.
void SidePanelItem::setAnimatedPosition(double position)
{
    if (same(position, _animatedPosition))
        return;
    if (_animatedPosition == 0) {
        emit aboutToShow();
        _animatedPosition = position;
        emit animatedPositionChanged();
        emit opened();
    } else if (position == 0) {
        emit aboutToHide();
        _animatedPosition = position;
        emit animatedPositionChanged();
        emit closed();
    } else {
        _animatedPosition = position;
        emit animatedPositionChanged();
    }
}

void SidePanelItem::startPositionAnimation(double position)
{
    // Compared with the target, not the shown position: a second `open()` during an opening leaves
    // the running animation alone.
    if (same(position, _position))
        return;
    if (_timeline) {
        // Started again below, with the duration and easing it was made with.
        _timeline->stop();
    } else {
        const int perFullMove = position < _position ? _closeDuration : _openDuration;
        // The duration shrinks with the distance: closing from 0.5 with 250 ms for a full close
        // takes 125 ms.
        const int duration = int(std::abs(_position - position) * perFullMove);
        // QTimeLine needs a duration above 0, so a tiny move or a zero duration jumps instead,
        // with the same signals.
        if (duration < 1) {
            setPosition(position);
            return;
        }
        _timeline = new QTimeLine(duration, this);
        _timeline->setUpdateInterval(20);
        _timeline->setEasingCurve(_easing);
        // Start and target are read from the fields at each step, so the same timeline can be sent
        // elsewhere. From 0.6 to 0, an eased value of 0.5 shows 0.3.
        connect(_timeline, &QTimeLine::valueChanged, this,
            [this](qreal value) { setAnimatedPosition(_animationStart + (_position - _animationStart) * value); });
        connect(_timeline, &QTimeLine::finished, this, [this] {
            // The timeline is still emitting here, so it can't be deleted outright. Clearing the
            // pointer makes the next move build a new timeline with the durations and easing then
            // set.
            _timeline->deleteLater();
            _timeline = nullptr;
        });
    }
    // Starting from the shown position avoids a jump when the direction turns midway: a close at
    // 0.6 goes on from 0.6.
    _animationStart = _animatedPosition;
    _position = position;
    updateEnableHoverEvent();
    // Comes last because the steps it triggers read `_animationStart` and `_position`.
    _timeline->start();
}

void SidePanelItem::stopPositionAnimation()
{
    // `stop()` doesn't emit `finished`, so the timeline is disposed of here as well.
    if (_timeline) {
        _timeline->stop();
        _timeline->deleteLater();
        // Cleared before the signals below, so a handler that calls `open()` or `close()` gets a
        // new timeline instead of one due for deletion.
        _timeline = nullptr;
    }
    setAnimatedPosition(_position);
}

// Goes by the target, so hover is refused as soon as a close begins, not when the drawer has gone.
void SidePanelItem::updateEnableHoverEvent()
{
    setAcceptHoverEvents(_interactive && _position != 0);
}

void SidePanelItem::enableInputs()
{
    setFiltersChildMouseEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    updateEnableHoverEvent();
}

// A running animation carries on, and `open()` and `close()` still work: they don't look at
// `_interactive`.
void SidePanelItem::disableInputs()
{
    setFiltersChildMouseEvents(false);
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptTouchEvents(false);
    updateEnableHoverEvent();
}

// The inverse of `reposition()`: the position that would bring the drawer's inner edge to the
// point. With a left drawer 200 wide, x = 150 gives 0.75. It isn't limited to 0 to 1: x = 300
// gives 1.5.
double SidePanelItem::positionAt(const QPointF& point) const
{
    if (!_drawer)
        return 0;
    // A drawer without extent across the edge has no positions to give.
    const double extent = horizontal() ? _drawer->width() : _drawer->height();
    if (!(extent > 0))
        return 0;
    switch (_edge) {
    case Qt::TopEdge:
        return point.y() / extent;
    case Qt::LeftEdge:
        return point.x() / extent;
    case Qt::RightEdge:
        return (width() - point.x()) / extent;
    case Qt::BottomEdge:
        return (height() - point.y()) / extent;
    }
    return 0;
}

// How far the pointer is from the drawer's inner edge, as a position; `handleMove()` subtracts it
// so that the drawer doesn't jump on the grab. An open left drawer 200 wide grabbed at x = 150
// gives -0.25, and moving to x = 100 then gives 0.5 + 0.25 = 0.75.
double SidePanelItem::offsetAt(const QPointF& point) const
{
    const double offset = positionAt(point) - _position;
    // Beyond the edge of a drawer that isn't closed the offset is dropped, so the drawer stays put
    // until the pointer reaches its edge and follows it from there.
    return offset > 0 && _position > 0 && !isWithinDrawer(point) ? 0 : offset;
}

bool SidePanelItem::isWithinDrawer(const QPointF& point) const
{
    return _drawer && _drawer->x() <= point.x() && point.x() <= _drawer->x() + _drawer->width()
        && _drawer->y() <= point.y() && point.y() <= _drawer->y() + _drawer->height();
}

bool SidePanelItem::isWithinDragMargin(const QPointF& point) const
{
    bool across = false;
    switch (_edge) {
    case Qt::LeftEdge:
        across = point.x() <= _dragMargin;
        break;
    case Qt::RightEdge:
        across = point.x() >= width() - _dragMargin;
        break;
    case Qt::TopEdge:
        across = point.y() <= _dragMargin;
        break;
    case Qt::BottomEdge:
        across = point.y() >= height() - _dragMargin;
        break;
    }
    // The paddings shorten the band at its two ends: at a height of 600, paddings of 50 and 100
    // leave y from 50 to 500. For the top and bottom edges they apply to the left and right ends.
    const double along = horizontal() ? point.y() : point.x();
    const double length = horizontal() ? height() : width();
    return across && _dragMarginTopPadding <= along && along <= length - _dragMarginBottomPadding;
}

bool SidePanelItem::tryGrabMouse(const QPointF& point) const
{
    // With no margin a closed drawer can't be dragged open, even from the outermost pixel, which
    // `isWithinDragMargin()` would still accept.
    if (!(_position > 0) && !(_dragMargin > 0))
        return false;
    // A platform drag distance of 10 gives 20, one of 30 gives 35. Travel along the edge must stay
    // within the same threshold, so a mostly lengthwise swipe isn't grabbed.
    const double threshold = std::max(startDragDistance() + 5, MIN_DRAG_THRESHOLD);
    const double across = horizontal() ? std::abs(point.x() - _pressPoint.x()) : std::abs(point.y() - _pressPoint.y());
    const double along = horizontal() ? std::abs(point.y() - _pressPoint.y()) : std::abs(point.x() - _pressPoint.x());
    return across > threshold && along <= threshold;
}

void SidePanelItem::handlePress(const QPointF& point, std::int64_t timeMs)
{
    // Only a press beside a fully open drawer counts as not touching it. If the pointer never gets
    // onto the drawer, `handleRelease()` closes it.
    _touchedDrawer = same(_position, 1) ? isWithinDrawer(point) : true;
    _grabOffset = 0;
    _pressPoint = point;
    _velocity.startMeasuring(point, timeMs);
}

void SidePanelItem::handleMove(const QPointF& point)
{
    if (!_touchedDrawer)
        _touchedDrawer = isWithinDrawer(point);
    setPosition(std::clamp(positionAt(point) - _grabOffset, 0.0, 1.0));
}

void SidePanelItem::handleRelease(const QPointF& point, std::int64_t timeMs)
{
    _velocity.stopMeasuring(point, timeMs);
    _touchId = -1;
    setKeepMouseGrab(false);
    setKeepTouchGrab(false);
    const QPointF velocity = _velocity.velocity();
    double towardsOpening = horizontal() ? velocity.x() : velocity.y();
    // For these edges opening means falling coordinates, so the sign is turned to make positive
    // mean opening for each edge.
    if (_edge == Qt::RightEdge || _edge == Qt::BottomEdge)
        towardsOpening = -towardsOpening;
    const QPointF moved = point - _pressPoint;
    bool opening = false;
    // The closing tests come first: a drawer at 0.8 flung shut at 400 pixels per second closes
    // although it is past 0.7.
    if (!_touchedDrawer || _position < 0.3 || towardsOpening < -FLING_VELOCITY) {
        opening = false;
    } else if (_position > 0.7 || towardsOpening > FLING_VELOCITY) {
        opening = true;
    } else {
        // A slow release in the middle range follows the net travel since the press; no travel at
        // all closes.
        switch (_edge) {
        case Qt::TopEdge:
            opening = moved.y() > 0;
            break;
        case Qt::LeftEdge:
            opening = moved.x() > 0;
            break;
        case Qt::RightEdge:
            opening = moved.x() < 0;
            break;
        case Qt::BottomEdge:
            opening = moved.y() < 0;
            break;
        }
    }
    startPositionAnimation(opening ? 1 : 0);
    _pressPoint = QPointF();
}

void SidePanelItem::mousePressEvent(QMouseEvent* event)
{
    const QPointF point(event->pos());
    // While the drawer is out, presses beside it are accepted too, since the release that closes
    // it by a tap has to arrive here.
    if (keepMouseGrab() || (_position == 0 && !isWithinDragMargin(point)) || !_interactive || keepTouchGrab()) {
        event->ignore();
        return;
    }
    handlePress(point, std::int64_t(event->timestamp()));
    event->accept();
}

void SidePanelItem::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF point(event->pos());
    if (!_interactive || keepTouchGrab()) {
        event->ignore();
        return;
    }
    if (keepMouseGrab()) {
        handleMove(point);
    } else if (tryGrabMouse(point)) {
        // This move only grabs; the drawer follows from the next one. Taking the offset here, not
        // at the press, leaves the threshold's travel out of the position.
        _grabOffset = offsetAt(point);
        grabMouse();
        setKeepMouseGrab(true);
    } else {
        event->ignore();
        return;
    }
    event->accept();
}

void SidePanelItem::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF point(event->pos());
    // Without a grab this is a tap beside the open drawer; a drag that ends there goes to
    // `handleRelease()`.
    if (!keepMouseGrab() && same(_position, 1) && !isWithinDrawer(point)) {
        close();
    } else if (_interactive || keepMouseGrab()) {
        handleRelease(point, std::int64_t(event->timestamp()));
    } else {
        event->ignore();
        return;
    }
    event->accept();
}

// Follows one finger: the first that isn't being lifted claims `_touchId`, and others are refused
// until `handleRelease()` frees it.
bool SidePanelItem::acceptTouch(const QTouchEvent::TouchPoint& point)
{
    if (point.id() == _touchId)
        return true;
    if (_touchId == -1 && point.state() != Qt::TouchPointReleased) {
        _touchId = point.id();
        return true;
    }
    return false;
}

// The result points into the event's own list, so it is valid only as long as the event.
const QTouchEvent::TouchPoint* SidePanelItem::pickTouchPoint(const QTouchEvent& event, bool pressed)
{
    const QList<QTouchEvent::TouchPoint>& points = event.touchPoints();
    if (points.isEmpty())
        return nullptr;
    if (!pressed)
        return &points.front();
    for (const QTouchEvent::TouchPoint& point : points) {
        // Tested before `acceptTouch()`, which would otherwise claim a finger outside the band.
        if (_position == 0 && !isWithinDragMargin(point.pos()))
            continue;
        if (acceptTouch(point))
            return &point;
    }
    return nullptr;
}

void SidePanelItem::touchEvent(QTouchEvent* event)
{
    const Qt::TouchPointStates states = event->touchPointStates();
    const bool pressed = states & Qt::TouchPointPressed;
    const bool moved = states & Qt::TouchPointMoved;
    const bool released = states & Qt::TouchPointReleased;
    const bool following = !keepMouseGrab() && _touchId != -1;
    // A touch press is taken only while the drawer is closed. On an open one it is ignored, and Qt
    // Quick can then deliver it as mouse events.
    const bool handled = _interactive
        && ((pressed && !keepTouchGrab() && !keepMouseGrab() && _position == 0) || (moved && following)
            || (released && following));
    const QTouchEvent::TouchPoint* point = handled ? pickTouchPoint(*event, pressed) : nullptr;
    if (!point) {
        event->ignore();
        return;
    }
    const std::int64_t timeMs = std::int64_t(event->timestamp());
    event->accept();
    switch (point->state()) {
    case Qt::TouchPointPressed:
        handlePress(point->pos(), timeMs);
        break;
    case Qt::TouchPointMoved:
        if (keepTouchGrab()) {
            handleMove(point->pos());
        } else if (tryGrabMouse(point->pos())) {
            _grabOffset = offsetAt(point->pos());
            grabTouchPoints({_touchId});
            setKeepTouchGrab(true);
        } else {
            // Undoes the accept above: until the threshold is passed, the move is left to others.
            event->ignore();
        }
        break;
    case Qt::TouchPointReleased:
        if (!keepTouchGrab() && same(_position, 1) && !isWithinDrawer(point->pos()))
            close();
        else
            handleRelease(point->pos(), timeMs);
        break;
    default:
        break;
    }
}

void SidePanelItem::hoverEnterEvent(QHoverEvent* event)
{
    event->ignore();
}

void SidePanelItem::hoverMoveEvent(QHoverEvent* event)
{
    event->ignore();
}

void SidePanelItem::hoverLeaveEvent(QHoverEvent* event)
{
    event->ignore();
}

// Children keep their events, so a press that a child accepts doesn't start a drag here.
bool SidePanelItem::childMouseEventFilter(QQuickItem*, QEvent*)
{
    return false;
}

} // namespace tesmir
