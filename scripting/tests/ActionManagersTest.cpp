#include "scripting/ActionEngine.h"
#include "scripting/ActionGroupEngine.h"
#include "scripting/ActionGroupsEngine.h"
#include "scripting/ActionsEngine.h"
#include "scripting/ScriptEngineSlots.h"
#include "scripting/tests/ShowRig.h"

#include "engines/Engine.h"
#include "model/Timestamp.h"
#include "common/testing/ManualClock.h"

#include "common/testing/WaitFor.h"
#include "model/show/ActionGroupList.h"

#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tesmir {
namespace {

using common::testing::runQueued;
using jstest::joined;

const QString SCRIPT = QStringLiteral(R"(
console.log("evaluated");
action.onEnable(function () { console.log("enable"); });
action.onDisable(function () { console.log("disable"); });
)");

// A show with the groups and actions the test adds, and the action-groups engine over it.
struct ManagersRig {
    ManagersRig()
    {
        script = show.actionScriptList()->append([](ActionScript* s) { s->setScript(SCRIPT); });
        groups.setShow(&show);
        groups.setInternalLogs(false);
        groups.setScripts(show.actionScriptList());
        auto record = [this](const char* kind) {
            return [this, kind](uint group, uint action, const QString& msg) {
                lines << QStringLiteral("%1 %2/%3 %4").arg(QString::fromLatin1(kind)).arg(group).arg(action).arg(msg);
            };
        };
        QObject::connect(&groups, &ActionGroupsEngine::consoleLog, record("log"));
        QObject::connect(&groups, &ActionGroupsEngine::consoleError, record("error"));
        QObject::connect(&groups, &ActionGroupsEngine::consoleClear,
            [this](uint group, uint action) { lines << QStringLiteral("clear %1/%2").arg(group).arg(action); });
    }

    ActionGroup* addGroup(uint uid) { return show.actionGroupList()->insert(uid); }
    Action* addAction(ActionGroup* group, uint uid)
    {
        return group->actions()->insert(uid, [this](Action* a) { a->setScriptUid(script->uid()); });
    }
    ActionsEngine* actionsOf(uint groupUid) const
    {
        ActionGroupEngine* engine = groups.getActionGroupEngine(groupUid);
        return engine ? engine->actionsEngine() : nullptr;
    }
    QStringList take()
    {
        QStringList taken = lines;
        lines.clear();
        return taken;
    }

    Show show;
    ActionScript* script = nullptr;
    ActionGroupsEngine groups;
    QStringList lines;
};

std::vector<uint> actionUids(const ActionsEngine& engine)
{
    std::vector<uint> uids;
    for (const ActionEngine* e : engine.engines())
        uids.push_back(e->action()->uid());
    return uids;
}

TEST(ActionManagers, EnginesFollowTheListOnlyWhileRunning)
{
    ManagersRig rig;
    ActionGroup* group = rig.addGroup(3);
    for (uint uid : {9u, 2u, 5u})
        rig.addAction(group, uid);
    rig.groups.setActionGroups(rig.show.actionGroupList());
    EXPECT_TRUE(rig.groups.engines().isEmpty()) << "a stopped manager only stores the list";

    rig.groups.start();
    ActionsEngine* actions = rig.actionsOf(3);
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actionUids(*actions), std::vector<uint>({2, 5, 9}));
    for (const ActionEngine* e : actions->engines())
        EXPECT_EQ(e->state(), PluginEngine::Enabled);

    rig.addAction(group, 7);
    EXPECT_EQ(actionUids(*actions), std::vector<uint>({2, 5, 9, 7}));
    EXPECT_EQ(actions->getEngine(7)->state(), PluginEngine::Enabled);
    QPointer<ActionEngine> removed = actions->getEngine(5);
    group->actions()->eraseImpl(5);
    EXPECT_EQ(actionUids(*actions), std::vector<uint>({2, 9, 7}));
    EXPECT_EQ(removed->state(), PluginEngine::Stopped);
    runQueued();
    EXPECT_TRUE(removed.isNull());
    EXPECT_EQ(rig.groups.getActionEngine(3, 5), nullptr);
    EXPECT_EQ(rig.groups.getActionEngine(4, 2), nullptr);
    EXPECT_EQ(rig.groups.getActionEngine(3, 2), actions->getEngine(2));

    rig.groups.stop();
    EXPECT_TRUE(rig.groups.engines().isEmpty());
    rig.groups.setActionGroups(nullptr);
    rig.groups.start();
    EXPECT_TRUE(rig.groups.engines().isEmpty());
}

