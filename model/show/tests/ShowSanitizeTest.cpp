/*
 * Runs Show::sanitize() on empty, filled and loaded shows and checks what it adds, what it resets
 * and what it leaves alone. The fixture gives each test a new Show, which the test prepares before
 * the call. Where the outcome is a message rather than a value, a LogCapture is opened before the
 * step that logs it. The last test uses sanitize() only to get a user and a screen for the full
 * screen calls.
 */
#include "model/Logger.h"
#include "model/layout/PasswordHasher.h"
#include "model/show/Show.h"
#include "model/testing/ObjectTestSupport.h"

#include "common/testing/LogCapture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tesmir {
namespace {

using test::Bytes;

class Sanitize : public ::testing::Test {
protected:
    // Declared before the show, so it is built first and destroyed last, and covers all password
    // work done on the show.
    test::CheapPasswordHashing cheap;
    Show show;
};

TEST_F(Sanitize, EmptyShowGetsItsAdministratorLayoutAndTrackers)
{
    common::testing::LogCapture<Logger> log;
    show.sanitize();
    EXPECT_FALSE(show.showUuid().isNull());
    // The uuid is made during sanitize(), so the expected message can only be put together
    // afterwards.
    EXPECT_TRUE(log.contains("New Show detected, generate uuid " + show.showUuidString().toStdString()));
    User* admin = show.getUser(1);
    ASSERT_TRUE(admin);
    EXPECT_EQ(admin->name(), QStringLiteral("admin"));
    EXPECT_TRUE(admin->password().isEmpty()) << "no default password is set";
    EXPECT_EQ(show.userList()->count(), 1);
    const UserScreen* screen = show.getUserScreen(1, 1);
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->pageList()->count(), 6);
    for (int i = 1; i <= 6; ++i) {
        const UserPage* page = show.getUserPage(1, 1, i);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->name(), QStringLiteral("Default Page %1").arg(i));
        EXPECT_EQ(page->iconThumbnail(), QStringLiteral("qrc:/Corvalite/Icons/rocket-launch-outline.svg"));
        ASSERT_EQ(page->areaList()->count(), 1);
        // A default-constructed Area supplies the expected geometry, so the check follows the
        // class if its defaults change.
        EXPECT_EQ(show.getArea(1, 1, i, 1)->area(), Area().area());
    }
    ASSERT_EQ(show.trackerList()->count(), 16);
    for (const auto& row : show.trackerList()->rows())
        EXPECT_EQ(row.item->validity(), 0.0);
    EXPECT_EQ(show.trackerList()->rows().back().uid, 16u);
}

TEST_F(Sanitize, SecondRunChangesOnlyTheTrackers)
{
    show.sanitize();
    const Bytes first = test::saveTree(show);
    // After the second run this pointer serves only as an address to compare. The tracker it named
    // has been replaced, so it must not be dereferenced.
    const Tracker* tracker = show.getTracker(1);
    common::testing::LogCapture<Logger> log;
    show.sanitize();
    // Equal bytes although the trackers are new objects: they come back with the same uids and
    // values, and the uuid isn't generated again.
    EXPECT_EQ(test::saveTree(show), first);
    EXPECT_NE(show.getTracker(1), tracker) << "the trackers are made again";
    EXPECT_FALSE(log.contains("New Show"));
}

TEST_F(Sanitize, FileWithFortyTrackersKeepsSixteen)
{
    for (std::uint32_t uid = 1; uid <= 40; ++uid)
        show.trackerList()->insert(uid, [](Tracker* t) { t->setValidity(0.9); });
    Show loaded;
    ASSERT_TRUE(test::loadTree(loaded, test::saveTree(show)));
    // Loading keeps all 40 trackers. The cut to 16 belongs to sanitize() alone.
    ASSERT_EQ(loaded.trackerList()->count(), 40);
    loaded.sanitize();
    EXPECT_EQ(loaded.trackerList()->count(), 16);
    EXPECT_EQ(loaded.getTracker(17), nullptr);
    // Uid 16 was saved with 0.9 and reads 0.0, so the trackers that stay are reset too, not just
    // the surplus removed.
    EXPECT_EQ(loaded.getTracker(16)->validity(), 0.0);
}

// User 4 starts with screen 1 holding pages 3 and 7, and an empty screen 2. Sanitizing fills in
// the missing pages among 1 to 6, leaves the name of page 3 alone, and gives page 7, outside that
// range, an area but no default name.
TEST_F(Sanitize, UserChoicesAreKept)
{
    User* admin = show.userList()->insert(1u);
    admin->setPassword("mine");
    const QString stored = admin->password();
    User* other = show.userList()->insert(4u);
    UserScreen* screen = other->screenList()->insert(1u);
    screen->pageList()->insert(3u)->setName("Cues");
    UserPage* extra = screen->pageList()->insert(7u);
    other->screenList()->insert(2u);
    // Applies only to an administrator without a password; user 1 already has one, so its stored
    // text must stay the same.
    show.setDefaultAdminPassword("factory");
    show.sanitize();
    EXPECT_EQ(admin->password(), stored) << "never over a stored hash";
    EXPECT_EQ(other->name(), QStringLiteral("UnNamed"));
    EXPECT_EQ(show.getUserPage(4, 1, 3)->name(), QStringLiteral("Cues"));
    EXPECT_EQ(show.getUserPage(4, 1, 1)->name(), QStringLiteral("Default Page 1"));
    EXPECT_EQ(extra->name(), QStringLiteral("UnNamed"));
    EXPECT_EQ(extra->areaList()->count(), 1);
    EXPECT_EQ(show.getUserScreen(4, 2)->pageList()->count(), 0) << "only screen 1 is completed";
}

