/*
 * Runs list, duplicate, request and admin commands against a real Show and checks the show, the
 * undo history and the log afterwards. Commands find their target by a path from the show, and
 * pushing one onto a stack carries it out. Two stacks with different user uids work on the same
 * show, so a test can let one user change what the other is about to undo. Most of the cases
 * concern what an undo must restore when uids, nested objects or references are involved.
 */
#include "commands/generated/Catalogue.h"

#include "commands/ShowCommandStack.h"
#include "common/testing/LogCapture.h"
#include "model/show/ActionGroupReference.h"
#include "model/show/ActionParamList.h"
#include "model/layout/AreaList.h"
#include "model/layout/PasswordHasher.h"
#include "model/layout/User.h"
#include "model/layout/UserPage.h"
#include "model/show/Show.h"
#include "replication/Logger.h"

#include <gtest/gtest.h>

#include <vector>

namespace tesmir::command::test {
namespace {

using netrep::obj::Path;
using ShowLog = common::testing::LogCapture<tesmir::Logger>;
using ObjectLog = common::testing::LogCapture<netrep::Logger>;

// A show edited by two users: the administrator and user 2.
class ListCommandTest : public ::testing::Test {
protected:
    // Both stacks get the same root, so a push on one is visible to the other, while each keeps
    // its own history. The uid is what later separates the administrator, 1, from an ordinary
    // user, 2.
    ListCommandTest()
    {
        mine.setRoot(&show);
        mine.setUserUid(1);
        theirs.setRoot(&show);
        theirs.setUserUid(2);
    }

    // The result is unwrapped without a check, so the object must already be inside the show when
    // this is called.
    Path listPath(const netrep::obj::ObjectNode* list) const
    {
        return Path::pathBetweenObjects(&show, list).value();
    }

    // Five groups, each with an action holding a parameter, named after their uids.
    void addFiveGroups()
    {
        for (std::uint32_t uid = 1; uid <= 5; ++uid) {
            ActionGroup* group = show.actionGroupList()->insert(uid);
            group->setName(QStringLiteral("group %1").arg(uid));
            // Action uids are shifted by 10 so that they differ from the group uids: group 3 holds
            // action 13, which holds parameter 2. The names record the original uid, which lets a
            // test recognise a group after it has moved.
            Action* action = group->actions()->insert(uid + 10);
            action->setName(QStringLiteral("action of %1").arg(uid));
            action->params()->insert(2)->setName(QStringLiteral("param of %1").arg(uid));
        }
    }

    // Checks that the group now at uid is the one built as formerUid, down to its parameter. For
    // expectGroup(6, 1) it looks up group 6 and expects the name "group 1", an action at 11 and
    // "param of 1". The uids below the group are expected to stay the same even when the group
    // itself moves. A failed ASSERT leaves this helper only, and the calling test goes on.
    void expectGroup(std::uint32_t uid, std::uint32_t formerUid) const
    {
        SCOPED_TRACE(uid);
        const ActionGroup* group = show.actionGroupList()->item(uid);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->name(), QStringLiteral("group %1").arg(formerUid));
        const Action* action = group->actions()->item(formerUid + 10);
        ASSERT_NE(action, nullptr) << "the subtree comes back";
        EXPECT_EQ(action->name(), QStringLiteral("action of %1").arg(formerUid));
        ASSERT_NE(action->params()->item(2), nullptr);
        EXPECT_EQ(action->params()->item(2)->name(), QStringLiteral("param of %1").arg(formerUid));
    }

