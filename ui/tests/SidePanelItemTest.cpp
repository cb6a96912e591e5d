/*
 * Drives a panel with synthetic mouse and touch events and checks the position it shows, the
 * position it settles at and the signals it sends. The fixture stacks the panel over an item that
 * counts presses, so a test can tell who received a press. Gestures share one clock, `time`, which
 * the drag helpers advance, so the speed of a release follows from the numbers in the test.
 * Animations run in real time, and settlesAt() waits for them. The drawer is 200 px wide, so a
 * drag of n px after the grab moves the position by n / 200.
 */
#include "ui/SidePanelItem.h"
#include "ui/tests/SceneTest.h"

#include "common/testing/WaitFor.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTimeLine>
#include <QTouchDevice>

#include <cmath>
#include <string>
#include <vector>

namespace tesmir {
namespace {

// Takes every press that reaches it, beneath the panel.
class Beneath : public QQuickItem {
public:
    explicit Beneath(QQuickItem* parent)
        : QQuickItem(parent)
    {
        // A QQuickItem accepts no mouse buttons by default; without this mousePressEvent() would
        // not be called and the count would stay 0.
        setAcceptedMouseButtons(Qt::LeftButton);
    }
    // Stays 0 as long as the panel keeps the presses for itself.
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        ++presses;
        event->accept();
    }
};

// A left panel over the whole window with a drawer 200 px wide, and pointer events sent with the
// timestamps the test chooses, so that speeds do not depend on how fast the machine runs.
class SidePanelItemTest : public test::SceneTest {
protected:
    void SetUp() override
    {
        // Qt Quick can hold touch moves back and merge them until the next frame; with this
        // variable set each move is delivered as it is sent.
        qputenv("QML_NO_TOUCH_COMPRESSION", "1");
        test::SceneTest::SetUp();
        // Placed before the panel, since Qt Quick stacks the later of two siblings with equal z on
        // top.
        place(beneath);
        place(panel);
        drawer.setSize({200, HEIGHT});
        panel.setDrawer(&drawer);
        // Presses at x = 5 or 10 start inside this band, those at 100 and beyond outside it.
        panel.setDragMargin(24);
    }

