/*
 * Draws on and clears camera masks through a command stack, then checks the pixels, the number of
 * steps and the memory they take. Strokes are given as fractions of the mask size, with a brush
 * width in pixels, and reach their camera by its path under a plain root object. Strokes of one
 * touch can merge into one step, so the touch id a test passes decides how many steps it should
 * find. The larger fixture repeats this at full size, where the cost of keeping old pixels
 * matters.
 */
#include "FamilyTestObject.h"

#include "commands/LumivexCameraClearMaskCommand.h"
#include "commands/LumivexCameraDrawLineMaskCommand.h"
#include "commands/MaskTiles.h"
#include "commands/ShowCommandStack.h"
#include "lumivex/Camera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace tesmir::command::test {
namespace {

using DrawOp = LumivexCameraDrawLineMaskCommand::DrawOp;

// The sides differ, so a mask with width and height swapped would fail the size check.
constexpr int WIDTH = 64;
constexpr int HEIGHT = 48;

// Cameras at paths {4} and {6} under a root, without masks.
class MaskCommandTest : public ::testing::Test {
protected:
    MaskCommandTest()
    {
        for (lumivex::Camera* each : {&camera, &other}) {
            each->setWidth(WIDTH);
            each->setHeight(HEIGHT);
        }
        root.registerReplicatedChild(4, &camera);
        root.registerReplicatedChild(6, &other);
        stack.setRoot(&root);
    }
    // The cameras are members and are destroyed before root, which is declared first. They are
    // unregistered here while they still exist; otherwise root's own destructor would unregister
    // children that are already gone.
    ~MaskCommandTest() override
    {
        root.unRegisterReplicatedChild(&camera);
        root.unRegisterReplicatedChild(&other);
    }

    // The stroke holds a start point, an end point and the brush width. Without a path it goes to
    // the camera at {4}.
    void draw(const DrawOp& stroke, bool additive, int touchId, const netrep::obj::Path& path = {4})
    {
        stack.push(new LumivexCameraDrawLineMaskCommand(path, stroke, additive, touchId));
    }

    // Looks at the first camera only and counts pixels of gray value exactly 0, so partly darkened
    // ones are left out. A null mask has no rows and gives 0.
    int blackPixels() const
    {
        int black = 0;
        const QImage mask = camera.mask();
        for (int y = 0; y < mask.height(); ++y)
            for (int x = 0; x < mask.width(); ++x)
                black += qGray(mask.pixel(x, y)) == 0;
        return black;
    }

