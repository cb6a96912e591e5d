/*
 * Checks how an AreaSplitterList derives splitters from the areas of a page, limits and snaps
 * their movement, and records a drag for undo. The first fixture edits a plain AreaList; the
 * second takes the areas of a show and a user controller, whose undo stack it inspects. Attaching
 * a list or emitting layoutChanged rebuilds the splitters at once, while edited areas lead to a
 * rebuild on a later event-loop turn, and several tests work in the gap between the two. Movement
 * through the list needs dragStart() before it and dragDone() after it; calls on an AreaSplitter
 * itself do not.
 */
#include "UserControllerFixture.h"

#include "ui/AreaSplitterList.h"

#include "common/testing/LogCapture.h"
#include "common/testing/WaitFor.h"
#include "model/layout/AreaList.h"
#include "model/Logger.h"
#include "model/show/Show.h"
#include "model/layout/UserList.h"
#include "model/layout/UserPageList.h"
#include "model/layout/UserScreenList.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <vector>

namespace tesmir {
namespace {

using LogCapture = common::testing::LogCapture<Logger>;

// An area list outside any show, edited directly, and a splitter list over it.
class AreaSplitterListTest : public ::testing::Test {
protected:
    // Areas given as inclusive corners in thousandths of the page.
    void layout(std::initializer_list<std::pair<uint, QRect>> areas)
    {
        // Adds to what the list already holds, so a test can call this again to bring in a further
        // area after resizing the others.
        for (const auto& [uid, rect] : areas)
            list.insert(uid)->setArea(rect);
    }
    Area* area(uint uid) const { return list.item(uid); }
    AreaSplitter* at(int row) const { return splitters.get(row); }

    // A QRect built from two points includes both: corners(0, 0, 499, 999) is 500 wide, and its
    // right-hand neighbour starts at 500.
    static QRect corners(int left, int top, int right, int bottom) { return {QPoint(left, top), QPoint(right, bottom)}; }