TEST(ActionManagers, ReplacingTheListEndsTheOldEnginesFirst)
{
    ManagersRig rig;
    rig.addAction(rig.addGroup(1), 1);
    ActionList other;
    other.insert(4, [&rig](Action* a) { a->setScriptUid(rig.script->uid()); });
    rig.groups.setActionGroups(rig.show.actionGroupList());
    rig.groups.start();
    ActionsEngine* actions = rig.actionsOf(1);
    QPointer<ActionEngine> old = actions->getEngine(1);
    QSignalSpy changes(actions, &ActionsEngine::actionsChanged);

    actions->setActions(&other);
    EXPECT_EQ(old->state(), PluginEngine::Stopped);
    EXPECT_EQ(actionUids(*actions), std::vector<uint>({4}));
    actions->setActions(&other);
    EXPECT_EQ(changes.count(), 1);
    actions->setActions(nullptr);
}

TEST(ActionManagers, ConsoleLinesCarryGroupAndActionUidsReadWhenWritten)
{
    ManagersRig rig;
    rig.script->setScript(QStringLiteral("action.onUpdate(function (dt) { console.log('tick'); })"));
    Action* action = rig.addAction(rig.addGroup(3), 7);
    rig.groups.setActionGroups(rig.show.actionGroupList());
    rig.groups.start();
    ActionEngine* engine = rig.groups.getActionEngine(3, 7);
    engine->onUpdate(16);
    emit action->requestClearLog();
    runQueued();
    EXPECT_EQ(joined(rig.take()), joined({"log 3/7 tick", "clear 3/7"}));

    rig.show.actionGroupList()->item(3)->actions()->moveImpl(7, 8);
    rig.show.actionGroupList()->moveImpl(3, 4);
    engine->onUpdate(16);
    EXPECT_EQ(joined(rig.take()), joined({"log 4/8 tick"})) << "a moved item's lines reach its own log";
    EXPECT_EQ(rig.groups.getActionEngine(4, 8), engine) << "the engine is not made again";
}

TEST(ActionManagers, GroupSwitchReachesEveryActionOnTheNextTurn)
{
    ManagersRig rig;
    ActionGroup* group = rig.addGroup(1);
    rig.addAction(group, 1);
    rig.addAction(group, 2);
    rig.groups.setActionGroups(rig.show.actionGroupList());
    rig.groups.start();
    rig.take();

    group->setEnabled(false);
    EXPECT_TRUE(rig.take().isEmpty());
    runQueued();
    EXPECT_EQ(joined(rig.take()), joined({"log 1/1 disable", "log 1/2 disable"}));
    group->setEnabled(true);
    runQueued();
    EXPECT_EQ(joined(rig.take()), joined({"log 1/1 enable", "log 1/2 enable"})) << "no second evaluation";
}

TEST(ActionManagers, SwitchesReachEveryActionEngine)
{
    ManagersRig rig;
    rig.addAction(rig.addGroup(1), 1);
    rig.addAction(rig.addGroup(2), 1);
    rig.groups.setActionGroups(rig.show.actionGroupList());
    rig.groups.start();
    rig.groups.setInternalLogs(true);
    for (uint group : {1u, 2u})
        EXPECT_TRUE(rig.groups.getActionEngine(group, 1)->internalLogs());
    ActionsEngine* actions = rig.actionsOf(1);
    actions->setEnabled(false);
    EXPECT_FALSE(actions->getEngine(1)->enabled());
    EXPECT_EQ(actions->getEngine(1)->state(), PluginEngine::Disabled);
    EXPECT_TRUE(rig.actionsOf(2)->getEngine(1)->enabled());
}

TEST(ActionManagers, RootEngineRunsTheShowsActions)
{
    common::testing::ManualClock<Timestamp, std::uint64_t> clock(1000);
    ManagersRig rig;
    rig.script->setScript(QStringLiteral("action.onUpdate(function (dt) { console.log('tick ' + dt); })"));
    rig.addAction(rig.addGroup(1), 1);
    EngineSlots places;
    ScriptEngineSlots::fill(places);
    Engine root(places);
    auto* groups = static_cast<ActionGroupsEngine*>(root.child(EngineSlotId::Actions));
    QStringList lines;
    QObject::connect(groups, &ActionGroupsEngine::consoleLog,
        [&lines](uint group, uint action, const QString& msg) { lines << QStringLiteral("%1/%2 %3").arg(group).arg(action).arg(msg); });
    root.setShow(&rig.show);
    root.start();
    root.update();
    clock.advance(20);
    root.update();
    EXPECT_EQ(joined(lines), joined({"1/1 tick 500", "1/1 tick 20"})) << "a first tick counts as the longest step";
    ASSERT_NE(root.child(EngineSlotId::DebugActions), nullptr);
    EXPECT_TRUE(root.child(EngineSlotId::DebugActions)->running());
    root.stop();
    EXPECT_TRUE(groups->engines().isEmpty());
}

} // namespace
} // namespace tesmir
