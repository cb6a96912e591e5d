/*
 * Drives a DebugActionsEngine through the request signals of a show's scripts and checks which
 * debug actions exist, what reaches the console and what is logged. LiveRig ties show, engine,
 * manual clock and log capture together; a test emits a request, advances the clock or runs queued
 * events, then looks at entries(), the show's debug action list and take(). Requests count only
 * after engine.start(), and part of their effect arrives only once runQueued() has run.
 */
#include "scripting/ActionEngine.h"
#include "scripting/DebugActionsEngine.h"
#include "scripting/tests/ShowRig.h"

#include "common/testing/LogCapture.h"
#include "common/testing/ManualClock.h"
#include "common/testing/WaitFor.h"
#include "model/Logger.h"
#include "model/Timestamp.h"

#include <gtest/gtest.h>

namespace tesmir {
namespace {

using common::testing::runQueued;
using jstest::joined;
using Clock = common::testing::ManualClock<Timestamp, std::uint64_t>;
using Log = common::testing::LogCapture<Logger>;

struct LiveRig {
    LiveRig()
    {
        // Uid 12 prefixes the captured console lines and is the key for getDebugAction() and
        // getActionEngine(). The script logs once on evaluation and once per update, so the output
        // tells a new evaluation from a tick.
        script = show.actionScriptList()->insert(12, [](ActionScript* s) {
            s->setName(QStringLiteral("walk"));
            s->setScript(QStringLiteral("console.log('evaluated'); action.onUpdate(function () { console.log('tick'); })"));
        });
        other = show.actionScriptList()->insert(13, [](ActionScript* s) { s->setScript(QStringLiteral("1")); });
        engine.setShow(&show);
        engine.setInternalLogs(false);
        QObject::connect(&engine, &DebugActionsEngine::consoleLog,
            [this](uint uid, const QString& msg) { lines << QStringLiteral("%1 %2").arg(uid).arg(msg); });
        QObject::connect(
            &engine, &DebugActionsEngine::consoleClear, [this](uint uid) { lines << QStringLiteral("%1 clear").arg(uid); });
    }

    // Hands over the lines gathered since the previous call and empties the list, so an
    // expectation covers only what happened in between.
    QStringList take()
    {
        QStringList taken = lines;
        lines.clear();
        return taken;
    }

