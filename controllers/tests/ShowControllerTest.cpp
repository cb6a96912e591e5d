/*
 * Exercises the controller that keeps one undo stack per user of a show, with a real show of three
 * users and a recording station. Edits mostly go through rename, which pushes a command on one
 * user's stack; the tests then read back the show, the stacks, the signals and the station's
 * record. The fixture sets the station but no show, so a test decides itself when setShow brings
 * the stacks into being.
 */
#include "FakeStation.h"

#include "commands/generated/ShowCommands.h"
#include "controllers/ShowController.h"
#include "model/show/Show.h"
#include "model/layout/UserList.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace tesmir::test {
namespace {

class ShowControllerTest : public ::testing::Test {
protected:
    ShowControllerTest()
    {
        // The uids leave gaps, so a test can add 3 or 7 and tell list order from numeric order.
        for (const std::uint32_t uid : {1u, 2u, 5u})
            show.userList()->insert(uid);
        controller.setStation(&station);
    }

    // Keeps the order in which doForeach visits the stacks, so a comparison checks order as well
    // as membership.
    std::vector<std::uint32_t> stackUids() const
    {
        std::vector<std::uint32_t> uids;
        controller.doForeach([&uids](ShowCommandStack& stack) { uids.push_back(stack.userUid()); });
        return uids;
    }

    // Renames the show on that user's stack.
    void rename(std::uint32_t userUid, const QString& name)
    {
        // The empty path names the root of the stack, which is the show itself.
        controller.push(userUid, new command::SetShowName(netrep::obj::Path{}, name));
    }

