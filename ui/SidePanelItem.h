#pragma once

#include <QEasingCurve>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QTouchEvent>

#include <cstdint>

class QTimeLine;

namespace tesmir {

// Slides a drawer item in from one of its own edges, like a touch drawer: a drag that starts in
// the band along the edge opens it, a drag on it closes it, a fling or the drawer's position at
// release decides where it goes, and a tap outside a fully open drawer closes it. Positions are
// fractions (0 closed, 1 open); `position` reads the animated position and writes the target
// without animation, `open()` and `close()` animate: a full open lasts `openDuration`, a full
// close `closeDuration`. `opened()` is emitted when the drawer leaves 0, `closed()` when it reaches
// 0. The drawer is not owned. GUI thread only.
class SidePanelItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(Qt::Edge edge READ edge WRITE setEdge NOTIFY edgeChanged)
    Q_PROPERTY(double dragMargin READ dragMargin WRITE setDragMargin NOTIFY dragMarginChanged)
    Q_PROPERTY(double dragMarginTopPadding READ dragMarginTopPadding WRITE setDragMarginTopPadding NOTIFY
            dragMarginTopPaddingChanged)
    Q_PROPERTY(double dragMarginBottomPadding READ dragMarginBottomPadding WRITE setDragMarginBottomPadding NOTIFY
            dragMarginBottomPaddingChanged)
    Q_PROPERTY(bool interactive READ interactive WRITE setInteractive NOTIFY interactiveChanged)
    Q_PROPERTY(double position READ position WRITE setPosition NOTIFY animatedPositionChanged)
    Q_PROPERTY(QQuickItem* drawer READ drawer WRITE setDrawer NOTIFY drawerChanged)
    Q_PROPERTY(QEasingCurve easing READ easing WRITE setEasing NOTIFY easingChanged)
    Q_PROPERTY(int openDuration READ openDuration WRITE setOpenDuration NOTIFY openDurationChanged)
    Q_PROPERTY(int closeDuration READ closeDuration WRITE setCloseDuration NOTIFY closeDurationChanged)

public:
    // Pointer speed across the edge, in pixels per second, measured from press to release.
    class VelocityCalculator {
    public:
        void reset();
        void startMeasuring(const QPointF& point, std::int64_t timeMs);
        // No time elapsed (or a clock that went back) gives a velocity of 0.
        void stopMeasuring(const QPointF& point, std::int64_t timeMs);
        QPointF velocity() const { return _velocity; }

    private:
        QPointF _startPoint;
        std::int64_t _startTime = 0;
        QPointF _velocity;
    };

    // A drag grabs after this much travel across the edge, in pixels, at the least.
    static constexpr int MIN_DRAG_THRESHOLD = 20;
    // Flings faster than this, in pixels per second, open or close whatever the position.
    static constexpr double FLING_VELOCITY = 300;
    static constexpr double MAX_DRAG_MARGIN = 100;

    explicit SidePanelItem(QQuickItem* parent = nullptr);

    Qt::Edge edge() const { return _edge; }
    double dragMargin() const { return _dragMargin; }
    double dragMarginTopPadding() const { return _dragMarginTopPadding; }
    double dragMarginBottomPadding() const { return _dragMarginBottomPadding; }
    bool interactive() const { return _interactive; }
    double position() const { return _animatedPosition; }
    double targetPosition() const { return _position; }
    QQuickItem* drawer() const { return _drawer; }
    QEasingCurve easing() const { return _easing; }
    int openDuration() const { return _openDuration; }
    int closeDuration() const { return _closeDuration; }

    static bool isEdgeValid(Qt::Edge edge);

    void setPosition(double position);

public slots:
    virtual bool setEdge(Qt::Edge edge);
    virtual bool setDragMargin(double dragMargin);
    virtual bool setDragMarginTopPadding(double dragMarginTopPadding);
    virtual bool setDragMarginBottomPadding(double dragMarginBottomPadding);
    virtual bool setInteractive(bool interactive);
    virtual bool setDrawer(QQuickItem* drawer);
    virtual bool setEasing(const QEasingCurve& easing);
    virtual bool setOpenDuration(int openDuration);
    virtual bool setCloseDuration(int closeDuration);
    void open();
    void close();
    void reposition();

signals:
    void edgeChanged(Qt::Edge edge);
    void dragMarginChanged(double dragMargin);
    void dragMarginTopPaddingChanged(double dragMarginTopPadding);
    void dragMarginBottomPaddingChanged(double dragMarginBottomPadding);
    void interactiveChanged(bool interactive);
    void animatedPositionChanged();
    void drawerChanged();
    void easingChanged(QEasingCurve easing);
    void openDurationChanged(int openDuration);
    void closeDurationChanged(int closeDuration);
    void aboutToShow();
    void opened();
    void aboutToHide();
    void closed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;

private:
    void attachDrawer();
    void setAnimatedPosition(double position);
    void startPositionAnimation(double position);
    void stopPositionAnimation();
    void updateEnableHoverEvent();
    void enableInputs();
    void disableInputs();
    double positionAt(const QPointF& point) const;
    double offsetAt(const QPointF& point) const;
    bool isWithinDrawer(const QPointF& point) const;
    bool isWithinDragMargin(const QPointF& point) const;
    bool tryGrabMouse(const QPointF& point) const;
    bool acceptTouch(const QTouchEvent::TouchPoint& point);
    const QTouchEvent::TouchPoint* pickTouchPoint(const QTouchEvent& event, bool pressed);
    void handlePress(const QPointF& point, std::int64_t timeMs);
    void handleMove(const QPointF& point);
    void handleRelease(const QPointF& point, std::int64_t timeMs);
    bool horizontal() const { return _edge == Qt::LeftEdge || _edge == Qt::RightEdge; }

    Qt::Edge _edge = Qt::LeftEdge;
    double _dragMargin;
    double _dragMarginTopPadding = 0;
    double _dragMarginBottomPadding = 0;
    bool _interactive = true;
    QPointer<QQuickItem> _drawer;
    QEasingCurve _easing{QEasingCurve::OutQuad};
    int _openDuration = 200;
    int _closeDuration = 250;
    double _position = 0;
    double _animationStart = 0;
    double _animatedPosition = 0;
    double _grabOffset = 0;
    bool _touchedDrawer = false;
    QPointF _pressPoint;
    int _touchId = -1;
    VelocityCalculator _velocity;
    QPointer<QTimeLine> _timeline;
};

} // namespace tesmir
