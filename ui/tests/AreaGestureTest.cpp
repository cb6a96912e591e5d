/*
 * Replays scripted pointer input against an AreaGesture and checks the state after every step, the
 * split and merge requests it makes and the layout left at the end. Page wires the gesture to an
 * AreaList and an AreaSplitterList, and its apply() turns an Input into the calls a view would
 * make. A request changes the list inside the signal, while the splitters and some steps of the
 * gesture wait for posted events, so a script also says where an event-loop turn ends. Two further
 * tests cover the clamped pointer and a splitter uid that matches nothing.
 */
#include "ui/AreaGesture.h"

#include "common/testing/LogCapture.h"
#include "model/Logger.h"
#include "model/layout/AreaList.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace tesmir {
namespace {

using State = AreaGesture::State;
using Rect = std::array<int, 4>; // x, y, width, height in thousandths of the page
using Layout = std::vector<std::pair<uint, Rect>>;

// What the view tells the gesture: a press or release of a splitter (found by a point of its line,
// in thousandths of the page), of an area's split or merge button, the drag starting at a point,
// the pointer moving, the drag ending, the pointer entering or leaving an area while a merge is
// chosen, Escape, and the area list reporting a new layout.
struct Input {
    enum Kind { PressSplitter, PressSplit, ReleaseSplit, PressMerge, Start, Move, End, Enter, Leave, Escape, Relayout };
    Kind kind;
    // For the kinds that name an area, x holds its uid, which a double represents exactly for any
    // 32-bit value. PressSplitter takes thousandths of the page, Start and Move take pixels.
    double x = 0;
    double y = 0;
};

Input pressSplitterAt(int x, int y) { return {Input::PressSplitter, double(x), double(y)}; }
Input pressSplit(uint area) { return {Input::PressSplit, double(area)}; }
Input releaseSplit(uint area) { return {Input::ReleaseSplit, double(area)}; }
Input pressMerge(uint area) { return {Input::PressMerge, double(area)}; }
Input start(double x, double y) { return {Input::Start, x, y}; }
Input moveTo(double x, double y) { return {Input::Move, x, y}; }
Input end() { return {Input::End}; }
Input enter(uint area) { return {Input::Enter, double(area)}; }
Input leave(uint area) { return {Input::Leave, double(area)}; }
Input escape() { return {Input::Escape}; }
Input relayout() { return {Input::Relayout}; }

// One input, the state it leads to, and whether the event loop's turn ends after it (deferred
// steps run) before the next input.
struct Step {
    Input input;
    State state;
    // False keeps the following input in the same turn, so posted work is still waiting when it
    // arrives. The state is compared either way, which lets a row show a state that lags behind
    // its input.
    bool endTurn = true;
};

// A page of 1000 × 800 pixels whose areas and splitters answer the gesture the way the show does.
// The split and merge requests are carried out on the list at once, as the store does.
class Page {
public:
    // With these sizes a horizontal pixel is one thousandth of the page but a vertical one is 1.25
    // thousandths: x = 612 lies at 0.612, y = 340 at 340 / 800 = 0.425.
    static constexpr double WIDTH = 1000;
    static constexpr double HEIGHT = 800;