    // Declared before the stacks and therefore destroyed after them, so the root they were given
    // outlives both.
    Show show;
    ShowCommandStack mine;
    ShowCommandStack theirs;
};

// With 1, 2 and 5 taken, the gap at 3 is filled; the item does not go to 6, after the largest.
TEST_F(ListCommandTest, AppendTakesTheLowestFreeUid)
{
    for (const std::uint32_t uid : {1u, 2u, 5u})
        show.targetList()->insert(uid);
    // The JSON text gives the new item its initial properties as part of the same step.
    mine.push(new TargetListAppend(listPath(show.targetList()), QStringLiteral(R"({"name": "Ann"})")));
    ASSERT_NE(show.targetList()->item(3), nullptr);
    EXPECT_EQ(show.targetList()->item(3)->name(), QStringLiteral("Ann"));
    EXPECT_EQ(mine.text(0), QStringLiteral("Append Target"));
}

// Covers the plain case, where no one else touches the list between the clear and its undo.
TEST_F(ListCommandTest, AnUndoneClearRestoresUidsSubtreesAndReferences)
{
    addFiveGroups();
    // Points at group 3 by uid from outside the list, to show that an undo also repairs references
    // the command was never told about.
    ActionGroupReference reference;
    reference.setList(show.actionGroupList());
    reference.setRefId(3);
    ASSERT_EQ(reference.ref(), show.actionGroupList()->item(3));

    mine.push(new ActionGroupListClear(listPath(show.actionGroupList())));
    EXPECT_EQ(show.actionGroupList()->count(), 0);
    EXPECT_EQ(reference.ref(), nullptr);
    mine.undo();
    for (std::uint32_t uid = 1; uid <= 5; ++uid)
        expectGroup(uid, uid);
    // Compares with a fresh lookup, not with a pointer saved before the clear, since what matters
    // is that the reference resolves to the item now at uid 3.
    EXPECT_EQ(reference.ref(), show.actionGroupList()->item(3)) << "the reference attaches again";
}

// Another user took a freed uid meanwhile: the item comes back under the lowest free uid, with
// a warning naming both, and the step stays.
TEST_F(ListCommandTest, AnUndoneClearLosesNothingWhenAUidWasTaken)
{
    addFiveGroups();
    const Path groups = listPath(show.actionGroupList());
    mine.push(new ActionGroupListClear(groups));
    // The clear has emptied the list, so the other user's append takes uid 1, which the undo will
    // want back.
    theirs.push(new ActionGroupListAppend(groups, QStringLiteral(R"({"name": "theirs"})")));
    ASSERT_EQ(show.actionGroupList()->item(1)->name(), QStringLiteral("theirs"));

    ShowLog log;
    mine.undo();
    // Five restored groups and the other user's one: nothing is lost and nothing is overwritten.
    EXPECT_EQ(show.actionGroupList()->count(), 6);
    EXPECT_EQ(show.actionGroupList()->item(1)->name(), QStringLiteral("theirs"));
    // Group 1 has to skip the uids of the groups restored with it. Taking the lowest uid free
    // beside the other user's item alone would give 2 and push group 2 out of its place; with 2 to
    // 5 kept for their owners, the lowest free one is 6.
    expectGroup(6, 1);
    for (std::uint32_t uid = 2; uid <= 5; ++uid)
        expectGroup(uid, uid);
    EXPECT_TRUE(log.contains("uid 1 was taken meanwhile, the item comes back as uid 6")) << log.text();
    EXPECT_TRUE(mine.canRedo());
}

// Follows one item through a move: group 2 is erased, the other user inserts a new item at 2, and
// the undo brings the old group back at 6. The redo must then go by where the item is now and
// erase 6. Erasing uid 2 again, as the command was first told, would destroy the other user's
// item. The second undo lands on 6 once more because 2 is still taken.
TEST_F(ListCommandTest, TheRedoOfARelocatedEraseErasesWhatItRestored)
{
    addFiveGroups();
    const Path groups = listPath(show.actionGroupList());
    mine.push(new ActionGroupListErase(groups, 2));
    theirs.push(new ActionGroupListInsert(groups, 2, QStringLiteral(R"({"name": "theirs"})")));
    mine.undo();
    expectGroup(6, 2);
    mine.redo();
    EXPECT_EQ(show.actionGroupList()->item(6), nullptr);
    EXPECT_EQ(show.actionGroupList()->item(2)->name(), QStringLiteral("theirs")) << "the other user's item stays";
    mine.undo();
    expectGroup(6, 2);
}

// The password of a new user is kept only as its hash: in the command, the user and the log.
// A user brought back by undoing its erase comes with its layout already built: every list
// below it is named, so that a text path finds it.
TEST_F(ListCommandTest, AnUndoneUserEraseKeepsTheLayoutNamed)
{
    show.userList()->insert(1);
    // Builds one nested chain: user 2, screen 1, page 3, area 4. The same uids appear in the text
    // path below, between the names of the lists.
    show.userList()->insert(2)->screenList()->insert(1)->pageList()->insert(3)->areaList()->insert(4);
    mine.push(new UserListErase(listPath(show.userList()), 2));
    ASSERT_EQ(show.getUser(2), nullptr);
    mine.undo();
    const UserPage* page = show.getUserPage(2, 1, 3);
    ASSERT_NE(page, nullptr);
    // Comparing pointers shows that the text path reaches the very list the page uses, not another
    // one beside it.
    EXPECT_EQ(show.getObject(QStringLiteral("users/2/screens/1/pages/3/areas")), page->areaList());
    EXPECT_EQ(show.getObject(QStringLiteral("users/2/theme")), show.getUser(2)->userTheme());
}

// A page brought back by undoing its erase comes whole: its list of areas at uid 1, where a
// text path and the show file find it, with its areas as they were; as often as it is undone.
TEST_F(ListCommandTest, AnUndonePageEraseBringsItsAreasBack)
{
    // The area uids 4 and 5 and their rectangles are set by hand, so an area that came back empty
    // or under another uid would be noticed.
    UserPageList* pages = show.userList()->insert(2)->screenList()->insert(1)->pageList();
    UserPage* page = pages->insert(3);
    page->setName(QStringLiteral("stage"));
    // QRect takes inclusive corners here: the left area covers x 0 to 399, 400 columns, and the
    // right one starts at 400, so they touch without overlapping.
    const QRect left(QPoint(0, 0), QPoint(399, 999));
    const QRect right(QPoint(400, 0), QPoint(999, 999));
    page->areaList()->insert(4)->setArea(left);
    page->areaList()->insert(5)->setArea(right);
    mine.push(new UserPageListErase(listPath(pages), 3));
    // A round begins with the page erased and ends with a redo that erases it again, so the second
    // round undoes a redone erase. The page is looked up anew each time because the redo removes
    // the one found before.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(show.getUserPage(2, 1, 3), nullptr);
        mine.undo();
        const UserPage* back = show.getUserPage(2, 1, 3);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->name(), QStringLiteral("stage"));
        // The list must sit in the child slot with this uid as well as behind the accessor; the
        // text path in the next check has to lead to the same object.
        EXPECT_EQ(back->getReplicatedChild(UserPage::AREAS_UID), back->areaList());
        EXPECT_EQ(show.getObject(QStringLiteral("users/2/screens/1/pages/3/areas")), back->areaList());
        ASSERT_EQ(back->areaList()->count(), 2);
        EXPECT_EQ(show.getArea(2, 1, 3, 4)->area(), left);
        EXPECT_EQ(show.getArea(2, 1, 3, 5)->area(), right);
        mine.redo();
    }
}

