#include "FamilyTestObject.h"

#include "commands/LumivexCameraClearMaskCommand.h"
#include "commands/LumivexCameraDrawLineMaskCommand.h"
#include "commands/ShowCommandStack.h"
#include "lumivex/Camera.h"

#include <gtest/gtest.h>

#include <limits>

namespace tesmir::command::test {
namespace {

using DrawOp = LumivexCameraDrawLineMaskCommand::DrawOp;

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
    ~MaskCommandTest() override
    {
        root.unRegisterReplicatedChild(&camera);
        root.unRegisterReplicatedChild(&other);
    }

    void draw(const DrawOp& stroke, bool additive, int touchId, const netrep::obj::Path& path = {4})
    {
        stack.push(new LumivexCameraDrawLineMaskCommand(path, stroke, additive, touchId));
    }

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
    draw({0.5f, 0.5f, 0.5f, 0.5f, 5}, true, 1);
    const QImage mask = camera.mask();
    int row = 0;
    for (int x = 0; x < WIDTH; ++x)
        row += qGray(mask.pixel(x, HEIGHT / 2)) == 0;
    EXPECT_EQ(qGray(mask.pixel(WIDTH / 2, HEIGHT / 2)), 0);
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
    const Case cases[] = {
        {"same touch", true, 1, {4}, 1},
        {"another touch", true, 2, {4}, 2},
        {"another mode", false, 1, {4}, 2},
        {"another camera", true, 1, {6}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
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
    stack.clear();
    const QImage before = camera.mask();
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
    draw({0.1f, 0.1f, 0.9f, 0.9f, 2}, true, 3);
    EXPECT_EQ(stack.count(), 1);
}

TEST_F(MaskCommandTest, ClearingEmptiesTheMaskAndUndoBringsItBack)
{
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

TEST_F(MaskCommandTest, AMissingCameraLeavesNoStep)
{
    draw({0.1f, 0.1f, 0.9f, 0.9f, 2}, true, 1, {5});
    stack.push(new LumivexCameraClearMaskCommand({5}));
    EXPECT_EQ(stack.count(), 0);
}

} // namespace
} // namespace tesmir::command::test