TEST_F(Sanitize, DefaultAdministratorPassword)
{
    show.setDefaultAdminPassword("factory");
    show.sanitize();
    EXPECT_TRUE(show.getUser(1)->checkPassword("factory"));
    // The stored text must not contain the plain password, even when it comes from the default.
    EXPECT_FALSE(show.getUser(1)->password().contains("factory"));
}

TEST_F(Sanitize, ThemePaddingIsClamped)
{
    // Pairs of input and result for the range 2 to 24, with both ends and a value just outside the
    // upper one: 24 stays, 25 becomes 24, and 0 and -5 become 2.
    const std::pair<int, int> cases[] = {{-5, 2}, {0, 2}, {2, 2}, {10, 10}, {24, 24}, {25, 24}};
    for (const auto& [padding, expected] : cases) {
        UserTheme theme;
        theme.setAreaPadding(padding);
        show.sanitizeUserTheme(&theme);
        EXPECT_EQ(theme.areaPadding(), expected) << padding;
    }
}

TEST_F(Sanitize, RuntimeStateIsCleared)
{
    show.setLumivexRecordLowFps(true);
    Target* target = show.targetList()->append([](Target* t) {
        // The position is the one motion value that survives. The predicted position is set from
        // it, hence (1, 2, 3) below, while speed, acceleration and orientation go to zero.
        t->setPosition({1, 2, 3});
        t->setSpeed({1, 1, 1});
        t->setAcceleration({2, 2, 2});
        t->setOrientation({0, 0, 90});
    });
    show.debugActionList()->append();
    Module* module = show.moduleList()->append([](Module* m) { m->setConnectionState(2); });
    Action* action = show.actionGroupList()->append()->actions()->append();
    action->setScriptError("Error", "boom", 3, "stack");
    lumivex::Device* device = show.lumivexDeviceList()->append();

    show.sanitize();
    EXPECT_FALSE(show.lumivexRecordLowFps());
    EXPECT_EQ(target->speed(), QVector3D());
    EXPECT_EQ(target->acceleration(), QVector3D());
    EXPECT_EQ(target->orientation(), QVector3D());
    EXPECT_EQ(target->predictedPosition(), QVector3D(1, 2, 3));
    EXPECT_EQ(show.debugActionList()->count(), 0);
    EXPECT_EQ(module->connectionState(), 0);
    EXPECT_EQ(action->scriptErrorMessage(), QString());
    EXPECT_EQ(action->scriptErrorLineNumber(), -1);
    EXPECT_TRUE(device->timeout());
}

// Stored names that answer to one OSC address stay as saved; the log says which, once.
TEST_F(Sanitize, StoredNamesOfOneOscFormAreKeptAndNamedOnce)
{
    const QStringList targetNames = {QStringLiteral("Lead"), QStringLiteral("Solo"), QStringLiteral("lead")};
    // Uids follow the list index plus one, so "lead" is item 3 in the check at the end.
    for (int i = 0; i < targetNames.size(); ++i)
        show.targetList()->insert(std::uint32_t(i + 1), [&](Target* t) { t->setName(targetNames[i]); });
    // The OSC form is lower case with spaces as underscores, so the first two names both become
    // tesmir_osc. The two empty names are equal as well but must not be reported.
    const QStringList moduleNames = {QStringLiteral("Tesmir OSC"), QStringLiteral("Tesmir_OSC"), QString(), QString()};
    for (int i = 0; i < moduleNames.size(); ++i)
        show.moduleList()->insert(std::uint32_t(i + 1), [&](Module* m) { m->setName(moduleNames[i]); });
    common::testing::LogCapture<Logger> log;
    show.sanitize();
    // One message for the pair of targets and one for the pair of modules. A third would mean that
    // the empty names were counted.
    EXPECT_EQ(log.count("answer to one OSC address"), 2) << log.text();
    EXPECT_TRUE(log.contains(R"(Targets "Lead" and "lead" answer to one OSC address (lead): it reaches "Lead" only)"));
    EXPECT_TRUE(log.contains(
        R"(Modules "Tesmir OSC" and "Tesmir_OSC" answer to one OSC address (tesmir_osc): it reaches "Tesmir OSC" only)"));
    EXPECT_EQ(show.targetList()->item(3)->name(), QStringLiteral("lead"));
    EXPECT_EQ(show.moduleList()->item(2)->name(), QStringLiteral("Tesmir_OSC"));
}

TEST_F(Sanitize, FullScreenViews)
{
    // Creates user 1 with screen 1, which the calls below address.
    show.sanitize();
    common::testing::LogCapture<Logger> log;
    show.pushFullScreenView(1, 1, 3);
    EXPECT_EQ(show.getUserScreen(1, 1)->fullScreenView(), 3);
    show.pushFullScreenView(1, 1, 4);
    EXPECT_TRUE(log.contains("Full screen view 4 isn't valid"));
    // A refused view leaves the earlier one in place, so 3 stays after the attempt with 4.
    EXPECT_EQ(show.getUserScreen(1, 1)->fullScreenView(), 3);
    show.pushFullScreenView(1, 9, 2);
    EXPECT_TRUE(log.contains("User screen 1/9 doesn't exist"));
    show.popFullScreenView(1, 1);
    EXPECT_EQ(show.getUserScreen(1, 1)->fullScreenView(), 0);
}

} // namespace
} // namespace tesmir
