/*
 * Drives a ShowUserController over a catalogue show and checks what each edit leaves behind: the
 * number of undo steps, their texts, and the model after undo and redo. Most cases follow one
 * pattern, in which the model is prepared directly, off the stack, then edited through `user`, and
 * the result is read from stack() and from the model objects. Refused edits are checked from the
 * other side, by an unchanged step count together with a log line or a `refused` signal. The later
 * cases cover createListItem, with its uid rules, its selection slot and creates nested in one
 * macro.
 */
#include "SlotRows.h"
#include "UserControllerFixture.h"

#include "CatalogueRows.h"

#include "commands/generated/ShowCommands.h"
#include "common/testing/LogCapture.h"
#include "lumivex/CameraType.h"
#include "lumivex/Device.h"
#include "lumivex/net/RecycledFrame.h"
#include "model/layout/ShowExplorerView.h"
#include "model/Logger.h"
#include "model/show/Target.h"
#include "replication/Logger.h"
#include "replication/command/BasePropertyCommand.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace tesmir::test {
namespace {

using LogCapture = common::testing::LogCapture<tesmir::Logger>;
using netrep::obj::Path;
constexpr auto SMALLEST_FREE = BaseShowUserController::SmallestFreeUid;
constexpr auto AFTER_LARGEST = BaseShowUserController::AfterLargestUid;

// The JSON of a new item of the list: named `name` in a list whose items' names are held to a
// rule (a blank one is refused), empty in the others.
QVariant namedIn(const std::string& list, const char* name)
{
    return list == "TargetList" || list == "ModuleList" ? QVariant(QVariantMap{{"name", name}}) : QVariant();
}

// Adds to the shared fixture a look inside a macro step and a page split in two areas, for the
// cases on split handles. The areas are made straight on the model, so setting them up leaves no
// undo step.
class BaseShowUserControllerTest : public ::testing::Test, public UserControllerFixture {
protected:
    // The texts of the children of the undo step at `index`.
    QStringList childTexts(int index) const
    {
        QStringList texts;
        const QUndoCommand* step = stack().command(index);
        for (int i = 0; i < step->childCount(); ++i)
            texts << step->child(i)->text();
        return texts;
    }

    // Page 1 of user 1 in two halves, split at x 500; `dragSplit` moves the split under a drag
    // uid as the area splitter does.
    void splitPageInHalves()
    {
        AreaList* areas = catalogue.show.userList()->item(1)->screenList()->item(1)->pageList()->item(1)->areaList();
        left = areas->item(1);
        // A QRect made from two points includes both, so the left half covers columns 0 to 499 and
        // the right one starts at 500, with neither gap nor overlap.
        left->setArea(QRect(QPoint(0, 0), QPoint(499, 999)));
        areas->insert(2)->setArea(QRect(QPoint(500, 0), QPoint(999, 999)));
        leftPath = catalogue.path("Area");
        rightPath = *Path::pathBetweenObjects(&catalogue.show, areas->item(2));
    }

    // One whole gesture as a handle sends it: begin, a resize of each half, end. `right` is the
    // last column of the left half, so 400 gives 0 to 400 and 401 to 999. Calls with the same
    // `dragUid` stand for successive moves of one drag.
    void dragSplit(std::uint32_t dragUid, int right)
    {
        user.beginDragSplitHandle(dragUid);
        user.dragSplitHandleMacroPartResizeArea(leftPath, QRect(QPoint(0, 0), QPoint(right, 999)));
        user.dragSplitHandleMacroPartResizeArea(rightPath, QRect(QPoint(right + 1, 0), QPoint(999, 999)));
        user.endDragSplitHandle();
    }