// Covers a well-formed text and a malformed one, since an error message that quoted its input
// would give the password away.
TEST_F(ListCommandTest, ANewUsersPasswordIsHashedAndNeverLogged)
{
    ShowLog log;
    ObjectLog objectLog;
    // Kept in a variable so that its text can be read before the push: the plain password must
    // already be gone once the constructor has run.
    auto* append = new UserListAppend(listPath(show.userList()), QStringLiteral(R"({"name": "ann", "password": "hunter2"})"));
    EXPECT_FALSE(append->json().contains(QStringLiteral("hunter2")));
    mine.push(append);
    const User* user = show.userList()->item(1);
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->name(), QStringLiteral("ann"));
    EXPECT_TRUE(PasswordHasher::isStoredForm(user->password()));
    EXPECT_TRUE(user->checkPassword(QStringLiteral("hunter2")));

    // This text has no closing brace, so it cannot be parsed. The user is still appended, at uid
    // 2, but without a password.
    mine.push(new UserListAppend(listPath(show.userList()), QStringLiteral(R"({"name": "bob", "password": "hunter3")")));
    ASSERT_NE(show.userList()->item(2), nullptr);
    EXPECT_TRUE(show.userList()->item(2)->password().isEmpty());
    // The log describes the refused text by its length, 37 characters for this one, instead of
    // quoting it.
    EXPECT_TRUE(log.contains("(37 characters)")) << log.text();
    // The common part "hunter" finds both passwords, in either log.
    for (const std::string& text : {log.text(), objectLog.text()})
        EXPECT_EQ(text.find("hunter"), std::string::npos) << text;
}