    Sample root;
    lumivex::Camera camera;
    lumivex::Camera other;
    ShowCommandStack stack;
};

// The stroke is not additive, so it leaves no black on the new white mask. It still counts as a
// step, because the mask did not exist before.
TEST_F(MaskCommandTest, AFirstStrokeMakesAWhiteMaskOfTheCameraSize)
{
    draw({0.1f, 0.1f, 0.9f, 0.1f, 3}, false, 1);
    const QImage mask = camera.mask();
    EXPECT_EQ(mask.size(), QSize(WIDTH, HEIGHT));
    EXPECT_EQ(mask.format(), QImage::Format_Grayscale8);
    EXPECT_EQ(blackPixels(), 0);
    EXPECT_EQ(stack.count(), 1);
    EXPECT_EQ(stack.text(0), QStringLiteral("Draw Line Mask"));
}

TEST_F(MaskCommandTest, AnAdditiveStrokePaintsBlackAndACentreDotHasTheBrushWidth)
{
    // Equal start and end points make a dot at the centre, pixel (32, 24).
    draw({0.5f, 0.5f, 0.5f, 0.5f, 5}, true, 1);
    const QImage mask = camera.mask();
    int row = 0;
    for (int x = 0; x < WIDTH; ++x)
        row += qGray(mask.pixel(x, HEIGHT / 2)) == 0;
    EXPECT_EQ(qGray(mask.pixel(WIDTH / 2, HEIGHT / 2)), 0);
    // A brush of 5 may cover 4 to 6 pixels in the row, which leaves room for rounding at the
    // edges. A pixel 4 away from the centre lies beyond the half width of 2.5 and must stay white.
    EXPECT_GE(row, 4);
    EXPECT_LE(row, 6);
    EXPECT_EQ(qGray(mask.pixel(WIDTH / 2 + 4, HEIGHT / 2)), 255);
    EXPECT_EQ(qGray(mask.pixel(WIDTH / 2, HEIGHT / 2 - 4)), 255);
    EXPECT_LE(blackPixels(), 25);
}

TEST_F(MaskCommandTest, StrokesOfOneTouchMergeAndOthersDoNot)
{
    struct Case {
        const char* name;
        bool additive;
        int touchId;
        netrep::obj::Path path;
        int steps;
    };
    // The first stroke is additive, with touch 1 on camera {4}. Each later case changes one of
    // these three, which is enough to prevent a merge.
    const Case cases[] = {
        {"same touch", true, 1, {4}, 1},
        {"another touch", true, 2, {4}, 2},
        {"another mode", false, 1, {4}, 2},
        {"another camera", true, 1, {6}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share the fixture, so the history and both masks are reset; otherwise steps of
        // an earlier case would be counted too.
        stack.clear();
        camera.setMask(QImage());
        other.setMask(QImage());
        draw({0.1f, 0.2f, 0.3f, 0.2f, 2}, true, 1);
        draw({0.3f, 0.2f, 0.6f, 0.7f, 2}, c.additive, c.touchId, c.path);
        EXPECT_EQ(stack.count(), c.steps);
    }
}

TEST_F(MaskCommandTest, UndoRestoresEveryPixelAndRedoRepaintsTheWholeStroke)
{
    draw({0.2f, 0.2f, 0.8f, 0.2f, 4}, true, 1);
    // Forgets the first stroke but keeps its pixels, so the undo below has to return to a painted
    // mask, not to an empty one.
    stack.clear();
    const QImage before = camera.mask();
    // Five strokes of touch 7 move right from x 0 to 0.5 and merge into one step. The redo
    // therefore has to bring back all five, not just the last.
    for (int i = 0; i < 5; ++i)
        draw({0.1f * i, 0.5f, 0.1f * (i + 1), 0.6f, 3}, true, 7);
    const QImage after = camera.mask();
    ASSERT_EQ(stack.count(), 1);
    stack.undo();
    EXPECT_EQ(camera.mask(), before);
    stack.redo();
    EXPECT_EQ(camera.mask(), after);
}

TEST_F(MaskCommandTest, SkippedAndInvisibleStrokesLeaveNoStepOnAnExistingMask)
{
    draw({0.1f, 0.1f, 0.9f, 0.9f, 2}, true, 1);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const DrawOp& stroke : {DrawOp{0.1f, 0.1f, 0.9f, 0.1f, nan}, DrawOp{0.1f, 0.1f, 0.9f, 0.1f, -1}})
        draw(stroke, true, 2);
    // Repeats the first line exactly, black on black, so no pixel changes. It uses a new touch id
    // because with touch 1 it could merge, and the count would be 1 either way.
    draw({0.1f, 0.1f, 0.9f, 0.9f, 2}, true, 3);
    EXPECT_EQ(stack.count(), 1);
}

TEST_F(MaskCommandTest, ClearingEmptiesTheMaskAndUndoBringsItBack)
{
    // There is no mask yet, so clearing changes nothing and adds no step.
    stack.push(new LumivexCameraClearMaskCommand({4}));
    EXPECT_EQ(stack.count(), 0);
    draw({0.1f, 0.1f, 0.9f, 0.9f, 2}, true, 1);
    const QImage painted = camera.mask();
    stack.push(new LumivexCameraClearMaskCommand({4}));
    EXPECT_TRUE(camera.mask().isNull());
    EXPECT_EQ(stack.text(1), QStringLiteral("Clear Mask"));
    stack.undo();
    EXPECT_EQ(camera.mask(), painted);
}

// A full-size mask with something painted on it, and a history that keeps steps by their tiles.
class LargeMaskTest : public MaskCommandTest {
protected:
    static constexpr int LARGE_WIDTH = 1280;
    static constexpr int LARGE_HEIGHT = 1024;
    // A Grayscale8 pixel takes one byte, so this is 1280 * 1024 = 1310720 bytes.
    static constexpr std::size_t FULL_MASK = std::size_t(LARGE_WIDTH) * LARGE_HEIGHT;