    // Declared before the splitters that are attached to it, so it is destroyed after them.
    AreaList list;
    AreaSplitterList splitters;
};

TEST_F(AreaSplitterListTest, UidIsTheCrcOfTheAreaUidsOnBothSides)
{
    layout({{1, corners(0, 0, 499, 999)}, {2, corners(500, 0, 999, 999)}});
    const struct {
        std::vector<uint> first, second;
        // Swapping the sides gives another uid, so the order of the sides is part of the value;
        // two empty sides still have one.
        uint uid;
    } cases[] = {{{1}, {2}, 0x8EBF4F4Au}, {{2}, {1}, 0x022A987Au}, {{}, {}, 0xFFFFFFFFu}};
    for (const auto& c : cases) {
        AreaSplitter splitter;
        AreaSplitter::Areas first, second;
        for (uint uid : c.first)
            first.push_back(area(uid));
        for (uint uid : c.second)
            second.push_back(area(uid));
        splitter.setFirstViews(first);
        splitter.setSecondViews(second);
        // Attached after both sides are set, so it counts what uid() itself emits: the first read
        // signals once, the second returns the same value and stays silent.
        QSignalSpy changed(&splitter, &AreaSplitter::uidChanged);
        EXPECT_EQ(splitter.uid(), c.uid);
        EXPECT_EQ(changed.count(), 1);
        EXPECT_EQ(splitter.uid(), c.uid);
        EXPECT_EQ(changed.count(), 1);
    }
}

TEST_F(AreaSplitterListTest, SplittersFollowTheBoundariesBetweenAreas)
{
    splitters.setMinWidth(0.1);
    layout({{1, corners(0, 0, 999, 999)}});
    // Attaching the list builds the splitters before the call returns, so the count can be read
    // right away.
    splitters.setAreas(&list);
    EXPECT_EQ(splitters.count(), 0) << "a full page has no inner boundary";

    // Between these two edits the right half belongs to no area. The rebuild comes on a later
    // turn, so the test waits for it instead of reading the count at once.
    area(1)->setArea(corners(0, 0, 499, 999));
    layout({{2, corners(500, 0, 999, 999)}});
    ASSERT_TRUE(common::testing::waitFor([&] { return splitters.count() == 1; }));
    AreaSplitter* vertical = at(0);
    EXPECT_FALSE(vertical->horizontal());
    EXPECT_DOUBLE_EQ(vertical->x(), 0.5);
    EXPECT_DOUBLE_EQ(vertical->y(), 0);
    EXPECT_DOUBLE_EQ(vertical->size(), 1);
    EXPECT_EQ(vertical->firstViews(), AreaSplitter::Areas{area(1)});
    EXPECT_EQ(vertical->secondsViews(), AreaSplitter::Areas{area(2)});
    // The far edges of the two areas, 0 and 1, moved inwards by the minimum width: 0 + 0.1 and 1 -
    // 0.1.
    EXPECT_DOUBLE_EQ(vertical->minDrag(), 0.1);
    EXPECT_DOUBLE_EQ(vertical->maxDrag(), 0.9);
    // The areas are passed right before left: the lookup does not depend on their order.
    EXPECT_EQ(splitters.getSplitterBetween(area(2), area(1)), vertical);

    // A on the left, B above C on the right.
    area(2)->setArea(corners(500, 0, 999, 499));
    layout({{3, corners(500, 500, 999, 999)}});
    ASSERT_TRUE(common::testing::waitFor([&] { return splitters.count() == 2; }));
    EXPECT_EQ(at(0), vertical) << "the first splitter object is reused";
    // Still the full height: the right side is now two areas, but their left edges form one line,
    // so one splitter has both as its second views.
    EXPECT_DOUBLE_EQ(vertical->size(), 1);
    EXPECT_EQ(vertical->firstViews(), AreaSplitter::Areas{area(1)});
    EXPECT_EQ(vertical->secondsViews(), (AreaSplitter::Areas{area(2), area(3)}));
    AreaSplitter* horizontal = at(1);
    EXPECT_TRUE(horizontal->horizontal());
    EXPECT_DOUBLE_EQ(horizontal->x(), 0.5);
    EXPECT_DOUBLE_EQ(horizontal->y(), 0.5);
    // It spans the width that the two right-hand areas share, from 0.5 to 1.
    EXPECT_DOUBLE_EQ(horizontal->size(), 0.5);
    EXPECT_EQ(horizontal->firstViews(), AreaSplitter::Areas{area(2)});
    EXPECT_EQ(horizontal->secondsViews(), AreaSplitter::Areas{area(3)});
    EXPECT_EQ(splitters.getSplitter(horizontal->uid()), horizontal);
    EXPECT_EQ(splitters.getSplitterUidBetween(2, 3), horizontal->uid());
}

TEST_F(AreaSplitterListTest, RebuildingAnUnchangedLayoutKeepsEveryObject)
{
    layout({{1, corners(0, 0, 499, 999)}, {2, corners(500, 0, 999, 499)}, {3, corners(500, 500, 999, 999)}});
    splitters.setAreas(&list);
    ASSERT_EQ(splitters.count(), 2);
    // Pointers and uids are compared separately, since a rebuild could keep the objects and still
    // give them other uids.
    const std::vector<AreaSplitter*> before{at(0), at(1)};
    const std::vector<uint> uids{at(0)->uid(), at(1)->uid()};
    QSignalSpy inserted(&splitters, &ivra::IvraBase::objectInserted);
    QSignalSpy removed(&splitters, &ivra::IvraBase::objectRemoved);
    QSignalSpy populated(&splitters, &AreaSplitterList::populated);
    emit list.layoutChanged();
    // One rebuild did run, so the zero below means that it found nothing to replace, not that
    // nothing happened.
    EXPECT_EQ(populated.count(), 1);
    EXPECT_EQ(inserted.count() + removed.count(), 0);
    EXPECT_EQ((std::vector<AreaSplitter*>{at(0), at(1)}), before);
    EXPECT_EQ((std::vector<uint>{at(0)->uid(), at(1)->uid()}), uids);
}

TEST_F(AreaSplitterListTest, SnapMovesToTheNearestGridLineInsideThePage)
{
    layout({{1, corners(0, 0, 999, 499)}, {2, corners(0, 500, 999, 999)}});
    splitters.setSnapVerticalInterval(0.1);
    splitters.setAreas(&list);
    ASSERT_EQ(splitters.count(), 1);
    AreaSplitter* splitter = at(0);
    ASSERT_TRUE(splitter->horizontal());
    const struct {
        // With grid lines at multiples of 100, 430 goes down to 400 and the tie at 450 goes up to
        // 500. Going up from 950 would reach 1000, the page edge, so it takes 900; 50 takes 100
        // rather than 0.
        int from, to;
    } cases[] = {{430, 400}, {450, 500}, {50, 100}, {950, 900}, {500, 500}};
    for (const auto& c : cases) {
        // The integer form takes thousandths of the page. The rows run on from each other: a drag
        // starts where the previous snap left the splitter.
        ASSERT_TRUE(splitter->drag(c.from, 0u));
        // True also for 500, which is on the grid already.
        EXPECT_TRUE(splitter->snap(0));
        EXPECT_EQ(splitter->scaledY(), c.to) << c.from;
        // The bottom corner is inclusive, so the upper area ends at to - 1 and leaves no gap
        // before the lower one.
        EXPECT_EQ(area(1)->area(), corners(0, 0, 999, c.to - 1)) << c.from;
        EXPECT_EQ(area(2)->area(), corners(0, c.to, 999, 999)) << c.from;
    }
}

// Three areas side by side, the middle one from 500 to `boundary`: the splitter at `boundary`
// snaps onto the grid, never closer than the minimum width to either neighbour's far edge.
TEST_F(AreaSplitterListTest, SnapKeepsBothSidesAtTheirMinimum)
{
    const struct {
        const char* name;
        double minWidth, step;
        int boundary, snapped;
    } cases[] = {
        {"a narrow area grows to its minimum", 0.1, 0.05, 513, 600},
        {"a wide one shrinks to it", 0.1, 0.05, 987, 900},
        {"the first grid line the minimum leaves", 0.13, 0.05, 513, 650},
        {"the nearest grid line, when it keeps both", 0.1, 0.05, 730, 750},
        {"no grid line left: the nearest kept position", 0.22, 0.1, 513, 720},
        {"both minimums cannot hold: the middle", 0.5, 0.05, 513, 750},
        {"no grid: the nearest kept position", 0.1, 0, 513, 600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AreaList areas;
        areas.insert(1)->setArea(corners(0, 0, 499, 999));
        areas.insert(2)->setArea(corners(500, 0, c.boundary - 1, 999));
        areas.insert(3)->setArea(corners(c.boundary, 0, 999, 999));
        AreaSplitterList caseSplitters;
        caseSplitters.setMinWidth(c.minWidth);
        caseSplitters.setSnapHorizontalInterval(c.step);
        caseSplitters.setAreas(&areas);
        // There are two splitters, at 500 and at the boundary; asking by neighbours picks the
        // second without relying on the row order.
        AreaSplitter* splitter = caseSplitters.getSplitterBetween(areas.item(2), areas.item(3));
        ASSERT_NE(splitter, nullptr);
        EXPECT_TRUE(splitter->snap(0));
        EXPECT_EQ(splitter->scaledX(), c.snapped);
        EXPECT_EQ(areas.item(2)->area(), corners(500, 0, c.snapped - 1, 999));
        EXPECT_EQ(areas.item(3)->area(), corners(c.snapped, 0, 999, 999));
    }
}

// Until the list is rebuilt, a splitter whose layout changed under it moves nothing and is not
// handed out: an area came or went, or its areas no longer end on its line.
TEST_F(AreaSplitterListTest, ASplitterOfAChangedLayoutDoesNotMove)
{
    const struct {
        const char* name;
        // Applied once the splitters are built; no events run until the old splitter has been
        // tried.
        std::function<void(AreaList&)> change;
    } cases[] = {
        {"a merge", [](AreaList& areas) { areas.merge(1, 2); }},
        {"a cut across the second side", [](AreaList& areas) { areas.split(2, true, 0.5); }},
        {"a boundary moved elsewhere", [](AreaList& areas) {
             // The areas still touch, but at 400, while the splitter stands at 500.
             areas.item(1)->setArea(corners(0, 0, 399, 999));
             areas.item(2)->setArea(corners(400, 0, 999, 999));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AreaList areas;
        areas.insert(1)->setArea(corners(0, 0, 499, 999));
        areas.insert(2)->setArea(corners(500, 0, 999, 999));
        AreaSplitterList caseSplitters;
        caseSplitters.setAreas(&areas);
        AreaSplitter* splitter = caseSplitters.get(0);
        const uint uid = splitter->uid();
        c.change(areas);
        // A merge removes area 2, so an empty rectangle takes its place in both snapshots.
        const std::vector<QRect> before{areas.item(1)->area(), areas.item(2) ? areas.item(2)->area() : QRect()};
        LogCapture log;
        EXPECT_FALSE(splitter->liesBetweenItsAreas());
        // 600 would be a valid position in the old layout, so the refusal is due to the changed
        // areas and not to the drag range.
        EXPECT_FALSE(splitter->drag(600, 0u));
        EXPECT_TRUE(log.contains("The layout changed under the splitter at 500, it no longer moves")) << log.text();
        EXPECT_EQ(caseSplitters.getSplitter(uid), nullptr);
        // Opened so that the refusals below are due to the splitter: without an open drag the list
        // turns down drag() and snap() for that reason alone.
        caseSplitters.dragStart();
        EXPECT_FALSE(caseSplitters.drag(int(uid), 0.6));
        EXPECT_FALSE(caseSplitters.snap(int(uid)));
        caseSplitters.dragDone();
        EXPECT_EQ((std::vector<QRect>{areas.item(1)->area(), areas.item(2) ? areas.item(2)->area() : QRect()}), before);
        // Runs the posted rebuild. The old splitter pointer must not be used after this: the merge
        // leaves one full page, so no splitter remains and the loop below has no rows.
        QCoreApplication::sendPostedEvents();
        for (int row = 0; row < caseSplitters.count(); ++row)
            EXPECT_TRUE(caseSplitters.get(row)->liesBetweenItsAreas()) << "rebuilt, row " << row;
    }
}

TEST_F(AreaSplitterListTest, DragStaysInsideTheRawRange)
{
    layout({{1, corners(0, 0, 999, 299)}, {2, corners(0, 300, 999, 599)}, {3, corners(0, 600, 999, 999)}});
    splitters.setAreas(&list);
    AreaSplitter* lower = splitters.getSplitterBetween(area(2), area(3));
    ASSERT_NE(lower, nullptr);
    // The range comes from the two areas it separates: area 2 starts at 300 and area 3 ends at
    // 1000. Area 1 does not count.
    EXPECT_EQ(lower->scaledMinDrag(), 300);
    EXPECT_EQ(lower->scaledMaxDrag(), 1000);
    // A position outside the range is refused, not clamped, and the areas stay as they were. The
    // limit itself is accepted below, though it leaves area 2 without height.
    EXPECT_FALSE(lower->drag(299, 0u));
    EXPECT_EQ(area(2)->area(), corners(0, 300, 999, 599));
    // The floating-point form takes a fraction of the page, here the same 300.
    EXPECT_TRUE(lower->drag(0.3, 0));
    EXPECT_EQ(lower->scaledY(), 300);
}

TEST_F(AreaSplitterListTest, LimitsFollowTheMinimumSizes)
{
    layout({{1, corners(0, 0, 499, 999)}, {2, corners(500, 0, 999, 999)}});
    splitters.setAreas(&list);
    AreaSplitter* splitter = at(0);
    QSignalSpy minChanged(splitter, &AreaSplitter::minDragChanged);
    QSignalSpy maxChanged(splitter, &AreaSplitter::maxDragChanged);
    EXPECT_TRUE(splitters.setMinWidth(0.2));
    EXPECT_EQ(minChanged.count(), 1);
    EXPECT_EQ(maxChanged.count(), 1);
    EXPECT_DOUBLE_EQ(splitter->minDrag(), 0.2);
    EXPECT_DOUBLE_EQ(splitter->maxDrag(), 0.8);
    EXPECT_TRUE(splitters.setMinHeight(0.3));
    EXPECT_EQ(minChanged.count(), 1) << "a vertical splitter does not depend on the minimum height";

    // Beyond half the range both limits meet in its middle.
    EXPECT_TRUE(splitters.setMinWidth(0.5));
    // 0 + 0.5 and 1 - 0.5 are the same point, so the range shrinks to the middle of the page.
    EXPECT_DOUBLE_EQ(splitter->minDrag(), 0.5);
    EXPECT_DOUBLE_EQ(splitter->maxDrag(), 0.5);

    QSignalSpy widthChanged(&splitters, &AreaSplitterList::minWidthChanged);
    // 0.6 and -0.1 lie outside 0 to 0.5, and 0.5 is already set, so it counts as no change. NaN
    // compares false with any number, so a plain test for too small or too large would let it
    // through.
    for (double refused : {0.6, -0.1, std::numeric_limits<double>::quiet_NaN(), 0.5}) {
        EXPECT_FALSE(splitters.setMinWidth(refused)) << refused;
        EXPECT_DOUBLE_EQ(splitters.minWidth(), 0.5);
    }
    EXPECT_EQ(widthChanged.count(), 0);
}

TEST_F(AreaSplitterListTest, DisabledListIsEmptyAndFollowsNothing)
{
    layout({{1, corners(0, 0, 499, 999)}, {2, corners(500, 0, 999, 999)}});
    splitters.setAreas(&list);
    ASSERT_EQ(splitters.count(), 1);
    splitters.setEnabled(false);
    EXPECT_EQ(splitters.count(), 0);
    area(2)->setArea(corners(500, 0, 999, 499));
    layout({{3, corners(500, 500, 999, 999)}});
    // The direct signal and then the posted events: neither route may fill a disabled list.
    emit list.layoutChanged();
    QCoreApplication::processEvents();
    EXPECT_EQ(splitters.count(), 0);
    // Enabling builds at once from the current layout, including the area added meanwhile: one
    // vertical splitter and one horizontal.
    splitters.setEnabled(true);
    EXPECT_EQ(splitters.count(), 2);
}

TEST_F(AreaSplitterListTest, LookupsExplainWhyTheyFindNothing)
{
    layout({{1, corners(0, 0, 999, 299)}, {2, corners(0, 300, 999, 599)}, {3, corners(0, 600, 999, 999)}});
    splitters.setAreas(&list);
    // The pair is given in reverse and still found. Zero is the answer for no splitter, as the
    // rows below expect.
    EXPECT_NE(splitters.getSplitterUidBetween(2, 1), 0u);
    const struct {
        uint first, second;
        // Areas 1 and 3 both exist but area 2 lies between them, so that row gets the last
        // message. A missing area is named whether it is the first argument or the second.
        std::string line;
    } cases[] = {
        {2, 2, "warning Can't getSplitterUidBetween because the 2 views have the same id 2"},
        {9, 2, "warning Can't getSplitterUidBetween view 9 & 2. View 9 doesn't exist"},
        {1, 0, "warning Can't getSplitterUidBetween view 1 & 0. View 0 doesn't exist"},
        {1, 3, "warning No Splitter between view 1 & 3."},
    };
    for (const auto& c : cases) {
        // A new capture per row, so that the one line expected belongs to this lookup.
        LogCapture log;
        EXPECT_EQ(splitters.getSplitterUidBetween(c.first, c.second), 0u);
        EXPECT_EQ(log.onlyLineWithoutAddress(), c.line);
    }
}

// The same list over a page of a show, edited through user 1's controller.
class AreaSplitterDragTest : public ::testing::Test, public test::UserControllerFixture {
protected:
    AreaSplitterDragTest()
    {
        areas = catalogue.show.userList()->item(1)->screenList()->item(1)->pageList()->item(1)->areaList();
        // These edits go straight to the areas and leave the undo stack empty, so the tests count
        // steps from zero.
        areas->item(1)->setArea(QRect(QPoint(0, 0), QPoint(499, 999)));
        areas->insert(2)->setArea(QRect(QPoint(500, 0), QPoint(999, 999)));
        splitters.setSnapHorizontalInterval(0.05);
        // With a controller set, the moves the splitters make show up on the user's undo stack.
        splitters.setController(&user);
        splitters.setAreas(areas);
    }

    AreaList* areas = nullptr;
    AreaSplitterList splitters;
};

TEST_F(AreaSplitterDragTest, ADragAndItsSnapAreOneUndoStep)
{
    ASSERT_EQ(splitters.count(), 1);
    // For areas 1 and 2 this is 0x8EBF4F4A, above the range of int, so int(uid) is negative
    // (-1900064950). The list has to match it by its 32 bits, or the drags below would find no
    // splitter.
    const uint uid = splitters.get(0)->uid();
    splitters.dragStart();
    EXPECT_TRUE(splitters.pendingDrag());
    EXPECT_NE(splitters.dragUid(), 0u);
    for (double position : {0.45, 0.41, 0.37, 0.33})
        EXPECT_TRUE(splitters.drag(int(uid), position));
    // From 0.33 the nearest multiple of 0.05 is 0.35, which makes 349 the last column of area 1.
    EXPECT_TRUE(splitters.snap(int(uid)));
    splitters.dragDone();
    EXPECT_FALSE(splitters.pendingDrag());
    EXPECT_EQ(areas->item(1)->area(), QRect(QPoint(0, 0), QPoint(349, 999)));
    EXPECT_EQ(areas->item(2)->area(), QRect(QPoint(350, 0), QPoint(999, 999)));
    // Four moves and a snap changed the areas one after another; the open drag joins them into a
    // single step.
    EXPECT_EQ(stack().count(), 1);

    user.undo();
    EXPECT_EQ(areas->item(1)->area(), QRect(QPoint(0, 0), QPoint(499, 999)));
    EXPECT_EQ(areas->item(2)->area(), QRect(QPoint(500, 0), QPoint(999, 999)));
    // The undo changes the areas at once, the splitter on a later turn. It separates the same two
    // areas as before, so its uid stays.
    ASSERT_TRUE(common::testing::waitFor([&] { return splitters.get(0)->scaledX() == 500; }));
    EXPECT_EQ(splitters.get(0)->uid(), uid);

    splitters.dragStart();
    EXPECT_TRUE(splitters.drag(int(uid), 0.6));
    splitters.dragDone();
    EXPECT_EQ(stack().count(), 1) << "a new drag is a new step, the undone one is gone";
    EXPECT_EQ(areas->item(2)->area(), QRect(QPoint(600, 0), QPoint(999, 999)));
}

// A handle at its limit pushed further goes to the limit (where the view clamps the pointer),
// and its snap takes it back to the grid line it stood on: that drag is no step, and the first
// undo takes back the drag before it.
TEST_F(AreaSplitterDragTest, ADragThatEndsWhereItStartedIsNoStep)
{
    // 0.136 is not a multiple of 0.05, so the limit and the nearest grid line, 0.15, are different
    // positions.
    splitters.setMinWidth(0.136);
    AreaSplitter* splitter = splitters.get(0);
    const uint uid = splitter->uid();
    const auto drag = [&](std::initializer_list<double> positions) {
        splitters.dragStart();
        for (double position : positions)
            EXPECT_TRUE(splitters.drag(int(uid), std::max(position, splitter->minDrag())));
        EXPECT_TRUE(splitters.snap(int(uid)));
        splitters.dragDone();
    };
    // Goes to 0.3, then to the limit 0.136, and the snap takes it to 0.15, so area 1 ends at 149.
    drag({0.3, 0.1});
    EXPECT_EQ(areas->item(1)->area(), QRect(QPoint(0, 0), QPoint(149, 999)));
    ASSERT_EQ(stack().count(), 1);
    for (int again = 0; again < 2; ++again) {
        // From 150 to 136 and back to 150: the areas did change during the drag, but its start and
        // end agree, so the count stays at one.
        drag({0.1});
        EXPECT_EQ(areas->item(1)->area(), QRect(QPoint(0, 0), QPoint(149, 999)));
        EXPECT_EQ(stack().count(), 1);
    }

    // Were an empty step left on top of the stack, this undo would change nothing visible; it has
    // to bring back the halves.
    user.undo();
    EXPECT_EQ(areas->item(1)->area(), QRect(QPoint(0, 0), QPoint(499, 999)));
    EXPECT_EQ(areas->item(2)->area(), QRect(QPoint(500, 0), QPoint(999, 999)));
}

// Three columns: the left splitter dragged to its limit narrows the middle column, and the right
// splitter, taken in the same event-loop turn before any rebuild, keeps that column's minimum.
TEST_F(AreaSplitterDragTest, AResizeMovesTheLimitsOfTheSplittersBesideIt)
{
    splitters.setMinWidth(0.1);
    areas->item(1)->setArea(QRect(QPoint(0, 0), QPoint(299, 999)));
    areas->item(2)->setArea(QRect(QPoint(300, 0), QPoint(599, 999)));
    areas->insert(3)->setArea(QRect(QPoint(600, 0), QPoint(999, 999)));
    // The edits above need a rebuild first. Once both splitters exist, the rest of the test runs
    // without another turn.
    ASSERT_TRUE(common::testing::waitFor([&] { return splitters.count() == 2; }));
    AreaSplitter* left = splitters.getSplitterBetween(areas->item(1), areas->item(2));
    AreaSplitter* right = splitters.getSplitterBetween(areas->item(2), areas->item(3));
    ASSERT_TRUE(left && right);
    // The middle column starts at 300, and the minimum adds 100.
    EXPECT_DOUBLE_EQ(right->minDrag(), 0.4);
    const uint leftUid = left->uid();
    const uint rightUid = right->uid();
    QSignalSpy rightMinChanged(right, &AreaSplitter::minDragChanged);

    splitters.dragStart();
    // The middle column now runs from 500 to 600, exactly the minimum of 100; 0.51 would leave it
    // 90.
    EXPECT_TRUE(splitters.drag(int(leftUid), 0.5));
    EXPECT_FALSE(splitters.drag(int(leftUid), 0.51)) << "the middle column is at its minimum";
    EXPECT_EQ(rightMinChanged.count(), 1) << "the view re-reads the limit it clamps the pointer to";
    // Follows the column's new left edge, 500 + 100, without a rebuild. The upper limit, 1000 -
    // 100, does not depend on that edge.
    EXPECT_DOUBLE_EQ(right->minDrag(), 0.6);
    EXPECT_DOUBLE_EQ(right->maxDrag(), 0.9);
    EXPECT_EQ(splitters.getSplitter(rightUid), right);
    // 0.4 was the limit before the left drag and now lies left of the column's start at 500; 0.55
    // would leave the column 50 wide.
    EXPECT_FALSE(splitters.drag(int(rightUid), 0.4));
    EXPECT_FALSE(splitters.drag(int(rightUid), 0.55));
    splitters.dragDone();

    EXPECT_EQ(areas->item(1)->area(), QRect(QPoint(0, 0), QPoint(499, 999)));
    EXPECT_EQ(areas->item(2)->area(), QRect(QPoint(500, 0), QPoint(599, 999)));
    EXPECT_EQ(areas->item(3)->area(), QRect(QPoint(600, 0), QPoint(999, 999)));
    EXPECT_EQ(right->scaledX(), 600);
}

TEST_F(AreaSplitterDragTest, DragOutsideAnOpenDragIsRefused)
{
    const uint uid = splitters.get(0)->uid();
    LogCapture log;
    EXPECT_FALSE(splitters.drag(int(uid), 0.4));
    EXPECT_FALSE(splitters.snap(int(uid)));
    // One line for the drag and one for the snap.
    EXPECT_EQ(log.count("AreaSplit isn't in pendingDrag mode"), 2);
    EXPECT_EQ(stack().count(), 0);

    splitters.dragStart();
    // A drag is open here, so this refusal comes from the lookup.
    EXPECT_FALSE(splitters.drag(int(uid) + 1, 0.4)) << "no splitter has that uid";
    // Empties the capture, so that the error searched for below belongs to the second dragStart().
    log.clear();
    splitters.dragStart();
    EXPECT_TRUE(log.contains("error [") && log.contains("dragStart called but already in drag"));
    splitters.dragDone();
    // A drag in which nothing moved adds no undo step when it is closed.
    EXPECT_EQ(stack().count(), 0);
}

} // namespace
} // namespace tesmir