    // sendEvent() delivers synchronously, so the panel has handled the event when this returns and
    // its position can be checked at once.
    void mouse(QEvent::Type type, double x, double y, ulong timeMs)
    {
        const QPointF point(x, y);
        QMouseEvent event(type, point, point, view.mapToGlobal(point.toPoint()), Qt::LeftButton,
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        event.setTimestamp(timeMs);
        QCoreApplication::sendEvent(&view, &event);
    }

    // A press, moves to each x in turn (one per `stepMs`), a release at the last one.
    void drag(double fromX, const std::vector<double>& throughX, ulong stepMs, double y = 150)
    {
        mouse(QEvent::MouseButtonPress, fromX, y, time);
        for (const double x : throughX)
            mouse(QEvent::MouseMove, x, y, time += stepMs);
        // The release costs one more step: drag(10, {40, 110}, 80) lasts 3 × 80 = 240 ms. With no
        // moves it is a tap, released where it was pressed.
        mouse(QEvent::MouseButtonRelease, throughX.empty() ? fromX : throughX.back(), y, time += stepMs);
        // Sets the next gesture a second apart, more than the usual double-click interval.
        time += 1000;
    }

    void touch(QEvent::Type type, Qt::TouchPointState state, double x, double y, ulong timeMs)
    {
        // The same id in the begin, update and end events makes them one finger's sequence.
        QTouchEvent::TouchPoint point(7);
        point.setState(state);
        point.setPos({x, y});
        point.setScenePos({x, y});
        point.setScreenPos(view.mapToGlobal(QPoint(int(x), int(y))));
        QTouchEvent event(type, touchscreen, Qt::NoModifier, state, {point});
        event.setTimestamp(timeMs);
        QCoreApplication::sendEvent(&view, &event);
    }

    void touchDrag(double fromX, const std::vector<double>& throughX, ulong stepMs, double y = 150)
    {
        touch(QEvent::TouchBegin, Qt::TouchPointPressed, fromX, y, time);
        for (const double x : throughX)
            touch(QEvent::TouchUpdate, Qt::TouchPointMoved, x, y, time += stepMs);
        touch(QEvent::TouchEnd, Qt::TouchPointReleased, throughX.empty() ? fromX : throughX.back(), y, time += stepMs);
        // The same gap as after a mouse drag; both helpers share the clock.
        time += 1000;
    }

    bool settlesAt(double position)
    {
        // Position alone is not enough, since it can pass through the value while still moving:
        // the timeline must be gone as well. The comparison is exact, so an animation has to end
        // precisely on its target.
        return common::testing::waitFor([this, position] { return panel.position() == position && !animation(); });
    }

    // Found as a child of the panel, so a timeline counts until it is deleted or loses that
    // parent; null when there is none.
    QTimeLine* animation() const { return panel.findChild<QTimeLine*>(); }

    Beneath beneath{nullptr};
    SidePanelItem panel;
    QQuickItem drawer;
    ulong time = 1000;
    QTouchDevice* touchscreen = touchDevice();

    static QTouchDevice* touchDevice()
    {
        // Function-local static: one touch device is created for the whole process and shared by
        // the fixtures.
        static QTouchDevice* device = QTest::createTouchDevice();
        return device;
    }
};

TEST_F(SidePanelItemTest, ADragFromTheBandOpensAndItsReleaseDecides)
{
    // Grabbed after 20 px across (the start-drag distance + 5 at least), then the drawer follows.
    const double threshold = std::max(QGuiApplication::styleHints()->startDragDistance() + 5, 20);
    mouse(QEvent::MouseButtonPress, 10, 150, time);
    // Neither at the threshold, nor beyond it along the edge too: a grab there would shift the offset.
    mouse(QEvent::MouseMove, 10 + threshold, 150, time += 100);
    mouse(QEvent::MouseMove, 10 + threshold + 41, 150 + threshold + 1, time += 100);
    EXPECT_EQ(panel.position(), 0);
    mouse(QEvent::MouseMove, 10 + threshold + 1, 150, time += 100);
    // The offset counts from the grab at threshold + 1, not from the press, hence exactly 100 px
    // here.
    mouse(QEvent::MouseMove, 10 + threshold + 101, 150, time += 100);
    EXPECT_NEAR(panel.position(), 0.5, 1e-9) << "100 px of a 200 px drawer";
    EXPECT_NEAR(drawer.x(), -100, 1e-9);
    mouse(QEvent::MouseButtonRelease, 10 + threshold + 101, 150, time += 5000);
    EXPECT_TRUE(settlesAt(1)) << "a slow drag to the right at 0.5 opens";
    EXPECT_EQ(drawer.x(), 0);

    // The same drag back: closes.
    drag(150, {120, 50}, 5000);
    // The first move, 30 px, grabs; the next 70 px bring the position to 1 − 70/200 = 0.65, and
    // the slow movement to the left closes from there.
    EXPECT_TRUE(settlesAt(0));
    EXPECT_FALSE(drawer.isVisible());
    EXPECT_EQ(beneath.presses, 0);
}

TEST_F(SidePanelItemTest, FlingsWinOverPositionsAndShortDragsFallBack)
{
    // A fling towards closing at 0.8: the closing rules come first.
    panel.setPosition(1);
    mouse(QEvent::MouseButtonPress, 190, 150, time);
    mouse(QEvent::MouseMove, 160, 150, time += 35);
    mouse(QEvent::MouseMove, 120, 150, time += 35);
    // Grabbed at 160, then 40 px to the left: 1 − 40/200.
    EXPECT_NEAR(panel.position(), 0.8, 1e-9);
    mouse(QEvent::MouseButtonRelease, 120, 150, time += 35);
    // Read before the animation has run, so it shows the decision taken at the release.
    EXPECT_NEAR(panel.targetPosition(), 0, 1e-9) << "70 px in 105 ms towards closing";
    EXPECT_TRUE(settlesAt(0));
    time += 1000;

    // A quick flick from the band.
    drag(10, {40, 110}, 80);
    EXPECT_TRUE(settlesAt(1)) << "at 0.35, 417 px/s";

    // A short drag, released slowly: back where it was.
    panel.setPosition(0);
    // Grabbed at 30, so the drawer follows for 25 px: 25/200 = 0.125, at 50 px in 6 s.
    drag(5, {30, 55}, 2000);
    EXPECT_TRUE(settlesAt(0)) << "below 0.3";

    // No time between press and release: no speed, the way it moved decides.
    drag(5, {30, 135}, 0);
    // All events carry one timestamp; the position reached is (135 − 30)/200 = 0.525, moving
    // towards opening.
    EXPECT_TRUE(settlesAt(1));
}

TEST_F(SidePanelItemTest, PressesOutsideTheBandGoToTheItemsBeneath)
{
    drag(200, {260, 320}, 100);
    EXPECT_EQ(beneath.presses, 1) << "the middle of a closed panel";
    EXPECT_EQ(panel.position(), 0);

    panel.setDragMarginTopPadding(48);
    drag(10, {60, 120}, 100, 20);
    EXPECT_EQ(beneath.presses, 2) << "in the band, above its top padding";
    EXPECT_EQ(panel.position(), 0);

    // A refused value returns false and leaves the margin of SetUp() in place.
    EXPECT_FALSE(panel.setDragMargin(150));
    EXPECT_EQ(panel.dragMargin(), 24);
    // 3 is TopEdge and LeftEdge combined, which is not a single edge.
    EXPECT_FALSE(panel.setEdge(Qt::Edge(3)));
    EXPECT_EQ(panel.edge(), Qt::LeftEdge);
}

TEST_F(SidePanelItemTest, ATapOutsideAnOpenDrawerClosesIt)
{
    panel.setPosition(1);
    drag(100, {}, 50);
    EXPECT_EQ(panel.position(), 1) << "a tap inside leaves it open";
    // Beyond the drawer's 200 px but still on the panel, which closes and keeps the press from the
    // item beneath.
    drag(300, {}, 50);
    EXPECT_TRUE(settlesAt(0));
    EXPECT_EQ(beneath.presses, 0);
}

TEST_F(SidePanelItemTest, OpenAndCloseAnimateForTheirOwnDurations)
{
    std::vector<std::string> events;
    QObject::connect(&panel, &SidePanelItem::aboutToShow, [&events] { events.push_back("aboutToShow"); });
    QObject::connect(&panel, &SidePanelItem::opened, [&events] { events.push_back("opened"); });
    QObject::connect(&panel, &SidePanelItem::aboutToHide, [&events] { events.push_back("aboutToHide"); });
    QObject::connect(&panel, &SidePanelItem::closed, [&events] { events.push_back("closed"); });

    panel.open();
    ASSERT_NE(animation(), nullptr);
    EXPECT_EQ(animation()->duration(), 200) << "a full open lasts openDuration";
    // open() only starts the timeline; the position is still 0, so nothing has been announced yet.
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(common::testing::waitFor([this] { return panel.position() > 0; }));
    EXPECT_EQ(events, (std::vector<std::string>{"aboutToShow", "opened"})) << "told as it leaves 0";
    EXPECT_TRUE(settlesAt(1));

    panel.close();
    ASSERT_NE(animation(), nullptr);
    // Kept to compare identities: the reversal must reuse this object, and with it the 250 ms of
    // the close instead of the 200 of an open.
    QTimeLine* closing = animation();
    EXPECT_EQ(closing->duration(), 250) << "a full close lasts closeDuration";
    panel.open();
    EXPECT_EQ(animation(), closing) << "reversed on the running timeline";
    EXPECT_EQ(closing->duration(), 250);
    EXPECT_TRUE(settlesAt(1));

    panel.close();
    panel.setPosition(0);
    // Queued work runs first, because animation() still finds a stopped timeline while it is a
    // child of the panel.
    common::testing::runQueued();
    EXPECT_EQ(animation(), nullptr) << "writing the target stops the animation";
    EXPECT_EQ(panel.position(), 0);
    EXPECT_EQ(events.back(), "closed");

    panel.setPosition(1);
    EXPECT_EQ(panel.position(), 1) << "written positions show at once";
    EXPECT_EQ(events.back(), "opened");
    EXPECT_EQ(drawer.x(), 0);
}

TEST_F(SidePanelItemTest, TouchOpensFromTheBandAndFollowsTheFinger)
{
    touchDrag(10, {40, 90, 140}, 300);
    // Grabbed at 40, then 100 px of 200.
    EXPECT_TRUE(settlesAt(1)) << "grabbed, dragged to 0.5 and released slowly towards opening";

    panel.setPosition(0);
    touchDrag(10, {40, 60}, 1000);
    EXPECT_TRUE(settlesAt(0)) << "let go below 0.3";

    touchDrag(10, {40, 110}, 50);
    // Only 70/200 = 0.35, but 100 px in 150 ms is about 667 px/s, so the speed decides.
    EXPECT_TRUE(settlesAt(1)) << "a flick";

    panel.setPosition(0);
    touchDrag(200, {260, 320}, 100);
    EXPECT_EQ(panel.position(), 0) << "a touch outside the band does nothing";
}

TEST_F(SidePanelItemTest, AWithoutInputPanelStillMovesWhenAsked)
{
    panel.setInteractive(false);
    drag(10, {40, 90, 140}, 300);
    touchDrag(10, {40, 90, 140}, 300);
    EXPECT_EQ(panel.position(), 0);
    // A lower bound, since Qt Quick may also turn the touch drag into a mouse press for the item.
    EXPECT_GE(beneath.presses, 1) << "the pointer reaches the items beneath";
    panel.open();
    EXPECT_TRUE(settlesAt(1));
    panel.close();
    EXPECT_TRUE(settlesAt(0));
}

TEST_F(SidePanelItemTest, AFlatDrawerAndNoElapsedTimeGiveNoInfinity)
{
    // The position is a distance divided by the drawer's width, so a width of 0 must not reach it
    // as infinity or NaN.
    drawer.setWidth(0);
    drag(10, {40, 140}, 100);
    EXPECT_TRUE(std::isfinite(panel.position()));
    EXPECT_TRUE(settlesAt(0));

    SidePanelItem::VelocityCalculator velocity;
    velocity.startMeasuring({0, 0}, 500);
    velocity.stopMeasuring({40, -10}, 500);
    EXPECT_EQ(velocity.velocity(), QPointF(0, 0));
    velocity.startMeasuring({0, 0}, 500);
    velocity.stopMeasuring({40, -10}, 600);
    // Pixels per second, signed on each axis: 40 px in 100 ms gives 400, −10 px gives −100.
    EXPECT_EQ(velocity.velocity(), QPointF(400, -100));
}

} // namespace
} // namespace tesmir
