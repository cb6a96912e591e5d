/*
 * Puts the view-state classes through writing to FlatBuffers buffers and reading back. The checks
 * mostly write one object with finishedBuffer, load the bytes into another with readBytes, and
 * compare either a second write or single getters. A selector ties a sample to the factory that
 * makes an object of the same class, so the loops need no class names. Cases that hang on
 * particular fields build their objects or tables by hand.
 */
#include "model/testing/ViewStates.h"
#include "model/testing/BufferCorruption.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tesmir {
namespace {

using test::Bytes;
using test::finishedBuffer;
using test::readBytes;

// Every class with every group written and read into a fresh object writes the same buffer
// again, the uid maps and the explorer's Vorn folds included.
TEST(ViewState, EveryClassRoundTripsWhole)
{
    for (const auto& [selector, sample] : testing::viewStateSamples()) {
        SCOPED_TRACE(sample->metaObject()->className());
        const Bytes written = finishedBuffer(*sample);
        const auto fresh = testing::makeViewState(selector);
        ASSERT_NE(finishedBuffer(*fresh), written) << "the sample is away from the defaults";
        ASSERT_TRUE(readBytes(*fresh, written));
        EXPECT_EQ(finishedBuffer(*fresh), written);
        // A class without one of these properties returns an invalid QVariant on both sides, so
        // the same three names can be tried on every class.
        for (const QByteArray& name : {QByteArray("cameraUid"), QByteArray("actionUid"), QByteArray("vornMatcherExpanded")})
            EXPECT_EQ(fresh->property(name), sample->property(name)) << name.constData();
    }
}

// An empty root leaves every default; a present table with its flags left out reads them as
// false (the log view's as their own defaults, and its filter is kept).
TEST(ViewState, AbsentTablesKeepDefaultsAndAbsentFlagsReadAsStoredDefaults)
{
    for (std::uint8_t selector = 0; selector < testing::VIEW_STATE_CLASSES; ++selector) {
        const auto fresh = testing::makeViewState(selector);
        SCOPED_TRACE(fresh->metaObject()->className());
        const Bytes defaults = finishedBuffer(*fresh);
        const Bytes empty = finishedBuffer(*fresh, 0);
        // Indexing by selector relies on the samples being listed in selector order.
        const auto sample = std::move(testing::viewStateSamples()[selector].second);
        ASSERT_TRUE(readBytes(*fresh, empty));
        EXPECT_EQ(finishedBuffer(*fresh), defaults);
        // The fresh object alone would not notice a reader that resets to defaults, so an object
        // with other values reads an empty root too.
        ASSERT_TRUE(readBytes(*sample, finishedBuffer(*testing::makeViewState(selector), 0)));
        EXPECT_NE(finishedBuffer(*sample), defaults) << "an absent table resets nothing";
    }
    ActionEditorView editor;
    flatbuffers::FlatBufferBuilder builder;
    // The inner table is an argument and so is finished before the outer one starts, as
    // FlatBuffers requires; it holds no fields at all.
    builder.Finish(fbs::CreateActionEditorView(builder, fbs::CreateActionEditorViewDisplayState(builder)),
        ActionEditorView::IDENTIFIER);
    ASSERT_TRUE(readBytes(editor, Bytes(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize())));
    EXPECT_FALSE(editor.displayTextEditor());
    EXPECT_TRUE(editor.useGlobalActionScriptUid()) << "the script group was absent";

    AppLogView log;
    log.setCategoryFilter(QStringLiteral("kept"));
    // Set to false first, so that the true expected below can only come from reading the buffer.
    log.setTimestampEnabled(false);
    // A finished builder has to be cleared before it can build another buffer.
    builder.Clear();
    builder.Finish(fbs::CreateAppLogView(builder, fbs::CreateAppLogViewSettings(builder)), AppLogView::IDENTIFIER);
    ASSERT_TRUE(readBytes(log, Bytes(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize())));
    EXPECT_TRUE(log.timestampEnabled());
    EXPECT_EQ(log.categoryFilter(), QStringLiteral("kept"));
}

// Stored shows give two classes one identifier; each reads the other's buffer field by field.
TEST(ViewState, ASharedIdentifierReadsTheOtherClassFieldByField)
{
    ModuleView modules;
    modules.setUseGlobalModuleUid(false);
    modules.setModuleUid(4);
    ActionAreaView areas;
    ASSERT_TRUE(readBytes(areas, finishedBuffer(modules)));
    // FlatBuffers finds a field by its slot in the table, not by its name, so the module's flag
    // and uid 4 arrive as the area's.
    EXPECT_FALSE(areas.useGlobalActionAreaUid());
    EXPECT_EQ(areas.actionAreaUid(), 4u);

    CameraVideoView video;
    video.setDeviceUid(6);
    ShowExplorerView explorer;
    ASSERT_TRUE(readBytes(explorer, finishedBuffer(video)));
    // The slot that held the video's device uid 6 is the explorer's category; its own device uid
    // stays 0.
    EXPECT_EQ(explorer.category(), 6u);
    EXPECT_EQ(explorer.deviceUid(), 0u);

    ActionEditorView editor;
    // With no shared identifier the root is refused as null.
    EXPECT_EQ(editor.flatbuffersReadRoot(test::viewOf(finishedBuffer(AppLogView()))), nullptr);
}

TEST(ViewState, CamerasAndActionsAreRememberedPerDeviceAndGroup)
{
    CameraVideoView video;
    QSignalSpy cameraChanged(&video, &CameraVideoView::cameraUidChanged);
    video.setDeviceUid(3);
    video.setCameraUid(2);
    video.setDeviceUid(5);
    video.setCameraUid(1);
    video.setDeviceUid(3);
    EXPECT_EQ(video.cameraUid(), 2u);
    // Five setter calls, five signals: switching the device announces the camera as well, even
    // when the uid shown was 0 before and after.
    EXPECT_EQ(cameraChanged.count(), 5);
    video.setDeviceUid(8);
    EXPECT_TRUE(video.setCameraUid(0)) << "a first choice of no camera is an entry";
    EXPECT_FALSE(video.setCameraUid(0));

    ActionView actions;
    actions.setActionGroupUid(4);
    // Unlike a camera, where a first 0 is stored and reported as a change.
    EXPECT_FALSE(actions.setActionUid(0)) << "no action for a group without one changes nothing";
    EXPECT_TRUE(actions.setActionUid(7));
    actions.setActionGroupUid(2);
    EXPECT_EQ(actions.actionUid(), 0u);
    actions.setActionGroupUid(4);
    EXPECT_EQ(actions.actionUid(), 7u);

    ActionEditorView editor;
    editor.setCurrentToolUid(70000);
    ActionEditorView read;
    ASSERT_TRUE(readBytes(read, finishedBuffer(editor)));
    // 70000 - 65536 = 4464.
    EXPECT_EQ(read.currentToolUid(), 4464) << "the tool is stored in 16 bits";
}

using ViewStateBytes = test::QuietLoggers;

TEST_F(ViewStateBytes, EveryTruncationAndSingleByteChangeIsRefusedOrReadSafely)
{
    for (const auto& [selector, sample] : testing::viewStateSamples()) {
        SCOPED_TRACE(sample->metaObject()->className());
        // The init capture copies the selector because C++17 lambdas cannot capture a structured
        // binding by name.
        test::expectEveryCorruptionRefusedOrReadSafely(
            [selector = selector] { return testing::makeViewState(selector); }, finishedBuffer(*sample));
    }
}

} // namespace
} // namespace tesmir