    LargeMaskTest()
    {
        camera.setWidth(LARGE_WIDTH);
        camera.setHeight(LARGE_HEIGHT);
        QImage mask(LARGE_WIDTH, LARGE_HEIGHT, QImage::Format_Grayscale8);
        mask.fill(Qt::white);
        // Black rows at 0, 97, 194 and so on to 970 give an undo real content to restore; on a
        // plain white mask, restoring white would be enough to pass.
        for (int y = 0; y < LARGE_HEIGHT; y += 97)
            std::fill_n(mask.scanLine(y), LARGE_WIDTH, 0);
        camera.setMask(mask);
    }
};

TEST_F(LargeMaskTest, AHundredStrokesKeepTheirTilesAndUndoToTheFirstPixel)
{
    const QImage original = camera.mask();
    for (int i = 0; i < 100; ++i) {
        // A stroke starts about 11.5 pixels right of and 8.2 below the one before, less than the
        // brush width of 20. The white strokes at odd i therefore cover part of the black one
        // before them and change pixels, as a stroke must to leave a step. The index as touch id
        // keeps the strokes from merging.
        const float x = 0.05f + 0.009f * float(i);
        draw({x, 0.1f + 0.008f * float(i), x + 0.02f, 0.12f + 0.008f * float(i), 20}, i % 2 == 0, i);
    }
    ASSERT_EQ(stack.count(), 100) << "no step dropped for memory";
    // A step keeps the tiles its stroke met: a few 4 kB tiles, where a copy of the mask is 1.3 MB.
    EXPECT_LT(stack.memoryUse(), 100 * 6 * std::size_t(MaskTiles::SIDE * MaskTiles::SIDE));
    const QImage painted = camera.mask();
    while (stack.canUndo())
        stack.undo();
    EXPECT_EQ(camera.mask(), original);
    while (stack.canRedo())
        stack.redo();
    EXPECT_EQ(camera.mask(), painted);
}

TEST_F(LargeMaskTest, OneLongTouchKeepsAtMostOneMaskAndUndoesAtOnce)
{
    const QImage original = camera.mask();
    // Draws both diagonals at once, 400 strokes of one touch that cross in the middle and overlap
    // heavily with a brush of 150.
    for (int i = 0; i < 200; ++i) {
        const float t = float(i) / 200;
        draw({t, t, t + 0.005f, t + 0.005f, 150}, true, 3);
        draw({1 - t, t, 0.995f - t, t + 0.005f, 150}, true, 3);
    }
    ASSERT_EQ(stack.count(), 1);
    // The limit is one mask plus a tenth, 1441792 bytes, so strokes that meet the same tiles again
    // cannot each keep another copy of them.
    EXPECT_LE(stack.memoryUse(), FULL_MASK + FULL_MASK / 10);
    stack.undo();
    EXPECT_EQ(camera.mask(), original);
}

TEST_F(LargeMaskTest, AStrokeUndoneAfterTheMaskChangedSizeLeavesTheMaskAlone)
{
    draw({0.1f, 0.1f, 0.2f, 0.2f, 10}, true, 1);
    // The mask is replaced outside the history, so the tiles kept by the step no longer fit it.
    // Undo must leave the new mask untouched and drop the step.
    QImage resized(64, 64, QImage::Format_Grayscale8);
    resized.fill(Qt::white);
    camera.setMask(resized);
    stack.undo();
    EXPECT_EQ(camera.mask(), resized);
    EXPECT_EQ(stack.count(), 0) << "the step cannot be undone any more";
}

// Path {5} lies between the two registered cameras and leads to neither, for drawing and for
// clearing.
TEST_F(MaskCommandTest, AMissingCameraLeavesNoStep)
{
    draw({0.1f, 0.1f, 0.9f, 0.9f, 2}, true, 1, {5});
    stack.push(new LumivexCameraClearMaskCommand({5}));
    EXPECT_EQ(stack.count(), 0);
}

TEST_F(MaskCommandTest, ACameraOfNoPictureSizeYetGetsNoMaskNorStep)
{
    // One side of zero is enough: the height is still 48, but no mask can be made.
    other.setWidth(0);
    draw({0.1f, 0.1f, 0.9f, 0.9f, 2}, true, 1, {6});
    EXPECT_TRUE(other.mask().isNull());
    EXPECT_EQ(stack.count(), 0);
}

} // namespace
} // namespace tesmir::command::test