    Area* left = nullptr;
    Path leftPath;
    Path rightPath;
};

// A controller bound to no show controller still answers: no stack, nothing to undo, no authority.
// Setting a user uid is accepted and taken back by the reset, and a pushed command vanishes
// without a log line.
TEST(BaseShowUserControllerBinding, NobodyEditsUnbound)
{
    ShowUserController user;
    EXPECT_EQ(user.userUid(), 0);
    EXPECT_EQ(user.stack(), nullptr);
    EXPECT_FALSE(user.canUndo() || user.canRedo() || user.hasAuthority());
    user.setUserUid(3);
    user.resetUserUid();
    EXPECT_EQ(user.userUid(), 0);
    LogCapture log;
    user.push(new command::SetShowName(Path{}, QStringLiteral("lost")));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(BaseShowUserControllerTest, BindsTheStackOfItsUserWheneverItComesOrGoes)
{
    QSignalSpy undoChanges(&user, &ShowUserController::canUndoChanged);
    QSignalSpy redoChanges(&user, &ShowUserController::canRedoChanged);
    EXPECT_EQ(user.stack(), &stack());
    user.setUserUid(3);
    EXPECT_EQ(user.stack(), nullptr);
    // One signal for the rebind alone: nothing has been edited, so there was nothing to undo
    // before or after. Views bound to the property are told to read it again whenever the stack
    // behind it is another.
    EXPECT_EQ(undoChanges.count(), 1);
    EXPECT_EQ(redoChanges.count(), 1);
    catalogue.show.userList()->insert(3);
    EXPECT_EQ(user.stack(), controller.getUserStack(3));
    catalogue.show.userList()->eraseImpl(3);
    EXPECT_EQ(user.stack(), nullptr);

    // `other` follows no show, so the user 3 inserted next gets a stack in `controller` only. The
    // user controller must find nothing until it is handed back to `controller`, and then find
    // that stack without a further change of uid.
    ShowController other;
    user.setController(&other);
    catalogue.show.userList()->insert(3);
    EXPECT_EQ(user.stack(), nullptr);
    user.setController(&controller);
    EXPECT_EQ(user.stack(), controller.getUserStack(3));
}

// A path comes either as a list of uid numbers or as one text with slashes. Text inside a list is
// refused even when it is all digits, and so is uid 0. The empty list is the show itself whereas a
// null value is no path, and a well-formed path to an item that does not exist gives nothing
// either.
TEST_F(BaseShowUserControllerTest, PathsResolveFromTheShowOrNotAtAll)
{
    const std::uint32_t targets = path("TargetList").toList().value(0).toUInt();
    const QString text = QString::number(targets);
    struct Case {
        const char* name;
        QVariant path;
        std::optional<Path> expected;
    };
    const Case cases[] = {
        {"uids", QVariantList{targets, 1}, Path{targets, 1}},
        {"text", text + "/1", Path{targets, 1}},
        {"doubled slash", text + "//1", Path{targets, 1}},
        {"uid 0", QVariantList{targets, 0}, std::nullopt},
        {"digits as names", QVariantList{text, "1"}, std::nullopt},
        {"null", QVariant(), std::nullopt},
        {"the show", QVariantList{}, Path{}},
        {"stale", QVariantList{targets, 99}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(user.getPath(c.path), c.expected);
    }
}

TEST(BaseShowUserControllerJson, OnlyAnObjectWithMembersGivesJson)
{
    // A QVariantMap keeps its keys sorted, so the expected text has `name` before `uid` whatever
    // the order they were given in. For the other values the check is on isNull, which an empty
    // but non-null string would fail.
    EXPECT_EQ(BaseShowUserController::getJson(QVariantMap{{"name", "Alice"}, {"uid", 4}}),
        QStringLiteral(R"({"name":"Alice","uid":4})"));
    for (const QVariant& value : {QVariant(QVariantMap{}), QVariant(QVariantList{1, 2}), QVariant()})
        EXPECT_TRUE(BaseShowUserController::getJson(value).isNull());
}

TEST_F(BaseShowUserControllerTest, PushLogsTheUndoTextOnlyWithDebugOn)
{
    LogCapture log;
    user.setShowName(path("Show"), QStringLiteral("quiet"));
    EXPECT_TRUE(log.lines().empty());
    Logger::CONTROLLER->set_level(spdlog::level::debug);
    user.setShowName(path("Show"), QStringLiteral("loud"));
    // The logger is shared by the whole process: left at debug, it would add lines to the captures
    // of later cases that expect none or exactly one.
    Logger::CONTROLLER->set_level(spdlog::level::info);
    EXPECT_EQ(log.onlyLineWithoutAddress(), "debug Exec Set Show Name loud");
}

TEST_F(BaseShowUserControllerTest, AGestureOnASplitHandleIsOneStepPerDragUid)
{
    splitPageInHalves();
    dragSplit(5, 400);
    ASSERT_EQ(stack().count(), 1);
    // The gesture's step has three children, one more than the two resizes that dragSplit sends.
    EXPECT_EQ(stack().command(0)->childCount(), 3);
    // Ten more gestures under drag uid 5 merge into the step already there: the count stays 1
    // while the left half follows to 410. Drag uid 6 then opens a second step.
    for (int right = 401; right <= 410; ++right)
        dragSplit(5, right);
    EXPECT_EQ(stack().count(), 1);
    EXPECT_EQ(left->area().right(), 410);
    dragSplit(6, 300);
    EXPECT_EQ(stack().count(), 2);

    // A resize outside begin and end is a step of its own with the plain property text, and it
    // stays open to merging with a later one.
    user.dragSplitHandleMacroPartResizeArea(leftPath, QRect(QPoint(0, 0), QPoint(200, 999)));
    ASSERT_EQ(stack().count(), 3);
    EXPECT_EQ(stack().text(2), QStringLiteral("Set Area Size & Position "));
    EXPECT_TRUE(dynamic_cast<const netrep::command::BasePropertyCommand*>(stack().command(2))->mergeable);

    LogCapture log;
    // The second begin comes while the first macro is still open, which is logged as an error. The
    // closing end leaves no gesture pending.
    user.beginDragSplitHandle(7);
    user.beginDragSplitHandle(8);
    EXPECT_EQ(log.onlyLineWithoutAddress(), "error begin macro while old macro is not done yet");
    user.endDragSplitHandle();
}

// A drag that leaves the split where it found it (a handle at its limit pushed further, then
// snapped back) is no step, and the step before it stays the one undo takes back.
TEST_F(BaseShowUserControllerTest, ASplitHandleDragThatMovesNothingIsNoStep)
{
    struct Case {
        const char* name;
        std::uint32_t dragUid;
        std::vector<int> positions;
        int steps;
    };
    // Each round starts from a drag under uid 5 that took the split from 499 to 410, which is the
    // first step. Going to 300 and back to 410 under uid 6 nets nothing, so that step must
    // disappear again; a further move to 450 brings it back as the second.
    const Case cases[] = {
        {"to where it is", 6, {410}, 1},
        {"away and back", 6, {300, 410}, 1},
        {"away, back and away again", 6, {300, 410, 450}, 2},
        {"without a drag uid, away and back", 0, {300, 410}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the right half that the previous round left, so that splitPageInHalves can
        // insert area 2 again. The stack is cleared with it, as its commands belong to the split
        // that is gone.
        catalogue.show.userList()->item(1)->screenList()->item(1)->pageList()->item(1)->areaList()->eraseImpl(2);
        stack().clear();
        splitPageInHalves();
        dragSplit(5, 410);
        ASSERT_EQ(stack().count(), 1);
        for (const int right : c.positions)
            dragSplit(c.dragUid, right);
        EXPECT_EQ(stack().count(), c.steps);
        EXPECT_EQ(left->area().right(), c.positions.back());
        user.undo();
        // With one step left, undo must take back the first drag and return to 499. With two it
        // takes back only the second drag, to 410. A leftover empty step would show here as an
        // undo that moves nothing.
        EXPECT_EQ(left->area().right(), c.steps == 1 ? 499 : 410) << "the first undo takes a move back";
    }
}

TEST_F(BaseShowUserControllerTest, SelectionsAndTheMaskPageAreOneStepEach)
{
    user.cameraVideoViewSelectLumivexDevice(path("CameraVideoView"), 4);
    ASSERT_EQ(stack().count(), 1);
    // Picking a device also resets the selected camera to 0, in the same step, so one undo brings
    // back both.
    EXPECT_EQ(childTexts(0), (QStringList{"Set Selected Device 4", "Set Selected Camera 0"}));
    user.showExplorerViewSelectLumivexCamera(path("ShowExplorerView"), 1, 1);
    EXPECT_EQ(stack().count(), 2);

    user.pushDrawMaskPage(path("UserScreen"), 1, 1);
    ASSERT_EQ(stack().count(), 3);
    EXPECT_EQ(childTexts(2).value(0), QStringLiteral("Set UserScreen View 7"));
    EXPECT_EQ(catalogue.show.userList()->item(1)->screenList()->item(1)->fullScreenView(), 7);
}

// Patching compares each value with the target's own and gathers only those that differ. The first
// call changes both the manual flag and the tracker, the repeat changes neither and makes no step,
// and the third changes the tracker alone, from 7 to 3.
TEST_F(BaseShowUserControllerTest, PatchingATargetIsOneStepOrNone)
{
    auto* target = dynamic_cast<Target*>(catalogue.object("Target"));
    ASSERT_TRUE(target);
    target->setManual(true);
    target->setTrackerUid(0);

    user.patchTarget(path("Target"), false, 7);
    ASSERT_EQ(stack().count(), 1);
    EXPECT_EQ(stack().undoText(), QStringLiteral("Patch Target"));
    EXPECT_FALSE(target->manual());
    EXPECT_EQ(target->trackerUid(), 7u);
    user.patchTarget(path("Target"), false, 7);
    EXPECT_EQ(stack().count(), 1) << "nothing to change: no step";
    user.patchTarget(path("Target"), false, 3);
    ASSERT_EQ(stack().count(), 2);
    EXPECT_EQ(childTexts(1), QStringList{QStringLiteral("Set Target Tracker 3")}) << "only what changes";

    // Two undos walk the tracker from 3 over 7 back to 0; the manual flag returns with the second,
    // since only the first patch had touched it.
    user.undo();
    user.undo();
    EXPECT_TRUE(target->manual());
    EXPECT_EQ(target->trackerUid(), 0u);
}

// A calibration step is one undo step of what it moved: none when it names nothing, moves
// nothing or is given a NaN.
TEST_F(BaseShowUserControllerTest, ACalibrationStepIsOneStepOfWhatItMovedOrNone)
{
    auto* device = dynamic_cast<lumivex::Device*>(catalogue.object("LumivexDevice"));
    ASSERT_TRUE(device);
    lumivex::Camera* camera = device->cameras()->item(1);
    ASSERT_TRUE(camera);
    const QVariant at = path("LumivexDevice");
    const std::array<double, 3> cameraPose = camera->extrinsicPositionInternal();

    // Four edits that must leave no trace: uids 99 and 9 name nothing on this device, one
    // coordinate is a NaN, and the last path leads to a target instead of a device.
    user.setLumivexCalibrationPointPosition(at, 1, 99, 0.5, 0.5);
    user.setLumivexCalibrationPointPosition(at, 9, 1, 0.5, 0.5);
    user.setLumivexDeviceWorldPosition(at, 1, 2, qQNaN(), 0, 0, 90);
    user.setLumivexDeviceWorldPosition(path("Target"), 1, 2, 3, 0, 0, 90);
    EXPECT_EQ(stack().count(), 0);

    user.setLumivexDeviceWorldPosition(at, 1, 2, 3, 0, 0, 90);
    ASSERT_EQ(stack().count(), 1);
    EXPECT_EQ(stack().undoText(), QStringLiteral("Set Device World Position"));
    const QStringList texts = childTexts(0);
    // Moving the device carries its cameras along, so the step holds the camera's new pose beside
    // the device's position. Undo has to restore both, which is why the camera's pose was taken
    // before the edit.
    EXPECT_TRUE(texts.contains("Set Camera World Position ") && texts.contains("Set Device Position "))
        << texts.join(", ").toStdString();
    EXPECT_EQ(device->position(), QVector3D(1, 2, 3));
    EXPECT_NE(camera->extrinsicPositionInternal(), cameraPose);
    user.setLumivexDeviceWorldPosition(at, 1, 2, 3, 0, 0, 90);
    EXPECT_EQ(stack().count(), 1) << "nothing moved: no step";

    user.undo();
    EXPECT_EQ(device->position(), QVector3D());
    EXPECT_EQ(camera->extrinsicPositionInternal(), cameraPose);
    user.redo();
    EXPECT_EQ(device->position(), QVector3D(1, 2, 3));
}

// What a calibration step may change on a device, as comparable lines: the layout, every
// marker and the points of every camera.
QStringList calibrationOf(const lumivex::Device& device)
{
    const lumivex::CalibrationLayout& layout = *device.calibrationLayout();
    const auto text = [](const QVector3D& v) { return QStringLiteral("(%1, %2, %3)").arg(v.x()).arg(v.y()).arg(v.z()); };
    QStringList lines{QStringLiteral("layout %1 %2 %3 x %4")
                          .arg(layout.type())
                          .arg(text(layout.origin()))
                          .arg(layout.width())
                          .arg(layout.depth())};
    for (const auto& row : device.markers()->rows())
        lines << QStringLiteral("marker %1 %2 %3").arg(row.uid).arg(text(row.item->position()), row.item->color().name());
    for (const auto& camera : device.cameras()->rows()) {
        for (const auto& row : camera.item->calibrationPoints()->rows()) {
            lines << QStringLiteral("point %1/%2 of marker %3 at (%4, %5)")
                         .arg(camera.uid)
                         .arg(row.uid)
                         .arg(row.item->markerUid())
                         .arg(row.item->position().x())
                         .arg(row.item->position().y());
        }
    }
    return lines;
}

// Undoing the layout step puts the device back as it was, the markers it made, erased or moved
// included, and redoing it makes them again.
TEST(BaseShowUserControllerLayoutStep, UndoPutsTheMarkersBackAsTheyWereAndRedoMakesThemAgain)
{
    // `setUp` changes the device directly, before the one undoable edit, and `width` is the
    // rectangle's width in that edit, whose depth is 4 throughout. A width of 6 stands for the
    // rectangle kept, 8 for a wider one; the two take different ways, since a kept layout still
    // has its markers put right.
    struct Case {
        const char* name;
        std::function<void(lumivex::Device&)> setUp;
        double width;
    };
    const auto keepOnlyMarker1 = [](lumivex::Device& device) {
        for (std::uint32_t uid = 2; uid <= lumivex::CalibrationLayout::MARKER_COUNT; ++uid)
            device.markers()->eraseImpl(uid);
    };
    // Markers away from the rectangle's places: undo sets the layout back first, and each of its
    // setters rebuilds the markers.
    const auto unknownLayoutElsewhere = [](lumivex::Device& device) {
        device.calibrationLayout()->createLayout();
        device.calibrationLayout()->setType(lumivex::CalibrationLayoutType::Unknown);
        device.markers()->item(1)->setPosition({-1, -2, -3});
        device.markers()->item(2)->setPosition({1, 2, 3});
        // A changed colour too: undo must bring back the whole marker, not only its position.
        device.markers()->item(3)->setColor(QColor(QStringLiteral("#ffffff")));
    };
    const auto markersMovedUnderTheRectangle = [](lumivex::Device& device) {
        device.calibrationLayout()->createLayout();
        device.markers()->item(1)->setPosition({1, 2, 3});
        device.markers()->item(2)->setPosition({4, 5, 6});
    };
    const Case cases[] = {
        {"markers missing, the rectangle kept", keepOnlyMarker1, 6},
        {"markers missing, a wider rectangle", keepOnlyMarker1, 8},
        {"markers an unknown layout left elsewhere, a wider rectangle", unknownLayoutElsewhere, 8},
        {"markers moved under the rectangle, kept", markersMovedUnderTheRectangle, 6},
        {"markers moved under the rectangle, a wider rectangle", markersMovedUnderTheRectangle, 8},
        {"a marker the layout does not hold",
            [](lumivex::Device& device) {
                // Uid 9 is outside the layout, so the edit has to remove this marker and undo has
                // to make it again with its own position and colour. The marker count checked
                // after the edit would show it if it stayed.
                device.markers()->insert(9, [](lumivex::CalibrationMarker* marker) {
                    marker->setPosition({7, 8, 9});
                    marker->setColor(QColor(QStringLiteral("#00bcd4")));
                });
            },
            6},
        {"markers an unknown layout left elsewhere", unknownLayoutElsewhere, 6},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A new fixture for each case, show and stack included, so that markers erased or moved by
        // one case cannot reach the next.
        UserControllerFixture fixture;
        auto* device = dynamic_cast<lumivex::Device*>(fixture.catalogue.object("LumivexDevice"));
        ASSERT_TRUE(device);
        test.setUp(*device);
        const QStringList before = calibrationOf(*device);

        fixture.user.setLumivexDeviceCalibrationLayoutRectangle(fixture.path("LumivexDevice"), 0, 0, 0, test.width, 4);
        ASSERT_EQ(fixture.stack().count(), 1);
        const QStringList after = calibrationOf(*device);
        // Guards the comparisons below: if the edit changed nothing, undo would pass without
        // restoring anything.
        ASSERT_NE(after, before);
        EXPECT_EQ(device->markers()->count(), int(lumivex::CalibrationLayout::MARKER_COUNT));

        fixture.user.undo();
        EXPECT_EQ(calibrationOf(*device), before);
        fixture.user.redo();
        EXPECT_EQ(calibrationOf(*device), after);
        // Undoes a second time because redo makes the markers anew: the step must restore the
        // earlier state from those as well, not only from the ones it first met.
        fixture.user.undo();
        EXPECT_EQ(calibrationOf(*device), before);
    }
}

// A number that the camera or its device keeps as a float is refused when it does not fit one,
// with the reason for the window; the largest float still goes through.
TEST_F(BaseShowUserControllerTest, NumbersTooLargeForTheirFloatAreRefusedWithTheReason)
{
    const QVariant device = path("LumivexDevice");
    const QVariant camera = path("LumivexCamera");
    const double nan = qQNaN();
    struct Case {
        const char* name;
        std::function<void()> edit;
        const char* reason;
    };
    // The largest float is about 3.4028e38, so 1e39 is a fine double that no float can hold. The
    // cases put such a value in different arguments, negative once, and one gives a NaN, which has
    // a reason of its own. The expected text repeats the offending number, so it also shows that
    // the right argument was blamed.
    const Case cases[] = {
        {"layout width", [&] { user.setLumivexDeviceCalibrationLayoutRectangle(device, 0, 0, 0, 1e39, 4); },
            "1e+39 is too large a number"},
        {"layout origin", [&] { user.setLumivexDeviceCalibrationLayoutRectangle(device, 0, -1e39, 0, 6, 4); },
            "-1e+39 is too large a number"},
        {"world position", [&] { user.setLumivexDeviceWorldPosition(device, 1e39, 0, 0, 0, 0, 0); },
            "1e+39 is too large a number"},
        {"world rotation", [&] { user.setLumivexDeviceWorldPosition(device, 0, 0, 0, 0, 0, nan); }, "nan is not a number"},
        {"point", [&] { user.setLumivexCalibrationPointPosition(device, 1, 1, 0.5, 1e300); },
            "1e+300 is too large a number"},
        {"region of interest", [&] { user.setLumivexCameraRoi(camera, 0, 0, 1e39, 1); }, "1e+39 is too large a number"},
        {"static gain bounds", [&] { user.setLumivexCameraStaticAgc(camera, 0.3, 1e39); },
            "1e+39 is too large a number"},
    };
    QSignalSpy refused(&user, &ShowUserController::refused);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // One spy serves all cases; emptied here, it must hold exactly one signal after each edit.
        refused.clear();
        LogCapture log;
        test.edit();
        EXPECT_EQ(stack().count(), 0);
        ASSERT_EQ(refused.count(), 1);
        EXPECT_EQ(refused.at(0).at(0).toString(), QString::fromLatin1(test.reason));
        EXPECT_TRUE(log.contains("does not fit a float"));
    }
    // Just under the limit: 3.4e38 is accepted and arrives as the nearest float, hence the
    // comparison with 3.4e38f.
    user.setLumivexDeviceWorldPosition(device, 3.4e38, 0, 0, 0, 0, 0);
    EXPECT_EQ(stack().count(), 1);
    EXPECT_EQ(dynamic_cast<lumivex::Device*>(catalogue.object("LumivexDevice"))->position().x(), 3.4e38f);
}

// The gain bounds measured on a thermal camera's picture are one undo step; where the picture
// gives none, or the bounds it gives are the camera's already, the reason is told instead.
TEST_F(BaseShowUserControllerTest, CalibratingTheGainOnThePictureIsOneStepOrTheReasonWhyNot)
{
    auto* camera = dynamic_cast<lumivex::Camera*>(catalogue.object("LumivexCamera"));
    ASSERT_TRUE(camera);
    auto frame = std::make_shared<lumivex::net::RecycledFrame>(4);
    // At 8 bits a pixel is one byte and full scale is 255. The darkest pixel, 51, gives 51 / 255 =
    // 0.2 as lower bound and the brightest, 204, gives 204 / 255 = 0.8 as upper. The extremes are
    // neither both at the ends nor in order, so the whole picture has to be searched.
    const std::uint8_t pixels[] = {51, 80, 204, 120};
    std::copy(std::begin(pixels), std::end(pixels), frame->buffer());
    camera->setPixelDepth(8);
    camera->setFrame(frame);
    const float lower = camera->agcLowerBound();
    QSignalSpy refused(&user, &ShowUserController::refused);

    // The camera is not thermal yet, so the same call that works below is refused here, with no
    // step and one reason.
    user.lumivexCameraAutoCalibrateStaticAgc(path("LumivexCamera"));
    EXPECT_EQ(stack().count(), 0);
    ASSERT_EQ(refused.count(), 1);
    EXPECT_EQ(refused.at(0).at(0).toString(), QStringLiteral("Fail to calibrate agc on non thermal camera"));

    camera->setType(lumivex::CameraType::Thermal);
    user.lumivexCameraAutoCalibrateStaticAgc(path("LumivexCamera"));
    ASSERT_EQ(stack().count(), 1);
    EXPECT_EQ(stack().undoText(), QStringLiteral("Auto Calibrate Camera AGC"));
    EXPECT_FLOAT_EQ(camera->agcLowerBound(), 0.2f);
    EXPECT_FLOAT_EQ(camera->agcUpperBound(), 0.8f);
    EXPECT_EQ(refused.count(), 1);

    // The picture has not changed, so the bounds come out as 0.2 and 0.8 again. That is told as a
    // reason instead of being pushed as a step that changes nothing.
    user.lumivexCameraAutoCalibrateStaticAgc(path("LumivexCamera"));
    EXPECT_EQ(stack().count(), 1);
    ASSERT_EQ(refused.count(), 2);
    EXPECT_EQ(refused.at(1).at(0).toString(), QStringLiteral("The AGC bounds already fit this picture"));
    user.undo();
    EXPECT_EQ(camera->agcLowerBound(), lower);
}

TEST_F(BaseShowUserControllerTest, EveryListSlotMakesItsOperation)
{
    for (const command::test::ListRow& list : command::test::LIST_ROWS) {
        if (!list.hasSlots)
            continue;
        SCOPED_TRACE(list.name);
        const std::string name = list.name;
        const QVariant at = path(name);
        // Slot names are the list's name with a small first letter and the operation behind it:
        // TargetList and Append give targetListAppend.
        const QByteArray prefix = QByteArray(list.name).left(1).toLower() + QByteArray(list.name).mid(1);
        const auto call = [&](const char* operation, auto... arguments) {
            // An ASSERT in a lambda leaves only the lambda. After a slot that is not found the
            // case goes on, and the checks below fail as well.
            ASSERT_TRUE(QMetaObject::invokeMethod(&user, prefix + operation, Q_ARG(QVariant, at), arguments...));
        };
        const auto has = [&](std::uint32_t uid) { return catalogue.object(name)->getReplicatedChild(uid) != nullptr; };
        // Emptied for each list, so that the texts collected at the end are those of this list's
        // operations alone.
        stack().clear();
        // The catalogue's list holds uid 1, so the append lands at 2. Item 50 then moves to 60 and
        // trades places with 2, and erasing 60 afterwards removes the item that was appended.
        call("Append", Q_ARG(QVariant, namedIn(name, "Second")));
        EXPECT_TRUE(has(2));
        call("Insert", Q_ARG(uint, 50), Q_ARG(QVariant, namedIn(name, "Fiftieth")));
        EXPECT_TRUE(has(50));
        call("Move", Q_ARG(uint, 50), Q_ARG(uint, 60));
        EXPECT_TRUE(has(60) && !has(50));
        call("Swap", Q_ARG(uint, 60), Q_ARG(uint, 2));
        call("Erase", Q_ARG(uint, 60));
        EXPECT_FALSE(has(60));
        // Clearing the users would take the editing user's stack with them.
        if (name != "UserList") {
            call("Clear");
            EXPECT_EQ(list.count(catalogue.object(name)), 0);
        }
        QStringList texts;
        for (int i = 0; i < stack().count(); ++i)
            texts << stack().text(i);
        const QString element = list.element;
        QStringList expected{"Append " + element, "Insert " + element, "Move " + element, "Swap " + element,
            "Erase " + element};
        if (name != "UserList")
            expected << "Clear " + element;
        EXPECT_EQ(texts, expected);
    }
}

TEST_F(BaseShowUserControllerTest, ListEditsFollowTheListsRules)
{
    const QVariant targets = path("TargetList");
    const auto* list = catalogue.show.targetList();
    // Uid 0 leaves the choice to the list: beside the existing 1, Bob lands at 2.
    user.targetListInsert(targets, 0, QVariantMap{{"name", "Bob"}});
    ASSERT_NE(list->item(2), nullptr);
    EXPECT_EQ(list->item(2)->name(), QStringLiteral("Bob"));

    // The refusal is logged by the replication layer, so this capture is on its logger and not on
    // the one that `LogCapture` stands for in these cases.
    common::testing::LogCapture<netrep::Logger> log;
    const int steps = stack().count();
    user.targetListInsert(targets, 1, QVariantMap{{"name", "Carl"}});
    EXPECT_EQ(stack().count(), steps);
    EXPECT_TRUE(log.contains("AlreadyExists"));

    // For an erase, uid 0 means the whole list: both the catalogue's target and Bob go. The append
    // after it therefore starts again at uid 1.
    user.targetListErase(targets, 0);
    EXPECT_TRUE(list->rows().empty());

    // Members apply in ascending key order, the avatar before the name.
    user.targetListAppend(targets, QVariantMap{{"name", "Zoe"}, {"avatarPath", "zoe.png"}});
    const Target* zoe = list->item(1);
    ASSERT_NE(zoe, nullptr);
    EXPECT_EQ(zoe->name(), QStringLiteral("Zoe"));
    EXPECT_EQ(zoe->avatarPath(), QStringLiteral("zoe.png"));
}

// An item made from a view lands at the uid its list gives, picked by the view's edit in the
// same undo step, under the insert's text; a refused insert makes no step and picks nothing.
TEST_F(BaseShowUserControllerTest, CreatingAnItemIsOneStepAtTheUidItsListGives)
{
    const QVariant targets = path("TargetList");
    auto* list = catalogue.show.targetList();
    // Together with the catalogue's target this gives uids 1 and 3, a gap at 2. Selecting 3
    // beforehand gives undo a selection to return to that differs from both 0 and the new uid.
    list->insert(3);
    auto* explorer = dynamic_cast<ShowExplorerView*>(catalogue.object("ShowExplorerView"));
    ASSERT_TRUE(explorer);
    explorer->setTargetUid(3);
    EXPECT_EQ(user.newItemUid(targets, SMALLEST_FREE), 2u) << "the gap";

    EXPECT_EQ(user.createListItem(targets, SMALLEST_FREE, QVariantMap{{"name", "Bob"}}, "setShowExplorerViewTargetUid",
                  path("ShowExplorerView")),
        2u);
    ASSERT_EQ(stack().count(), 1);
    EXPECT_EQ(stack().undoText(), QStringLiteral("Insert Target"));
    EXPECT_EQ(childTexts(0), (QStringList{"Insert Target", "Set Selected Target 2"}));
    ASSERT_TRUE(list->item(2));
    EXPECT_EQ(list->item(2)->name(), QStringLiteral("Bob"));
    EXPECT_EQ(explorer->targetUid(), 2u);
    user.undo();
    EXPECT_FALSE(list->item(2));
    EXPECT_EQ(explorer->targetUid(), 3u);
    user.redo();
    EXPECT_TRUE(list->item(2));
    EXPECT_EQ(explorer->targetUid(), 2u);

    // With 1, 2 and 3 taken the smallest free uid is 4. An empty slot name skips the selection,
    // leaving the insert as the only child.
    EXPECT_EQ(user.createListItem(targets, SMALLEST_FREE, QVariantMap{{"name", "Dan"}}, QString(), QVariant()), 4u);
    EXPECT_EQ(childTexts(1), QStringList{"Insert Target"}) << "no pick asked";
    LogCapture log;
    EXPECT_EQ(user.createListItem(path("Target"), SMALLEST_FREE, QVariant(), QString(), QVariant()), 0u) << "not a list";
    // A selection slot that does not exist costs a log line, not the item: Eve is created at 5 and
    // her step stays.
    EXPECT_EQ(user.createListItem(targets, SMALLEST_FREE, QVariantMap{{"name", "Eve"}}, "noSuchSlot", QVariant()), 5u);
    EXPECT_TRUE(log.contains("no slot noSuchSlot"));
    catalogue.show.setAdmin(false);
    EXPECT_EQ(user.createListItem(path("ModuleList"), SMALLEST_FREE, QVariant(), "setModuleViewModuleUid", path("ModuleView")), 0u)
        << "modules are created in admin mode only";
    // Bob, Dan and Eve made a step each. The path that is no list and the module refused outside
    // admin mode made none.
    EXPECT_EQ(stack().count(), 3);
}

// Each list the views create in, the camera library's included, holds uids 1 and 3: the
// smallest free uid is 2, the one after the largest 4, whatever the caller names; each create is
// one undo step. A list the views insert nothing into gets nothing.
TEST_F(BaseShowUserControllerTest, EachUidRuleGivesItsUidBesideAGap)
{
    struct Case {
        const char* list;
        const char* insert;
    };
    for (const Case& c : {Case{"TargetList", "targetListInsert"}, Case{"ActionAreaList", "actionAreaListInsert"},
             Case{"ActionGroupList", "actionGroupListInsert"}, Case{"ActionList", "actionListInsert"},
             Case{"ActionScriptList", "actionScriptListInsert"}, Case{"LumivexDeviceList", "lumivexDeviceListInsert"},
             Case{"LumivexCameraList", "lumivexCameraListInsert"}}) {
        SCOPED_TRACE(c.list);
        const QVariant listPath = path(c.list);
        // Fills uid 3 through the list's own insert slot, beside the 1 it already holds, so that
        // both rules have a gap at 2 to tell them apart.
        ASSERT_TRUE(QMetaObject::invokeMethod(
            &user, c.insert, Q_ARG(QVariant, listPath), Q_ARG(uint, 3u), Q_ARG(QVariant, namedIn(c.list, "Third"))));
        const auto* list = dynamic_cast<const netrep::model::BaseList*>(catalogue.object(c.list));
        ASSERT_TRUE(list);
        for (const auto& [rule, uid] : {std::pair{SMALLEST_FREE, 2u}, std::pair{AFTER_LARGEST, 4u}}) {
            // Counts by index() because an undone step stays on the stack for redo: after the undo
            // count() is still one higher, while index() is back at `steps`.
            const int steps = stack().index();
            EXPECT_EQ(user.newItemUid(listPath, rule), uid);
            EXPECT_EQ(user.createListItem(listPath, rule, namedIn(c.list, "New"), QString(), QVariant()), uid);
            EXPECT_EQ(stack().index(), steps + 1);
            // Asks the list through BaseList, which works for any item type: freeUidFrom gives
            // `uid` back only while it is free.
            EXPECT_NE(list->freeUidFrom(uid), uid) << "created";
            user.undo();
            EXPECT_EQ(list->freeUidFrom(uid), uid) << "undone";
        }
    }
    LogCapture log;
    const int steps = stack().index();
    // The path does lead to a list, so this is not the case of a bad path: the list has no insert
    // slot among those the views use, and the warning names its class.
    EXPECT_EQ(user.createListItem(path("LumivexCalibrationMarkerList"), SMALLEST_FREE, QVariant(), QString(), QVariant()), 0u);
    EXPECT_TRUE(log.contains("the views create nothing in lumivex::CalibrationMarkerList"));
    EXPECT_EQ(stack().index(), steps);
}

// A controller whose pick of a new target creates one more: two creates in one macro.
class CreatingTwice : public ShowUserController {
    Q_OBJECT

public:
    // `listPath` and `rule` are set before the outer create, as the selection slot gets only a
    // path and a uid. `second` keeps the uid of the nested create, which the outer one does not
    // return.
    QVariant listPath;
    NewUid rule = SmallestFreeUid;
    uint second = 0;

public slots:
    // Takes the arguments of a selection slot, so createListItem can run it by name. By then the
    // first insert is gathered in the macro that is still open, and the create made here joins it.
    void createOneMore(const QVariant&, uint)
    {
        second = createListItem(listPath, rule, QVariantMap{{"name", "Second"}}, QString(), QVariant());
    }
};

// The second create of one macro sees the first's uid, under either rule: two items, one step.
TEST_F(BaseShowUserControllerTest, TwoCreatesInOneMacroTakeTwoUids)
{
    catalogue.show.targetList()->insert(3);
    CreatingTwice creating;
    creating.setController(&controller);
    creating.setUserUid(1);
    creating.listPath = path("TargetList");
    // The list holds 1 and 3. By smallest free uid the first create takes 2 and the second, with 2
    // gathered and 3 in the list, takes 4. After the largest they take 4 and 5. The undo at the
    // end of a round restores 1 and 3 for the next.
    for (const auto& [rule, first, second] : {std::tuple{SMALLEST_FREE, 2u, 4u}, std::tuple{AFTER_LARGEST, 4u, 5u}}) {
        creating.rule = rule;
        const int steps = stack().index();
        EXPECT_EQ(creating.createListItem(creating.listPath, rule, QVariantMap{{"name", "First"}}, "createOneMore", QVariant()),
            first);
        EXPECT_EQ(creating.second, second);
        EXPECT_EQ(stack().index(), steps + 1);
        EXPECT_TRUE(catalogue.show.targetList()->item(first));
        EXPECT_TRUE(catalogue.show.targetList()->item(second));
        creating.undo();
        // Both new items go with one undo, leaving the two from the start.
        EXPECT_EQ(catalogue.show.targetList()->count(), 2);
    }
}

// A created action group, or action with its group, is picked on every page of every user.
TEST_F(BaseShowUserControllerTest, CreatedGroupsAndActionsArePickedOnEveryPage)
{
    User* other = catalogue.show.userList()->insert(2);
    // A page of another user, under another uid than the near one, shows that the selection
    // reaches beyond the page and the user that made the group.
    UserPage* far = other->screenList()->insert(1)->pageList()->insert(4);
    const UserPage* near = catalogue.show.getUserPage(1, 1, 1);
    ASSERT_TRUE(near);
    const QVariant groups = path("ActionGroupList");
    EXPECT_EQ(user.createListItem(groups, AFTER_LARGEST, QVariant(), "selectActionGroupOnEveryPage", groups), 2u);
    ASSERT_EQ(stack().count(), 1);
    EXPECT_EQ(stack().undoText(), QStringLiteral("Insert ActionGroup"));
    EXPECT_EQ(near->actionGroupUid(), 2u);
    EXPECT_EQ(far->actionGroupUid(), 2u);

    const QVariant group = path("ActionGroup");
    // The new action belongs to group 1, while the pages still show group 2 from the step before.
    // Each page must change its group to 1 along with the action, or it would keep uid 2 for the
    // wrong group.
    EXPECT_EQ(user.createListItem(path("ActionList"), AFTER_LARGEST, QVariant(), "selectActionOnEveryPage", group), 2u);
    ASSERT_EQ(stack().count(), 2);
    for (const UserPage* page : {near, static_cast<const UserPage*>(far)}) {
        EXPECT_EQ(page->actionGroupUid(), 1u);
        EXPECT_EQ(page->actionUid(), 2u);
    }
    // The first undo removes the action and puts the pages back on group 2; the second removes
    // that group and returns the far page to 0, no group selected.
    user.undo();
    EXPECT_EQ(far->actionGroupUid(), 2u) << "the pick is undone with the action";
    user.undo();
    EXPECT_EQ(far->actionGroupUid(), 0u);
    EXPECT_EQ(catalogue.show.actionGroupList()->count(), 1);
}

} // namespace
} // namespace tesmir::test

#include "BaseShowUserControllerTest.moc"