// Qt's reader leaks on a repeated key: such a text sets nothing, for any item.
TEST_F(ListCommandTest, ARepeatedKeyIsRefused)
{
    // Both items are still appended and only their properties stay empty. The first text repeats
    // two keys and the second one key, yet the expected count is 2: one message for each text, not
    // for each repeated key.
    ShowLog log;
    mine.push(new UserListAppend(
        listPath(show.userList()), QStringLiteral(R"({"name": "cy", "name": "dee", "password": "a", "password": "b"})")));
    mine.push(new ModuleListAppend(listPath(show.moduleList()), QStringLiteral(R"({"name": "m", "name": "n"})")));
    ASSERT_NE(show.userList()->item(1), nullptr);
    EXPECT_TRUE(show.userList()->item(1)->name().isEmpty());
    EXPECT_TRUE(show.userList()->item(1)->password().isEmpty());
    ASSERT_EQ(show.moduleList()->count(), 1);
    ASSERT_NE(show.moduleList()->item(1), nullptr);
    EXPECT_TRUE(show.moduleList()->item(1)->name().isEmpty());
    EXPECT_EQ(log.count("repeated or escaped key"), 2) << log.text();
}

// A null string, a JSON null and blanks count as "no properties given", not as errors. Each push
// still adds an item, which makes three modules.
TEST_F(ListCommandTest, AnEmptyOrNullTextSetsAndLogsNothing)
{
    ShowLog log;
    ObjectLog objectLog;
    for (const QString& json : {QString(), QStringLiteral("null"), QStringLiteral("  ")})
        mine.push(new ModuleListAppend(listPath(show.moduleList()), json));
    EXPECT_EQ(show.moduleList()->count(), 3);
    EXPECT_EQ(log.text(), "");
    EXPECT_EQ(objectLog.count("error"), 0) << objectLog.text();
}

// Adds a source list for the duplicate tests, chosen so that the possible places for a copy have
// different uids.
class DuplicateTest : public ListCommandTest {
protected:
    // "Intro" at uid 3 with two parameters, and another action at uid 7.
    ActionList* actions()
    {
        ActionList* list = show.actionGroupList()->insert(1)->actions();
        Action* intro = list->insert(3);
        intro->setName(QStringLiteral("Intro"));
        // Enabled explicitly, so that a disabled copy shows a deliberate change and not a value
        // carried over.
        intro->setEnabled(true);
        intro->params()->insert(1)->setName(QStringLiteral("speed"));
        intro->params()->insert(4)->setName(QStringLiteral("colour"));
        // With 3 and 7 taken, the uid after the largest is 8, the one after the source is 4 and
        // the lowest free one is 1, so a test can tell which rule was applied.
        list->insert(7);
        return list;
    }
};

// The copy goes to 8, gets a suffix on its name and is switched off, while its parameters keep
// their uids 1 and 4. Undo removes that copy alone, and redo puts it at 8 again.
TEST_F(DuplicateTest, ACopyTakesTheUidAfterTheLargestDisabled)
{
    ActionList* list = actions();
    mine.push(new ActionListDuplicateActionCommand(listPath(list), 3));
    const Action* copy = list->item(8);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), QStringLiteral("Intro - Duplicate"));
    EXPECT_FALSE(copy->enabled());
    ASSERT_EQ(copy->params()->size(), 2);
    EXPECT_EQ(copy->params()->item(1)->name(), QStringLiteral("speed"));
    EXPECT_EQ(copy->params()->item(4)->name(), QStringLiteral("colour"));
    EXPECT_TRUE(list->item(3)->enabled()) << "the source is left alone";
    EXPECT_EQ(mine.text(0), QStringLiteral("Duplicate action"));

    mine.undo();
    EXPECT_EQ(list->item(8), nullptr);
    EXPECT_NE(list->item(7), nullptr);
    mine.redo();
    EXPECT_NE(list->item(8), nullptr);
}