    explicit Page(const Layout& areas)
    {
        splitters.setMinWidth(0.1);
        splitters.setMinHeight(0.1);
        // A boundary let go at 0.612 lands on 0.6; one let go at 410 / 800 = 0.5125 lands on 0.5.
        splitters.setSnapHorizontalInterval(0.05);
        splitters.setSnapVerticalInterval(0.1);
        gesture.setViewSize({WIDTH, HEIGHT});
        // Both minimum widths are 0.1, so a cut at 0.513 in an area that starts at 0.5 is
        // requested at 0.5 + 0.1 = 0.6. The minimum heights differ: 0.2 for a split, 0.1 for a
        // splitter.
        gesture.setMinSplitWidth(0.1);
        gesture.setMinSplitHeight(0.2);
        QObject::connect(&gesture, &AreaGesture::splitRequested, [this](uint area, bool across, double at, uint drag) {
            // The drag is opened before the request goes out, so the cut and the resize that
            // follows it can share one drag uid.
            EXPECT_TRUE(splitters.pendingDrag()) << "the split opens the drag it belongs to";
            EXPECT_EQ(drag, splitters.dragUid());
            // Three decimals hide differences in the last bits; 430 / 800 = 0.5375 is written as
            // 0.537.
            requests.push_back(fmt::format("split {} {} at {:.3f}", area, across ? "across" : "along", at));
            list.split(area, across, at);
        });
        QObject::connect(&gesture, &AreaGesture::mergeRequested, [this](uint from, uint to) {
            // The first argument is the area that stays, the second the one it takes in, so the
            // text names them in reverse: from 1, to 2 reads "merge 2 into 1", and area 1 then
            // covers both.
            requests.push_back(fmt::format("merge {} into {}", to, from));
            list.merge(from, to);
        });
        for (const auto& [uid, r] : areas)
            list.insert(uid)->setArea(QRect(r[0], r[1], r[2], r[3]));
        splitters.setAreas(&list);
        gesture.setAreas(&list);
        gesture.setSplitters(&splitters);
        // Drains what the setup has posted, so the first input of a script meets settled
        // splitters.
        endTurns();
    }

    // Runs what waits for the end of the turn, and what that asks for in turn.
    static void endTurns()
    {
        // Sends posted events only: it neither waits nor runs timers, so a step that depended on
        // elapsed time would not show here.
        for (int turn = 0; turn < 8; ++turn)
            QCoreApplication::sendPostedEvents();
    }

    void apply(const Input& in)
    {
        // Meaningful for the kinds that carry an area; for the others x is a coordinate and this
        // value goes unused.
        const uint uid = static_cast<uint>(in.x);
        if (in.kind == Input::PressSplitter) {
            // The splitter list is asked directly, even while it still reflects an earlier layout,
            // so a script can press a line that a merge has just removed. A point without a
            // splitter fails the test and presses uid 0 instead of following a null pointer.
            AreaSplitter* splitter = splitters.getSplitterAt(int(in.x), int(in.y));
            EXPECT_TRUE(splitter) << "no splitter at " << in.x << ", " << in.y;
            return gesture.pressSplitter(splitter ? splitter->uid() : 0);
        }
        switch (in.kind) {
        // Handled above; the label keeps the switch complete over the enum.
        case Input::PressSplitter:
            break;
        case Input::PressSplit:
            return gesture.pressSplitButton(uid);
        case Input::ReleaseSplit:
            return gesture.releaseSplitButton(uid);
        case Input::PressMerge:
            return gesture.pressMergeButton(uid);
        case Input::Start:
            // The pointer goes in before the drag becomes active, so the starting point is known
            // when the state changes. The distance a split waits for counts from here.
            gesture.setPointer({in.x, in.y});
            gesture.setActive(true);
            break;
        case Input::Move:
            gesture.setPointer({in.x, in.y});
            break;
        case Input::End:
            // The cast discards whatever the setter returns, so that this void function can return
            // the expression.
            return void(gesture.setActive(false));
        case Input::Enter:
            return gesture.enterMergeTarget(uid);
        case Input::Leave:
            return gesture.leaveMergeTarget(uid);
        case Input::Escape:
            return gesture.cancel();
        case Input::Relayout:
            // Announces a new layout while the areas keep their places, so what a row observes
            // comes from the signal itself.
            emit list.layoutChanged();
            break;
        }
    }

