/*
 * Checks single areas first (rectangle, split and merge rules, view state, table form) and then
 * lists of areas that tile a page. Rectangles are in whole units, 1000 to a page side, while a
 * split position given as a double is a fraction of the page, so 0.3 cuts at 300. List tests start
 * from one whole-page area at uid 1 and build their layouts by splitting it. Log captures check
 * the message that goes with a refused or finished action.
 */
#include "model/Logger.h"
#include "model/layout/AreaList.h"
#include "model/layout/AreaViewUid.h"
#include "model/layout/Position.h"
#include "model/testing/ObjectTestSupport.h"

#include "common/testing/LogCapture.h"

#include <gtest/gtest.h>

namespace tesmir {
namespace {

using test::Bytes;
using test::finishedBuffer;
using test::readBytes;

// x, y, width, height in page units.
QRect rect(int x, int y, int width, int height) { return {x, y, width, height}; }

// A page list holding one whole-page area at uid 1.
struct Page {
    Page() { list.insert(1u); }
    // Dereferences without a check, so the uid must be in the list; tests that expect an area to
    // be gone ask list.item() instead.
    Area& area(std::uint32_t uid) { return *list.item(uid); }
    AreaList list;
};

TEST(Area, NewAreaCoversTheWholePage)
{
    const Area area;
    // QRect takes an inclusive bottom-right corner here, so 999 stands for a width and height of
    // 1000 units, which the double getters give as 1.
    EXPECT_EQ(area.area(), QRect(QPoint(0, 0), QPoint(999, 999)));
    EXPECT_EQ((std::vector<double>{area.x(), area.y(), area.width(), area.height()}), (std::vector<double>{0, 0, 1, 1}));
    EXPECT_EQ(area.viewId(), 0u);
    EXPECT_FALSE(area.leftPanelOpened());
    EXPECT_TRUE(area.rightPanelInteractive());
    EXPECT_TRUE(area.bottomPanelInteractive());
}

TEST(Area, SettersFollowTheSetterRule)
{
    Area area;
    // Each value differs from the new area's default, so that the call is a real change, and comes
    // with the attribute group it belongs to.
    const std::vector<test::SetterCase> cases{
        {"area", [&] { return area.setArea(rect(0, 0, 500, 1000)); }, Area::RECT_GROUP},
        {"viewId", [&] { return area.setViewId(3); }, Area::VIEW_GROUP},
        {"leftPanelOpened", [&] { return area.setLeftPanelOpened(true); }, Area::PANELS_GROUP},
        {"bottomPanelInteractive", [&] { return area.setBottomPanelInteractive(false); }, Area::PANELS_GROUP},
    };
    for (const auto& c : cases)
        test::expectSetter(area, area, c);
}

// A cut must lie strictly inside the area: a cut on an edge would leave an empty area.
TEST(Area, SplitPositionMustLieStrictlyInside)
{
    Area area;
    area.setArea(rect(0, 250, 1000, 500));
    // The area covers y 250 to 750, and a position is cut down to whole units, not rounded: 0.2509
    // gives 250, on the top edge, and is refused, while 0.7499 gives 749 and passes. Rounding
    // would turn both answers round.
    const struct {
        double position;
        bool allowed;
    } cases[] = {{0.251, true}, {0.7499, true}, {0.25, false}, {0.2509, false}, {0.75, false}, {0.9, false}};
    for (const auto& c : cases) {
        common::testing::LogCapture<Logger> log;
        EXPECT_EQ(area.isSplitAllowed(true, c.position), c.allowed) << c.position;
        EXPECT_EQ(log.contains("Can't horizontal split area"), !c.allowed) << c.position;
    }
    // A vertical cut is measured along x, where this area still spans the whole page, so the
    // middle is allowed.
    EXPECT_TRUE(area.isSplitAllowed(false, 0.5));
}

TEST(Area, CanMergeAnswersTheSideOfAWholeSharedEdge)
{
    Area self;
    self.setArea(rect(500, 500, 250, 250));
    // The area covers 500 to 750 on both axes. A neighbour has to touch one of its edges exactly
    // and match its extent along that edge, while its depth is free: 10 units wide on the right is
    // enough, but a height of 249 instead of 250 is not.
    const struct {
        const char* name;
        QRect other;
        int side;
    } cases[] = {
        {"above", rect(500, 0, 250, 500), Position::Top},
        {"below", rect(500, 750, 250, 100), Position::Bottom},
        {"left", rect(0, 500, 500, 250), Position::Left},
        {"right", rect(750, 500, 10, 250), Position::Right},
        {"right, one unit shorter", rect(750, 500, 10, 249), Position::None},
        {"corner only", rect(750, 750, 250, 250), Position::None},
        {"gap", rect(751, 500, 10, 250), Position::None},
    };
    for (const auto& c : cases) {
        Area other;
        other.setArea(c.other);
        EXPECT_EQ(self.canMerge(&other), c.side) << c.name;
    }
    // An area is no neighbour of itself, and a null pointer is answered like an area that does not
    // touch.
    EXPECT_EQ(self.canMerge(&self), Position::None);
    EXPECT_EQ(self.canMerge(nullptr), Position::None);
}

TEST(Area, ContainsPointHonoursEachInclusiveEdge)
{
    Area area;
    area.setArea(rect(100, 200, 300, 400));
    // The switches stand for the left, right, top and bottom edge, in that order. The area spans x
    // 100 to 400 and y 200 to 600, and each refused point lies on the one edge whose switch is
    // off.
    EXPECT_TRUE(area.containsPoint(100, 200, true, false, true, false));
    EXPECT_FALSE(area.containsPoint(100, 300, false, true, true, true));
    EXPECT_TRUE(area.containsPoint(400, 600, false, true, false, true));
    EXPECT_FALSE(area.containsPoint(400, 300, true, false, true, true));
    EXPECT_FALSE(area.containsPoint(250, 600, true, true, true, false));
}

// One state child per view kind, kept while other views are shown; views without state make none.
TEST(Area, ViewStateChildrenOnePerViewId)
{
    Area area;
    // Ids 101 and 201 have state and are each set twice, 3 and 0 have none, so the six calls leave
    // two children.
    for (const std::uint32_t id : {101u, 3u, 101u, 0u, 201u, 201u})
        area.setViewId(id);
    ASSERT_TRUE(area.showExplorer());
    ASSERT_TRUE(area.appLogView());
    EXPECT_EQ(area.replicatedChildrenCount(), 2u);
    EXPECT_EQ(area.getReplicatedChild(101), dynamic_cast<netrep::obj::ObjectNode*>(area.showExplorer()));
    EXPECT_EQ(area.createReplicatedChild(101), nullptr) << "a filled slot makes no second state";
    EXPECT_EQ(area.createReplicatedChild(3), nullptr);

    QSignalSpy changed(&area, &Area::showExplorerChanged);
    auto* state = area.getReplicatedChild(101);
    // The child is taken out of the tree before it is destroyed; the two steps together give one
    // change signal, and the getter then answers null.
    ASSERT_TRUE(area.unRegisterReplicatedChild(state));
    area.destroyReplicatedChild(state);
    EXPECT_EQ(area.showExplorer(), nullptr);
    EXPECT_EQ(changed.count(), 1);
}

TEST(Area, TableRoundTripAndRectOmittedByTheMergeOption)
{
    Area source;
    source.setArea(rect(250, 0, 750, 300));
    source.setViewId(AreaViewUid::StageView);
    source.setLeftPanelOpened(true);
    source.setRightPanelInteractive(false);
    Area read;
    ASSERT_TRUE(readBytes(read, finishedBuffer(source)));
    EXPECT_EQ(test::ownPropertiesOf(read), test::ownPropertiesOf(source));

    // The builder is driven by hand here to pass WITHOUT_RECT_OPTION, which leaves the rectangle
    // out of the table. The reader then keeps its own 10 by 10 rectangle and still takes the view
    // id.
    flatbuffers::FlatBufferBuilder builder;
    builder.Finish(flatbuffers::Offset<void>(source.flatbuffersWrite(builder, netrep::ALL_ATTRIBUTES, Area::WITHOUT_RECT_OPTION)),
        Area::IDENTIFIER);
    const Bytes withoutRect(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize());
    EXPECT_FALSE(test::hasField(withoutRect, test::slot(0)));
    Area other;
    other.setArea(rect(0, 0, 10, 10));
    ASSERT_TRUE(readBytes(other, withoutRect));
    EXPECT_EQ(other.area(), rect(0, 0, 10, 10));
    EXPECT_EQ(other.viewId(), source.viewId());
}

TEST(Area, TableWithoutViewIdResetsTheView)
{
    Area area;
    area.setViewId(AreaViewUid::StageView);
    // View id 0 is the default and is not written, yet its absence has a meaning: unlike a missing
    // rectangle, it sets the reader's view back to 0.
    EXPECT_FALSE(test::hasField(finishedBuffer(Area()), test::slot(1)));
    ASSERT_TRUE(readBytes(area, finishedBuffer(Area())));
    EXPECT_EQ(area.viewId(), 0u);
}

// A stored rectangle no page can hold (negative size, edges beyond an int) is not applied.
TEST(Area, OutOfRangeStoredRectangleIsNotApplied)
{
    // The second rectangle would end at 2147484000, above the largest int of 2147483647. The third
    // starts at the smallest int with height 0, so its inclusive bottom edge, y + height - 1,
    // falls one below the range.
    for (const auto& stored : {fbs::AreaRect(0, 0, -5, 10), fbs::AreaRect(2147483000, 0, 1000, 10),
             fbs::AreaRect(0, -2147483647 - 1, 10, 0)}) {
        flatbuffers::FlatBufferBuilder builder;
        fbs::AreaBuilder table(builder);
        table.add_rect(&stored);
        builder.Finish(table.Finish(), Area::IDENTIFIER);
        Area area;
        // The read as a whole still succeeds; just the rectangle is passed over, and the area
        // keeps its default one.
        ASSERT_TRUE(readBytes(area, Bytes(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize())));
        EXPECT_EQ(area.area(), Area().area());
    }
}

// One way to cut the whole page at 0.3. After the split area 1 covers kept and the new area covers
// created; with fromToTo the new area lies below or to the right of the cut, without it above or
// to the left.
struct SplitCase {
    bool horizontal;
    bool fromToTo;
    QRect kept;
    QRect created;
};

TEST(AreaList, SplitEachOrientationAndSide)
{
    const SplitCase cases[] = {
        {true, true, rect(0, 0, 1000, 300), rect(0, 300, 1000, 700)},
        {true, false, rect(0, 300, 1000, 700), rect(0, 0, 1000, 300)},
        {false, true, rect(0, 0, 300, 1000), rect(300, 0, 700, 1000)},
        {false, false, rect(300, 0, 700, 1000), rect(0, 0, 300, 1000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "horizontal " << c.horizontal << " fromToTo " << c.fromToTo);
        Page page;
        common::testing::LogCapture<Logger> log;
        Area* created = page.list.split(1u, c.horizontal, 0.3, 0u, c.fromToTo);
        ASSERT_TRUE(created);
        EXPECT_EQ(created->uid(), 2u);
        EXPECT_EQ(page.area(1).area(), c.kept);
        EXPECT_EQ(created->area(), c.created);
        EXPECT_TRUE(log.contains(c.horizontal ? "Split Area 1 horizontal at 0.3" : "Split Area 1 vertical at 0.3"));
    }
}

TEST(AreaList, SplitNewAreaUid)
{
    // A uid of 0 lets the list choose, which gives 2 beside area 1. 7 is taken as given, 1 is
    // refused because it is in use, and 2147483647 is refused as well.
    const struct {
        std::uint32_t newAreaUid;
        std::uint32_t expected; // 0: refused
    } cases[] = {{0, 2}, {7, 7}, {1, 0}, {2147483647u, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.newAreaUid);
        Page page;
        Area* created = page.list.split(1u, false, 0.5, c.newAreaUid);
        EXPECT_EQ(created ? created->uid() : 0u, c.expected);
        if (!created) {
            EXPECT_EQ(page.area(1).area(), Area().area()) << "a refused split changes nothing";
            EXPECT_EQ(page.list.count(), 1);
        }
    }
    Page empty;
    empty.list.eraseImpl(1);
    common::testing::LogCapture<Logger> log;
    EXPECT_EQ(empty.list.split(1u, true, 0.5), nullptr);
    EXPECT_TRUE(log.contains("Fail to split area 1 because it doesn't exist"));
}

// Merging, then the split that the merge answer names, gives back both rectangles exactly.
TEST(AreaList, MergeThenInverseSplitRestoresTheLayout)
{
    const struct {
        bool horizontal;
        bool fromToTo;
        int answer;
    } cases[] = {{true, true, AreaList::MergedBelow}, {true, false, AreaList::MergedAbove},
        {false, true, AreaList::MergedRight}, {false, false, AreaList::MergedLeft}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        Page page;
        // This first cut runs across the other axis, so area 1 is 600 units wide or high instead
        // of filling the page, and the restored rectangles must get that extent right too.
        page.list.split(1u, !c.horizontal, 0.6);
        ASSERT_TRUE(page.list.split(1u, c.horizontal, 0.35, 5u, c.fromToTo));
        // Copied before the merge, which changes area 1 and removes area 5.
        const QRect from = page.area(1).area();
        const QRect removed = page.area(5).area();
        ASSERT_EQ(page.list.merge(1u, 5u), c.answer);
        EXPECT_EQ(page.list.item(5), nullptr);

        // The merge command's undo: the cut at from's far or near edge, by the answer.
        const bool vertical = c.answer == AreaList::MergedLeft || c.answer == AreaList::MergedRight;
        // For a horizontal cut with fromToTo, area 1 is 0 to 350 and area 5 is 350 to 1000. The
        // answer is MergedBelow, so the cut goes at 0 + 350 with the new area on the far side.
        // Without fromToTo area 1 starts at 350, and its near edge is the cut.
        const bool farEdge = c.answer == AreaList::MergedBelow || c.answer == AreaList::MergedRight;
        const int position = vertical ? from.x() + (farEdge ? from.width() : 0) : from.y() + (farEdge ? from.height() : 0);
        // The position is an int in page units here, not a fraction as in the splits above.
        ASSERT_TRUE(page.list.split(std::uint32_t{1}, !vertical, position, std::uint32_t{5}, farEdge));
        EXPECT_EQ(page.area(1).area(), from);
        EXPECT_EQ(page.area(5).area(), removed);
    }
}

TEST(AreaList, MergeRefusals)
{
    Page page;
    // Area 1 keeps the left half; area 2 gets the upper and area 3 the lower quarter on the right.
    page.list.split(1u, false, 0.5);
    page.list.split(2u, true, 0.5);
    common::testing::LogCapture<Logger> log;
    EXPECT_EQ(page.list.merge(1u, 2u), AreaList::NotMerged) << "area 2 lines only half of area 1's edge";
    EXPECT_EQ(page.list.merge(1u, 9u), AreaList::NotMerged);
    EXPECT_EQ(page.list.merge(1u, 1u), AreaList::NotMerged);
    EXPECT_TRUE(log.contains("Area 1 and 9 are not able to merge"));
    EXPECT_FALSE(page.list.canMerge(1, 2));
    EXPECT_FALSE(page.list.canMerge(1, 1));
    EXPECT_TRUE(page.list.canMerge(2, 3));
    EXPECT_EQ(page.area(1).area(), rect(0, 0, 500, 1000));
}

TEST(AreaList, NeighboursShareAWholeEdge)
{
    Page page;
    page.list.split(1u, false, 0.5);
    EXPECT_EQ(page.list.findRightViewUid(1), 2u);
    EXPECT_EQ(page.list.findLeftViewUid(2), 1u);
    // 0 stands for no neighbour, both at the edge of the page and for an area that does not exist.
    EXPECT_EQ(page.list.findBottomViewUid(1), 0u);
    EXPECT_EQ(page.list.findTopViewUid(9), 0u);
    page.list.split(2u, true, 0.5);
    EXPECT_EQ(page.list.findRightViewUid(1), 0u) << "two areas line the edge";
    EXPECT_EQ(page.list.findBottomViewUid(2), 3u);
    EXPECT_EQ(page.list.findTopViewUid(3), 2u);
}

TEST(AreaList, RectangleChangesOfOneTurnGiveOneLayoutChange)
{
    Page page;
    QSignalSpy layout(&page.list, &AreaList::layoutChanged);
    page.list.split(1u, false, 0.5);
    for (int i = 0; i < 10; ++i)
        page.area(2).setScaledWidth(100 + i);
    // The split and ten width changes are still waiting here; they go out as a single signal once
    // the event loop has had its turn.
    EXPECT_EQ(layout.count(), 0) << "queued, never inside the change";
    test::nextTurn();
    EXPECT_EQ(layout.count(), 1);

    Area* removed = page.list.item(2);
    page.list.eraseImpl(2);
    // The area is used after its erase, so the test relies on eraseImpl not deleting it at once.
    // Neither the erase nor this change adds a layout signal.
    removed->setScaledWidth(7);
    test::nextTurn();
    EXPECT_EQ(layout.count(), 1) << "a removed area no longer reaches the list";
}

} // namespace
} // namespace tesmir