    // Members are built in this order and destroyed in reverse: clock and log exist before the
    // show and the engine, and the engine goes before the show it was given by setShow().
    Clock clock { 100000 };
    Log log;
    Show show;
    ActionScript* script = nullptr;
    ActionScript* other = nullptr;
    DebugActionsEngine engine;
    QStringList lines;
};

TEST(DebugActionsEngine, RepeatedRequestsKeepOneTestUntilItExpires)
{
    LiveRig rig;
    emit rig.script->requestTestLive();
    EXPECT_TRUE(rig.engine.entries().isEmpty()) << "a stopped engine ignores requests";

    rig.engine.start();
    // Requests come at 100000, 101000 and so on up to 109000, and the loop ends at 110000. Ten
    // seconds outlast the lifetime, so the entry survives only because a repeated request renews
    // it.
    for (int i = 0; i < 10; ++i) {
        emit rig.script->requestTestLive();
        rig.clock.advance(1000);
        rig.engine.deleteExpiredActions();
    }
    ASSERT_EQ(rig.engine.entries().size(), 1);
    EXPECT_EQ(rig.show.debugActionList()->count(), 1);
    Action* debug = rig.engine.getDebugAction(12);
    ASSERT_NE(debug, nullptr);
    EXPECT_EQ(debug->name(), "walk");
    EXPECT_EQ(debug->scriptUid(), 12u);
    EXPECT_EQ(rig.log.count("Start debug Action 12 for script \"walk\"."), 1);
    EXPECT_TRUE(rig.engine.expiryTimerActive());

    // Ten requests gave a single evaluation: the captured lines reach back to the rig's
    // construction and hold "evaluated" once.
    rig.engine.getActionEngine(12)->onUpdate(16);
    EXPECT_EQ(joined(rig.take()), joined({"12 evaluated", "12 tick"}));

    rig.script->setName(QStringLiteral("run"));
    EXPECT_EQ(debug->name(), "run") << "the debug action follows the script's name";

    rig.log.clear();
    // The clock now reads 114000, exactly 5000 ms after the last request at 109000. The limit
    // itself still counts as alive; the next millisecond ends the test.
    rig.clock.advance(4000);
    rig.engine.deleteExpiredActions();
    EXPECT_EQ(rig.engine.entries().size(), 1) << "5000 ms is not past the lifetime";
    rig.clock.advance(1);
    rig.engine.deleteExpiredActions();
    EXPECT_TRUE(rig.engine.entries().isEmpty());
    EXPECT_EQ(rig.engine.getDebugAction(12), nullptr);
    EXPECT_FALSE(rig.engine.expiryTimerActive());
    ASSERT_EQ(rig.log.lines().size(), 2u);
    EXPECT_NE(rig.log.lines()[0].find("Stop expired script : \"run\"."), std::string::npos);
    EXPECT_NE(rig.log.lines()[1].find("Stop debug Action for script \"run\"."), std::string::npos);
}

TEST(DebugActionsEngine, ReloadRestartsARunningTestAndLeavesNoneOtherwise)
{
    LiveRig rig;
    rig.engine.start();
    emit rig.script->requestReload();
    // The clear is emitted during the request itself, while the evaluation waits in the event
    // queue until runQueued().
    EXPECT_EQ(joined(rig.take()), joined({"12 clear"}));
    runQueued();
    EXPECT_EQ(joined(rig.take()), joined({"12 evaluated"}));
    EXPECT_TRUE(rig.engine.entries().isEmpty());
    EXPECT_EQ(rig.show.debugActionList()->count(), 0);

    emit rig.script->requestTestLive();
    // Drops the output of the start, so that the lines checked below come from the reload alone.
    rig.take();
    rig.log.clear();
    emit rig.script->requestReload();
    runQueued();
    EXPECT_EQ(joined(rig.take()), joined({"12 clear", "12 evaluated"}));
    EXPECT_EQ(rig.engine.entries().size(), 1);
    EXPECT_EQ(rig.log.count("Start debug Action"), 1);
    EXPECT_EQ(rig.log.count("Stop debug Action"), 1);

    emit rig.script->requestClearLog();
    // Unlike the clear of a reload, this one is queued, so nothing may show before runQueued().
    EXPECT_TRUE(rig.take().isEmpty());
    runQueued();
    EXPECT_EQ(joined(rig.take()), joined({"12 clear"}));
}

TEST(DebugActionsEngine, EveryTestEndsWithAnyScriptRemovalOrTheStop)
{
    LiveRig rig;
    rig.show.debugActionList()->insert(40);
    rig.engine.start();
    EXPECT_EQ(rig.show.debugActionList()->count(), 0) << "tests left in the show are dropped";

    emit rig.script->requestTestLive();
    // The removed script is 13 while the running test belongs to 12: removing one script ends the
    // tests of the others too.
    rig.show.actionScriptList()->eraseImpl(rig.other->uid());
    EXPECT_TRUE(rig.engine.entries().isEmpty());
    EXPECT_EQ(rig.show.debugActionList()->count(), 0);

    emit rig.script->requestTestLive();
    emit rig.script->requestStopLive();
    EXPECT_TRUE(rig.engine.entries().isEmpty());
    emit rig.script->requestTestLive();
    rig.engine.stop();
    EXPECT_TRUE(rig.engine.entries().isEmpty());
    EXPECT_EQ(rig.show.debugActionList()->count(), 0);
}

// A debug-action list that holds uids up to 5 only.
class SmallActionList : public ActionList {
public:
    SmallActionList() { setMaxUid(5); }
};

TEST(DebugActionsEngine, RefusedDebugActionLeavesNoTest)
{
    LiveRig rig;
    rig.engine.start();
    // The debug action takes the script's uid, 12, which is above the list's maximum of 5, so the
    // insertion is refused and no entry may remain.
    SmallActionList small;
    rig.engine.setDebugActions(&small);
    emit rig.script->requestTestLive();
    EXPECT_TRUE(rig.engine.entries().isEmpty());
    EXPECT_EQ(small.count(), 0);

    // Besides testing the missing list, this detaches small from the engine before it is
    // destroyed, which happens ahead of rig.
    rig.engine.setDebugActions(nullptr);
    emit rig.script->requestTestLive();
    EXPECT_TRUE(rig.engine.entries().isEmpty());
    EXPECT_TRUE(rig.log.contains("Fail to start action engine for script 12 because there is no debugActions"));
}

} // namespace
} // namespace tesmir