    Layout rects() const
    {
        Layout out;
        // Rounded rather than truncated, since a fraction such as 0.3 has no exact binary form and
        // a product may fall just under the whole number.
        const auto units = [](double v) { return int(std::lround(v * 1000)); };
        for (const auto& row : list.rows()) {
            const Area* a = row.item;
            out.push_back({row.uid, {units(a->x()), units(a->y()), units(a->width()), units(a->height())}});
        }
        // Pairs compare by uid first, so expected layouts are written in uid order whatever the
        // order of the rows.
        std::sort(out.begin(), out.end());
        return out;
    }

    // Declared before the two objects that are given its address, so it is destroyed after them.
    AreaList list;
    AreaSplitterList splitters;
    AreaGesture gesture;
    std::vector<std::string> requests;
};

struct Case {
    const char* name;
    Layout before;
    std::vector<Step> steps;
    // In the order they were made; an empty list states that the gesture asked for nothing.
    std::vector<std::string> requests;
    Layout after;
};

const Layout FULL{{1, {0, 0, 1000, 1000}}};
// Heights are thousandths too, so pressSplitterAt(500, 500) is the middle of the vertical line
// here, although that point is y = 400 in pixels.
const Layout HALVES{{1, {0, 0, 500, 1000}}, {2, {500, 0, 500, 1000}}};
const Layout THIRDS{{1, {0, 0, 300, 1000}}, {2, {300, 0, 300, 1000}}, {3, {600, 0, 400, 1000}}};

using S = State;

// In the first row a start at x = 500 still waits at 524 and splits at 530; the boundary opens at
// 0.530, follows to 0.612 and snaps to 0.6. In the narrow-area row 35 pixels to the right do
// nothing, then 30 down cut across. Rows with false steps rely on deferral: a button released in
// the same turn still starts its drag, and right after a cut the state still reads WaitForSplit.
// In the last row the nearest grid line to 513 is 500, which would leave area 2 empty, so the snap
// goes to 600.
const Case CASES[] = {
    {"a split to the right waits for the threshold, then the new boundary follows the pointer and snaps", FULL,
        {{pressSplit(1), S::Idle}, {start(500, 400), S::WaitForSplit}, {moveTo(524, 400), S::WaitForSplit},
            {moveTo(530, 400), S::ResizeSplitView}, {moveTo(612, 400), S::ResizeSplitView}, {end(), S::Idle}},
        {"split 1 along at 0.530"}, {{1, {0, 0, 600, 1000}}, {2, {600, 0, 400, 1000}}}},
    {"a split downwards cuts across at the pointer", FULL,
        {{pressSplit(1), S::Idle}, {start(500, 300), S::WaitForSplit}, {moveTo(500, 340), S::ResizeSplitView},
            {moveTo(500, 410), S::ResizeSplitView}, {end(), S::Idle}},
        {"split 1 across at 0.425"}, {{1, {0, 0, 1000, 500}}, {2, {0, 500, 1000, 500}}}},
    {"an area too narrow to cut along is cut only across", {{1, {0, 0, 950, 1000}}, {2, {950, 0, 50, 1000}}},
        {{pressSplit(2), S::Idle}, {start(975, 400), S::WaitForSplit}, {moveTo(1010, 400), S::WaitForSplit},
            {moveTo(1010, 430), S::ResizeSplitView}, {end(), S::Idle}},
        {"split 2 across at 0.537"}, {{1, {0, 0, 950, 1000}}, {2, {950, 0, 50, 500}}, {3, {950, 500, 50, 500}}}},
    {"a drag up and left, or not past the threshold, splits nothing", FULL,
        {{pressSplit(1), S::Idle}, {start(500, 400), S::WaitForSplit}, {moveTo(300, 200), S::WaitForSplit},
            {moveTo(524, 424), S::WaitForSplit}, {end(), S::Idle}},
        {}, FULL},
    {"a held splitter stops at its minimum, comes back and snaps on release", HALVES,
        {{pressSplitterAt(500, 500), S::Idle}, {start(500, 400), S::ResizeSplitView},
            {moveTo(20, 400), S::ResizeSplitView}, {moveTo(312, 400), S::ResizeSplitView}, {end(), S::Idle}},
        {}, {{1, {0, 0, 300, 1000}}, {2, {300, 0, 700, 1000}}}},
    {"Escape ends a resize where it is, snapped, and the rest of the drag moves nothing", HALVES,
        {{pressSplitterAt(500, 500), S::Idle}, {start(500, 400), S::ResizeSplitView},
            {moveTo(620, 400), S::ResizeSplitView}, {escape(), S::Idle}, {moveTo(800, 400), S::Idle},
            {end(), S::Idle}},
        {}, {{1, {0, 0, 600, 1000}}, {2, {600, 0, 400, 1000}}}},
    {"Escape before the threshold leaves nothing to split", FULL,
        {{pressSplit(1), S::Idle}, {start(500, 400), S::WaitForSplit}, {escape(), S::Idle},
            {moveTo(700, 400), S::Idle}, {end(), S::Idle}},
        {}, FULL},
    {"a merge keeps the pressed area whatever the pointer crossed", THIRDS,
        {{pressMerge(1), S::Idle}, {start(150, 400), S::WaitForMerge}, {enter(2), S::WaitForMerge},
            {leave(2), S::WaitForMerge}, {enter(3), S::WaitForMerge}, {leave(3), S::WaitForMerge},
            {enter(2), S::WaitForMerge}, {end(), S::Idle}},
        {"merge 2 into 1"}, {{1, {0, 0, 600, 1000}}, {3, {600, 0, 400, 1000}}}},
    {"a merge released over its own area or after leaving the target requests nothing", HALVES,
        {{pressMerge(1), S::Idle}, {start(250, 400), S::WaitForMerge}, {enter(1), S::WaitForMerge},
            {enter(2), S::WaitForMerge}, {leave(2), S::WaitForMerge}, {end(), S::Idle}},
        {}, HALVES},
    {"a new layout ends the choice of a merge", HALVES,
        {{pressMerge(1), S::Idle}, {start(250, 400), S::WaitForMerge}, {enter(2), S::WaitForMerge},
            {relayout(), S::Idle}, {end(), S::Idle}},
        {}, HALVES},
    {"a button released before the drag starts leaves nothing to start", FULL,
        {{pressSplit(1), S::Idle}, {releaseSplit(1), S::Idle}, {start(500, 400), S::Idle},
            {moveTo(600, 400), S::Idle}, {end(), S::Idle}},
        {}, FULL},
    {"a button released as the drag takes the pointer over still starts its gesture", FULL,
        {{pressSplit(1), S::Idle}, {releaseSplit(1), S::Idle, false}, {start(500, 400), S::WaitForSplit},
            {moveTo(600, 400), S::ResizeSplitView}, {end(), S::Idle}},
        {"split 1 along at 0.600"}, {{1, {0, 0, 600, 1000}}, {2, {600, 0, 400, 1000}}}},
    {"a drag that pressed no button or splitter does nothing", HALVES,
        {{start(500, 400), S::Idle}, {moveTo(700, 400), S::Idle}, {end(), S::Idle}}, {}, HALVES},
    // Events queued behind a busy thread: the splitter pressed is one of the layout before the merge.
    {"a splitter of the layout before a merge in the same turn moves nothing", HALVES,
        {{pressMerge(1), S::Idle}, {start(250, 400), S::WaitForMerge}, {enter(2), S::WaitForMerge},
            {end(), S::Idle, false}, {pressSplitterAt(500, 500), S::Idle, false}, {start(500, 400), S::Idle, false},
            {moveTo(600, 400), S::Idle, false}, {end(), S::Idle}},
        {"merge 2 into 1"}, FULL},
    {"a split started and ended in one turn keeps both parts at their minimum", HALVES,
        {{pressSplit(2), S::Idle}, {start(480, 400), S::WaitForSplit}, {moveTo(513, 400), S::WaitForSplit, false},
            {end(), S::Idle}},
        {"split 2 along at 0.600"}, {{1, {0, 0, 500, 1000}}, {2, {500, 0, 100, 1000}}, {3, {600, 0, 400, 1000}}}},
    {"a snap never leaves an area narrower than its minimum",
        {{1, {0, 0, 500, 1000}}, {2, {500, 0, 13, 1000}}, {3, {513, 0, 487, 1000}}},
        {{pressSplitterAt(513, 500), S::Idle}, {start(513, 400), S::ResizeSplitView}, {escape(), S::Idle},
            {end(), S::Idle}},
        {}, {{1, {0, 0, 500, 1000}}, {2, {500, 0, 100, 1000}}, {3, {600, 0, 400, 1000}}}},
};

TEST(AreaGestureTest, EachGestureFollowsItsStatesAndEndsInItsRequests)
{
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.name);
        // A new page per row, so no state, splitter or recorded request carries over.
        Page page(c.before);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            page.apply(step.input);
            if (step.endTurn)
                Page::endTurns();
            // Compared after the optional turn, so a row that ends the turn sees the state its
            // deferred steps lead to.
            EXPECT_EQ(page.gesture.state(), step.state) << "after step " << i + 1;
        }
        EXPECT_EQ(page.requests, c.requests);
        EXPECT_EQ(page.rects(), c.after);
        // Holds for rows ended by Escape as well; a drag left open would make the next dragStart()
        // an error.
        EXPECT_FALSE(page.splitters.pendingDrag()) << "every drag is closed";
        EXPECT_EQ(page.gesture.splitter(), nullptr);
        EXPECT_EQ(page.gesture.areaToMerge(), nullptr);
    }
}