TEST_F(DuplicateTest, AfterTheLastUidTheCopyTakesTheLowestFreeAndUndoErasesOnlyIt)
{
    ActionList* list = actions();
    // With this uid in use, the copy is not placed after the largest one. It falls back to the
    // lowest free uid, which is 1 because 3 and 7 are the only small ones taken.
    list->insert(2147483646);
    mine.push(new ActionListDuplicateActionCommand(listPath(list), 3));
    ASSERT_NE(list->item(1), nullptr);
    EXPECT_EQ(list->item(1)->name(), QStringLiteral("Intro - Duplicate"));
    mine.undo();
    // The three items from before remain: 3, 7 and the large one.
    EXPECT_EQ(list->count(), 3);

    ShowLog log;
    // No action has uid 5. The earlier copy has already been undone, so canUndo() would be true
    // only if this push had added a step.
    mine.push(new ActionListDuplicateActionCommand(listPath(list), 5));
    EXPECT_FALSE(mine.canUndo()) << "a missing source adds no step";
    EXPECT_TRUE(log.contains("Fail to get the item 5 to duplicate")) << log.text();
}

// The suffix and the switching off apply to the duplicated group itself. The actions inside keep
// their names, uids and enabled state, and the source group still has its two.
TEST_F(DuplicateTest, AGroupCopyKeepsItsActionsAsTheyWere)
{
    ActionList* list = actions();
    ActionGroup* group = show.actionGroupList()->item(1);
    group->setName(QStringLiteral("Act 1"));
    mine.push(new ActionGroupListDuplicateActionGroupCommand(listPath(show.actionGroupList()), 1));
    const ActionGroup* copy = show.actionGroupList()->item(2);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), QStringLiteral("Act 1 - Duplicate"));
    EXPECT_FALSE(copy->enabled());
    ASSERT_NE(copy->actions()->item(3), nullptr);
    EXPECT_EQ(copy->actions()->item(3)->name(), QStringLiteral("Intro"));
    EXPECT_TRUE(copy->actions()->item(3)->enabled());
    EXPECT_EQ(list->count(), 2);
}

// A request has an effect but no earlier state to return to. Its step is listed after the push,
// yet undoing it drops the step and does not emit the signal a second time.
TEST_F(ListCommandTest, RequestsCallTheirObjectAndLeaveNothingToUndo)
{
    Action* action = show.actionGroupList()->insert(1)->actions()->insert(1);
    int reloads = 0;
    // The lambda counts into a local variable, so the signal must not fire after the test body has
    // ended.
    QObject::connect(action, &Action::requestReload, [&reloads] { ++reloads; });
    mine.push(new ActionRequestReloadCommand(listPath(action)));
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(mine.text(0), QStringLiteral("Action Reload"));
    mine.undo();
    EXPECT_EQ(mine.count(), 0);
    EXPECT_EQ(reloads, 1);
}

// Both stacks push the same change, so only the user uid can explain the different outcomes. The
// empty path addresses the show itself.
TEST_F(ListCommandTest, OnlyTheAdministratorsStackChangesTheAdminSwitch)
{
    // Read first and then negated, so the test does not depend on the initial state and the
    // accepted push is a real change.
    const bool before = show.admin();
    ShowLog log;
    theirs.push(new SetShowAdmin(Path{}, !before));
    EXPECT_EQ(show.admin(), before);
    EXPECT_EQ(theirs.count(), 0);
    EXPECT_TRUE(log.contains("only the administrator may change it")) << log.text();
    mine.push(new SetShowAdmin(Path{}, !before));
    EXPECT_EQ(show.admin(), !before);
    EXPECT_EQ(mine.count(), 1);
}

} // namespace
} // namespace tesmir::command::test