    // Show and station are declared before the controller, which is given the addresses of both:
    // members are destroyed in reverse order, so the controller goes first.
    Show show;
    FakeStation station;
    ShowController controller;
};

TEST_F(ShowControllerTest, WithoutShowThereIsNothingToEdit)
{
    EXPECT_EQ(controller.stackList()->count(), 0);
    EXPECT_FALSE(controller.unsavedChanged());
    EXPECT_TRUE(controller.areEveryStackClean());
    // User 1 is in the show, but the controller was not given the show and has no stack for him;
    // undo and push must then change nothing.
    controller.undo(1);
    rename(1, QStringLiteral("lost"));
    EXPECT_NE(show.name(), QStringLiteral("lost"));
}

TEST_F(ShowControllerTest, OneStackPerUserInTheOrderOfTheUsers)
{
    controller.setShow(&show);
    EXPECT_EQ(stackUids(), (std::vector<std::uint32_t>{1, 2, 5}));
    controller.doForeach([this](ShowCommandStack& stack) {
        EXPECT_EQ(stack.root(), &show);
        EXPECT_EQ(stack.station(), &station);
    });
    show.userList()->insert(3);
    show.userList()->eraseImpl(2);
    // 1, 2, 5 becomes 1, 2, 5, 3 and, without 2, 1, 5, 3: a new user's stack goes to the end.
    EXPECT_EQ(stackUids(), (std::vector<std::uint32_t>{1, 5, 3}));
    controller.setShow(nullptr);
    EXPECT_TRUE(stackUids().empty());
}

TEST_F(ShowControllerTest, EveryUsersHistoryIsBoundedNowAndLater)
{
    controller.setShow(&show);
    controller.doForeach([](ShowCommandStack& stack) {
        EXPECT_EQ(stack.stepLimit(), netrep::command::Stack::DEFAULT_STEP_LIMIT);
        EXPECT_EQ(stack.memoryLimit(), netrep::command::Stack::DEFAULT_MEMORY_LIMIT);
    });
    for (int i = 0; i < 5; ++i)
        rename(1, QStringLiteral("name %1").arg(i));
    controller.setUndoLimits(2, 1 << 20);
    // Five steps are on the stack already, so the new limit has to trim it at once, from 5 to 2.
    EXPECT_EQ(controller.getUserStack(1)->count(), 2);
    // User 7 comes after the limits were set and has to start with them, not with the defaults.
    show.userList()->insert(7);
    controller.doForeach([](ShowCommandStack& stack) {
        EXPECT_EQ(stack.stepLimit(), 2);
        EXPECT_EQ(stack.memoryLimit(), std::size_t(1 << 20));
    });
    for (int i = 0; i < 5; ++i)
        rename(7, QStringLiteral("name %1").arg(i));
    EXPECT_EQ(controller.getUserStack(7)->count(), 2);
}

TEST_F(ShowControllerTest, UnsavedChangesFollowWhatCanBeUndone)
{
    controller.setShow(&show);
    QSignalSpy changes(&controller, &ShowController::unsavedChangedChanged);
    rename(2, QStringLiteral("Gala"));
    EXPECT_EQ(show.name(), QStringLiteral("Gala"));
    EXPECT_TRUE(controller.unsavedChanged());
    controller.undo(2);
    EXPECT_FALSE(controller.unsavedChanged());
    controller.redo(2);
    EXPECT_TRUE(controller.unsavedChanged());
    // Rename to true, undo to false, redo to true: three changes.
    EXPECT_EQ(changes.count(), 3);
    show.userList()->eraseImpl(2);
    EXPECT_FALSE(controller.unsavedChanged());
}

TEST_F(ShowControllerTest, ShowFileOperationsClearTheHistoriesWhenTheyMakeOrKeepTheShow)
{
    struct Case {
        const char* name;
        std::function<void(ShowController&)> operation;
        bool succeeds;
        bool unsavedAfter;
        const char* call;
    };
    // The rows run in order on one controller. A failed save leaves its edits on the stack for the
    // next row, while new and open empty the history even though the station answers false here.
    const std::vector<Case> cases = {
        {"save", [](ShowController& c) { c.saveShow(); }, true, false, "save"},
        {"failed save", [](ShowController& c) { c.saveShow(); }, false, true, "save"},
        {"save as", [](ShowController& c) { c.saveShowAs("a.show"); }, true, false, "saveAs a.show"},
        {"failed save as", [](ShowController& c) { c.saveShowAs("a.show"); }, false, true, "saveAs a.show"},
        {"cache", [](ShowController& c) { c.saveShowToCache(); }, true, true, "cache unsaved"},
        {"new", [](ShowController& c) { c.newShow(); }, false, false, "new"},
        {"open", [](ShowController& c) { c.openShow("b.show"); }, false, false, "open b.show"},
    };
    controller.setShow(&show);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh edit per row is needed because the row before may have emptied the history, and
        // an empty one would prove nothing.
        rename(1, QString::fromLatin1(c.name));
        station.succeeds = c.succeeds;
        station.calls.clear();
        c.operation(controller);
        EXPECT_EQ(station.calls, QStringList{QString::fromLatin1(c.call)});
        EXPECT_EQ(controller.unsavedChanged(), c.unsavedAfter);
        EXPECT_EQ(controller.getUserStack(1)->canUndo(), c.unsavedAfter);
    }
}

// Edits of an earlier run that the show took over from the cache are on no stack: they count as
// unsaved until the station says the show was saved or replaced, and the cache learns so.
TEST_F(ShowControllerTest, EditsTakenOverFromTheCacheCountAsUnsaved)
{
    controller.setShow(&show);
    QSignalSpy changes(&controller, &ShowController::unsavedChangedChanged);
    station.setOpenedWithUnsavedEdits(true);
    EXPECT_TRUE(controller.unsavedChanged());
    EXPECT_FALSE(controller.getUserStack(1)->canUndo());
    controller.saveShowToCache();
    EXPECT_EQ(station.calls, QStringList{QStringLiteral("cache unsaved")});
    rename(1, QStringLiteral("edited"));
    controller.undo(1);
    EXPECT_TRUE(controller.unsavedChanged()) << "undone to what the cache held";
    station.setOpenedWithUnsavedEdits(false);
    EXPECT_FALSE(controller.unsavedChanged());
    // The flag going up and going down are the two changes; the rename and its undo in between
    // leave the state at unsaved and add none.
    EXPECT_EQ(changes.count(), 2);

    FakeStation taken;
    // Written to the field, so no signal is emitted and the controller has to read the state when
    // it gets the station.
    taken.unsavedAtOpen = true;
    controller.setStation(&taken);
    EXPECT_TRUE(controller.unsavedChanged()) << "from the station's state when it comes";
    controller.setStation(&station);
    EXPECT_FALSE(controller.unsavedChanged());
    taken.setOpenedWithUnsavedEdits(false);
    taken.setOpenedWithUnsavedEdits(true);
    EXPECT_FALSE(controller.unsavedChanged()) << "a former station is not followed";
}