// While a splitter is held the pointer stays in its span and drag range, and a smaller move counts.
TEST(AreaGestureTest, AHeldSplitterClampsThePointerAndTakesASmallerMove)
{
    Page page(HALVES);
    AreaGesture& gesture = page.gesture;
    // Distinct from the distance a split waits for, which the rows above place above 24 and at
    // most at 30 pixels.
    EXPECT_EQ(gesture.dragThreshold(), 4);
    page.apply(pressSplitterAt(500, 500));
    EXPECT_EQ(gesture.dragThreshold(), 2) << "pressed, before the drag";
    page.apply(start(500, 400));
    ASSERT_EQ(gesture.state(), State::ResizeSplitView);
    ASSERT_TRUE(gesture.splitter());
    page.apply(moveTo(20, 900));
    // x stops at the minimum width, 0.1 of 1000 pixels, and y at the end of the splitter's span,
    // 1.0 of 800.
    EXPECT_EQ(gesture.pressedPoint(), QPointF(100, 800));
    page.apply(moveTo(950, -5));
    // The opposite limits: 1000 - 100 = 900, and the span begins at 0.
    EXPECT_EQ(gesture.pressedPoint(), QPointF(900, 0));
    page.apply(end());
    // No new pointer was set since the last move, so the raw position was kept and the clamp
    // applies to what is read while the splitter is held.
    EXPECT_EQ(gesture.pressedPoint(), QPointF(950, -5)) << "let go, the pointer is free";
    EXPECT_EQ(gesture.dragThreshold(), 4);
}

TEST(AreaGestureTest, APressedSplitterThatIsGoneStartsNothing)
{
    Page page(HALVES);
    common::testing::LogCapture<Logger> log;
    // Calls the gesture directly, as apply() presses a splitter by looking it up at a point and
    // could not pass a uid that matches none.
    page.gesture.pressSplitter(12345);
    page.apply(start(500, 400));
    EXPECT_EQ(page.gesture.state(), State::Idle);
    EXPECT_FALSE(page.splitters.pendingDrag());
    EXPECT_TRUE(log.contains("Start dragging splitter 12345, but it doesn't exist.")) << log.text();
}

} // namespace
} // namespace tesmir
