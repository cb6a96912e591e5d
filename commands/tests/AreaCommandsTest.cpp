/*
 * Runs area commands on a page of 1000 by 1000 units and checks rectangles, uids and stack length
 * after push, undo and redo. The fixture hangs one list under a root and gives that root to the
 * stack; a command names its target by path and uid and is led there from the root. A split is
 * undone by joining the two areas, a merge by splitting at the edge it recorded, so edges must be
 * exact to the unit. The drag tests push several macros in a row and tell from the stack's count
 * whether they merged.
 */
#include "FamilyTestObject.h"

#include "commands/AreaListAreaDragMacro.h"
#include "commands/AreaListMergeArea.h"
#include "commands/AreaListSplitArea.h"
#include "commands/AreaListSplitAreaMergeableWithDrag.h"
#include "commands/generated/AreaCommands.h"
#include "commands/ShowCommandStack.h"
#include "model/layout/AreaList.h"
#include "replication/command/UniqueCommand.h"

#include <gtest/gtest.h>

#include <vector>

namespace tesmir::command::test {
namespace {

using netrep::obj::Path;

// Both corners are inclusive, as QRect takes them from two points: 0 to 499 is 500 units wide, and
// a right neighbour starts at 500.
QRect units(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

const QRect PAGE = units(0, 0, 999, 999);

// A page's area list at path {6} under a root.
class AreaCommandTest : public ::testing::Test {
protected:
    AreaCommandTest()
    {
        // This uid is the one step of listPath, so the two must stay equal.
        root.registerReplicatedChild(6, &areas);
        stack.setRoot(&root);
    }
    // `areas` is declared after `root` and so destroyed before it; it is taken out of the root
    // first.
    ~AreaCommandTest() override { root.unRegisterReplicatedChild(&areas); }

    Area* area(std::uint32_t uid) const { return dynamic_cast<Area*>(areas.getReplicatedChild(uid)); }

    Area* addArea(std::uint32_t uid, const QRect& rect)
    {
        Area* added = areas.insert(uid);
        added->setArea(rect);
        return added;
    }

    // An area showing the module view, with panels other than the defaults, and its view state.
    Area* addDressedArea(std::uint32_t uid, const QRect& rect)
    {
        Area* dressed = addArea(uid, rect);
        dressed->setViewId(103);
        dressed->setLeftPanelOpened(true);
        dressed->setRightPanelInteractive(false);
        return dressed;
    }

    static void expectDressed(const Area* area)
    {
        // A failed assertion leaves this helper only; the test that called it goes on.
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->viewId(), 103u);
        EXPECT_TRUE(area->leftPanelOpened());
        EXPECT_FALSE(area->rightPanelInteractive());
        EXPECT_NE(dynamic_cast<ModuleView*>(area->getReplicatedChild(103)), nullptr);
    }

    static Path areaPath(std::uint32_t uid) { return Path{6, uid}; }

    // One step of a handle drag: the drag uid's unique command (when not 0), then a resize per
    // area, all open for merging.
    static AreaListAreaDragMacro* dragStep(std::uint32_t dragUid, const std::vector<std::pair<std::uint32_t, QRect>>& resizes)
    {
        // The caller pushes the result onto the stack. The commands made below attach to it as
        // their parent, which is why their pointers are not kept.
        auto* macro = new AreaListAreaDragMacro(QStringLiteral("Drag Split Handle to resize Areas"));
        if (dragUid != 0)
            new netrep::command::UniqueCommand(dragUid, macro);
        for (const auto& [uid, rect] : resizes)
            (new SetAreaArea(areaPath(uid), rect, macro))->mergeable = true;
        return macro;
    }

    Sample root;
    AreaList areas;
    const Path listPath{6};
    ShowCommandStack stack;
};

TEST_F(AreaCommandTest, ASplitCopiesTheViewAndUndoJoinsTheAreasAgain)
{
    addDressedArea(1, PAGE);
    auto* split = new AreaListSplitArea(listPath, 1, false, 0.5);
    EXPECT_EQ(split->text(), "Split Area in 2 Areas");
    stack.push(split);
    ASSERT_EQ(stack.count(), 1);
    EXPECT_EQ(split->newAreaUid(), 2u);
    // 0.5 of 1000 units cuts at 500, the first unit of the new area; the old one ends at 499.
    EXPECT_EQ(area(1)->area(), units(0, 0, 499, 999));
    ASSERT_NE(area(2), nullptr);
    EXPECT_EQ(area(2)->area(), units(500, 0, 999, 999));
    expectDressed(area(2));

    stack.undo();
    EXPECT_EQ(areas.count(), 1);
    EXPECT_EQ(area(1)->area(), PAGE);

    // The next redo records the uid the list gives this time.
    addArea(2, units(0, 0, 0, 0));
    stack.redo();
    // Uid 2 is taken by now, so the new half comes back as 3, and the undo below must remove that
    // one.
    EXPECT_EQ(split->newAreaUid(), 3u);
    EXPECT_EQ(area(3)->area(), units(500, 0, 999, 999));
    expectDressed(area(3));
    stack.undo();
    EXPECT_EQ(area(3), nullptr);
    EXPECT_EQ(area(1)->area(), PAGE);
}

TEST_F(AreaCommandTest, ASplitThatCannotBeMadeLeavesNoStep)
{
    addArea(1, units(0, 0, 499, 999));
    // There is no list at path {9}, no area 4, and the cut at 750 lies beyond area 1, which ends
    // at 499.
    const std::vector<AreaListSplitArea*> refused{
        new AreaListSplitArea(Path{9}, 1, false, 0.25),
        new AreaListSplitArea(listPath, 4, false, 0.25),
        new AreaListSplitArea(listPath, 1, false, 0.75),
    };
    for (AreaListSplitArea* split : refused)
        stack.push(split);
    EXPECT_EQ(stack.count(), 0);
    EXPECT_EQ(areas.count(), 1);
}

TEST_F(AreaCommandTest, AMergeAnswersTheSideAndUndoGivesTheAreaBack)
{
    struct Case {
        const char* side;
        QRect kept;
        QRect absorbed;
        // What undo needs to split again: the direction, the first unit past the cut, and whether
        // the absorbed area was the part past it.
        AreaListMergeArea::Resplit resplit;
    };
    const Case cases[] = {
        {"left", units(300, 0, 999, 999), units(0, 0, 299, 999), {false, 300, false}},
        {"right", units(0, 0, 299, 999), units(300, 0, 999, 999), {false, 300, true}},
        {"above", units(0, 250, 999, 999), units(0, 0, 999, 249), {true, 250, false}},
        {"below", units(0, 0, 999, 249), units(0, 250, 999, 999), {true, 250, true}},
    };
    for (const Case& merge : cases) {
        SCOPED_TRACE(merge.side);
        // Setting the root must also empty the stack: the case before leaves its merge there, and
        // the count below has to be 1.
        stack.setRoot(&root);
        areas.clear();
        addArea(1, merge.kept);
        addDressedArea(2, merge.absorbed);
        auto* command = new AreaListMergeArea(listPath, 1, 2);
        EXPECT_EQ(command->text(), "Merge 2 Areas in 1 Area");
        stack.push(command);
        ASSERT_EQ(stack.count(), 1);
        EXPECT_EQ(area(2), nullptr);
        EXPECT_EQ(area(1)->area(), PAGE);
        EXPECT_EQ(command->resplit().horizontal, merge.resplit.horizontal);
        EXPECT_EQ(command->resplit().edge, merge.resplit.edge);
        EXPECT_EQ(command->resplit().farSide, merge.resplit.farSide);

        stack.undo();
        EXPECT_EQ(area(1)->area(), merge.kept);
        ASSERT_NE(area(2), nullptr);
        EXPECT_EQ(area(2)->area(), merge.absorbed);
        expectDressed(area(2));
        stack.redo();
        EXPECT_EQ(area(2), nullptr);
        EXPECT_EQ(area(1)->area(), PAGE);
    }
}

TEST_F(AreaCommandTest, AreasSharingPartOfAnEdgeDoNotMerge)
{
    addArea(1, units(0, 0, 499, 999));
    addArea(2, units(500, 0, 999, 499));
    addArea(3, units(500, 500, 999, 999));
    // Area 1 is 1000 units high and area 2 only 500, so together they make no rectangle. The next
    // two pushes name an unknown area and area 1 itself.
    stack.push(new AreaListMergeArea(listPath, 1, 2));
    stack.push(new AreaListMergeArea(listPath, 1, 9));
    stack.push(new AreaListMergeArea(listPath, 1, 1));
    EXPECT_EQ(stack.count(), 0);
    EXPECT_EQ(areas.count(), 3);
    EXPECT_EQ(area(1)->area(), units(0, 0, 499, 999));
}

// The kept area of 100..170 absorbing 171..999: summed as fractions the edge comes out as
// 0.17099999999999999, which the list would truncate to 170.
TEST_F(AreaCommandTest, UndoingAMergeCutsAtTheExactEdge)
{
    addArea(1, units(100, 0, 170, 999));
    addArea(2, units(171, 0, 999, 999));
    stack.push(new AreaListMergeArea(listPath, 1, 2));
    EXPECT_EQ(area(1)->area(), units(100, 0, 999, 999));
    stack.undo();
    // A cut one unit too low, at 170, would leave the kept area ending at 169.
    EXPECT_EQ(area(1)->area(), units(100, 0, 170, 999));
    EXPECT_EQ(area(2)->area(), units(171, 0, 999, 999));
}

TEST(AreaMergeResplit, TheCutLandsOnTheSharedEdgeForEveryArea)
{
    int wrong = 0;
    for (int left = 0; left < Area::PAGE_UNITS; ++left) {
        for (int right = left; right < Area::PAGE_UNITS; ++right) {
            const QRect kept = units(left, left, right, right);
            // An area absorbed on the left or above ends just before the kept one, so the cut is
            // at the kept area's first unit; otherwise it is one past its last. For 100 to 170
            // that gives 100 and 171. One range serves both axes, as the rectangles are square.
            const int expected[] = {left, right + 1, left, right + 1};
            const int sides[] = {AreaList::MergedLeft, AreaList::MergedRight, AreaList::MergedAbove, AreaList::MergedBelow};
            for (int i = 0; i < 4; ++i) {
                const auto resplit = AreaListMergeArea::resplitFor(kept, sides[i]);
                // No answer counts as wrong too, and is tested first so that it is not
                // dereferenced.
                if (!resplit || Area::toUnits(resplit->position()) != expected[i])
                    ++wrong;
            }
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_FALSE(AreaListMergeArea::resplitFor(PAGE, AreaList::NotMerged));
}

TEST_F(AreaCommandTest, ASplitWithDragTakesInTheDragOfItsHandle)
{
    addDressedArea(1, PAGE);
    auto* split = new AreaListSplitAreaMergeableWithDrag(listPath, 1, false, 0.5);
    split->setDragUid(42);
    stack.push(split);
    const std::uint32_t created = split->newAreaUid();
    ASSERT_EQ(created, 2u);
    for (int step = 1; step <= 10; ++step) {
        // The edge goes from 510 to 600 over the ten steps, so the split must end at position 0.6.
        const int edge = 500 + 10 * step;
        // The order of the two resizes does not matter.
        if (step % 2)
            stack.push(dragStep(42, {{1, units(0, 0, edge - 1, 999)}, {created, units(edge, 0, 999, 999)}}));
        else
            stack.push(dragStep(42, {{created, units(edge, 0, 999, 999)}, {1, units(0, 0, edge - 1, 999)}}));
    }
    EXPECT_EQ(stack.count(), 1);
    EXPECT_EQ(split->position(), 0.6);
    EXPECT_EQ(area(1)->area(), units(0, 0, 599, 999));

    stack.undo();
    EXPECT_EQ(areas.count(), 1);
    EXPECT_EQ(area(1)->area(), PAGE);
    stack.redo();
    EXPECT_EQ(area(1)->area(), units(0, 0, 599, 999));
    // The uid is asked for again, as a redo may create the area under another one.
    EXPECT_EQ(area(split->newAreaUid())->area(), units(600, 0, 999, 999));
    expectDressed(area(split->newAreaUid()));
}

TEST_F(AreaCommandTest, OnlyADragOfTheSameUidOverTheTwoNewAreasJoinsTheSplit)
{
    struct Case {
        const char* what;
        std::uint32_t dragUid;
        bool third;
    };
    // Each case breaks one condition for joining: the same drag uid, a uid other than 0, and just
    // the two areas of the split.
    const Case cases[] = {
        {"another drag", 43, false},
        {"a drag without uid", 0, false},
        {"three areas", 42, true},
    };
    for (const Case& drag : cases) {
        SCOPED_TRACE(drag.what);
        stack.setRoot(&root);
        areas.clear();
        addArea(1, units(0, 0, 999, 499));
        addArea(3, units(0, 500, 999, 999));
        auto* split = new AreaListSplitAreaMergeableWithDrag(listPath, 1, false, 0.5);
        split->setDragUid(42);
        stack.push(split);
        // Read from the split and not assumed to be 2, since uid 3 is already in the list.
        const std::uint32_t created = split->newAreaUid();
        std::vector<std::pair<std::uint32_t, QRect>> resizes{{1, units(0, 0, 599, 499)}, {created, units(600, 0, 999, 499)}};
        if (drag.third)
            resizes.emplace_back(3, units(0, 500, 999, 998));
        stack.push(dragStep(drag.dragUid, resizes));
        EXPECT_EQ(stack.count(), 2);
        EXPECT_EQ(split->position(), 0.5);
        EXPECT_EQ(area(1)->area(), units(0, 0, 599, 499));
    }
}

TEST_F(AreaCommandTest, StepsOfOneDragAfterAPlainSplitAreOneStep)
{
    addArea(1, PAGE);
    stack.push(new AreaListSplitArea(listPath, 1, true, 0.5));
    // The three steps share uid 7 and merge with each other; the plain split keeps no drag uid and
    // does not take them in.
    for (const int edge : {520, 540, 560})
        stack.push(dragStep(7, {{1, units(0, 0, 999, edge - 1)}, {2, units(0, edge, 999, 999)}}));
    EXPECT_EQ(stack.count(), 2);
    // One undo goes from the edge at 560 straight back to 500, past 540 and 520.
    stack.undo();
    EXPECT_EQ(area(1)->area(), units(0, 0, 999, 499));
    EXPECT_EQ(area(2)->area(), units(0, 500, 999, 999));
}

TEST(AreaCommandKeys, TheDragAnswersWithTheSplitsId)
{
    EXPECT_EQ(AreaListSplitArea().key(), 0xFFDEACFBu);
    EXPECT_EQ(AreaListSplitAreaMergeableWithDrag().key(), 0xFFDEACFBu);
    EXPECT_EQ(AreaListMergeArea().key(), 0xFFEC3286u);
    const AreaListAreaDragMacro drag(QStringLiteral("drag"));
    EXPECT_EQ(drag.key(), 0xF1B1ED6Eu);
    // The macro has a key of its own but gives the split's id, and the split with drag shares the
    // plain split's key.
    EXPECT_EQ(drag.id(), AreaListSplitArea().id());
    EXPECT_EQ(SetAreaArea::KEY, 0x2413D90Bu);
    // A rectangle has no text form in QVariant, so the label and its trailing blank are what
    // remains.
    EXPECT_EQ(SetAreaArea(Path{}, QRect()).text(), "Set Area Size & Position ");
}

} // namespace
} // namespace tesmir::command::test