// The station hears of every change of the unsaved state from the moment it is the controller's
// own; a station it no longer is counts the edits unsaved: nothing tells them apart any more.
TEST_F(ShowControllerTest, TheStationHearsWhetherTheEditsAreUnsaved)
{
    controller.setShow(&show);
    // The field starts true, so false here shows that the controller has reported a state without
    // edits.
    EXPECT_FALSE(station.editsUnsaved);
    rename(1, QStringLiteral("edited"));
    EXPECT_TRUE(station.editsUnsaved);
    controller.undo(1);
    EXPECT_FALSE(station.editsUnsaved);

    FakeStation next;
    controller.setStation(&next);
    EXPECT_FALSE(next.editsUnsaved) << "told when it comes";
    EXPECT_TRUE(station.editsUnsaved);
}

TEST_F(ShowControllerTest, WithoutStationShowFileOperationsDoNothing)
{
    controller.setStation(nullptr);
    controller.setShow(&show);
    rename(1, QStringLiteral("kept"));
    controller.saveShow();
    controller.newShow();
    // The edit must still be undoable: with no station to carry out the save or the new show, the
    // history may not be cleared.
    EXPECT_TRUE(controller.unsavedChanged());
}

TEST_F(ShowControllerTest, AUserWhoseUidChangesGetsAFreshStack)
{
    show.userList()->insert(3);
    controller.setShow(&show);
    rename(3, QStringLiteral("before the move"));
    // The history made under uid 3 is dropped with it and not carried over to 7, so nothing counts
    // as unsaved although the rename was not undone.
    ASSERT_TRUE(show.userList()->moveImpl(3, 7));
    EXPECT_EQ(stackUids(), (std::vector<std::uint32_t>{1, 2, 5, 7}));
    EXPECT_FALSE(controller.getUserStack(7)->canUndo());
    EXPECT_FALSE(controller.unsavedChanged());
}

TEST_F(ShowControllerTest, SetIndexUndoesAndRedoesOneUser)
{
    controller.setShow(&show);
    rename(1, QStringLiteral("a"));
    rename(1, QStringLiteral("b"));
    controller.push(2, new command::SetShowEnabled(netrep::obj::Path{}, !show.enabled()));
    controller.setIndex(1, 0);
    EXPECT_EQ(controller.getUserStack(1)->index(), 0);
    EXPECT_EQ(controller.getUserStack(2)->index(), 1);
    // 99 lies past the end and is held to 2, the number of steps, which redoes both renames.
    controller.setIndex(1, 99);
    EXPECT_EQ(controller.getUserStack(1)->index(), 2);
    // User 9 has no stack, so the call must leave the show's name at "b".
    controller.setIndex(9, 0);
    EXPECT_EQ(show.name(), QStringLiteral("b"));
}

TEST_F(ShowControllerTest, ANewStationEmptiesEveryHistory)
{
    controller.setShow(&show);
    rename(1, QStringLiteral("a"));
    // Setting the station already in place is no change and keeps the history; a different one,
    // below, empties it.
    controller.setStation(&station);
    EXPECT_TRUE(controller.unsavedChanged());
    FakeStation other;
    controller.setStation(&other);
    EXPECT_FALSE(controller.unsavedChanged());
    EXPECT_EQ(controller.getUserStack(1)->station(), &other);
}

TEST_F(ShowControllerTest, CleanStateCoversEveryStack)
{
    controller.setShow(&show);
    rename(1, QStringLiteral("a"));
    EXPECT_FALSE(controller.areEveryStackClean());
    controller.setClean();
    EXPECT_TRUE(controller.areEveryStackClean());
    // Drops the clean mark itself, so the stacks stop being clean with no new edit.
    controller.resetClean();
    EXPECT_FALSE(controller.areEveryStackClean());
}

} // namespace
} // namespace tesmir::test
