#include "scripting/ActionEngine.h"
#include "scripting/JavaScriptEngine.h"
#include "scripting/tests/ShowRig.h"

#include "common/testing/WaitFor.h"
#include "model/show/ActionParam.h"
#include "model/show/ActionParamList.h"

#include <gtest/gtest.h>

namespace tesmir {
namespace {

using common::testing::runQueued;
using jstest::ConsoleRecord;
using jstest::EngineRig;
using jstest::joined;

const QString FIXTURE = QStringLiteral(R"(
console.log("evaluated");
var speed = action.addDouble({ name: "speed", value: 2, from: 0, to: 10 });
var total = 0;
action.onEnable(function () { console.log("enabled " + speed.value); });
action.onUpdate(function (dt) { total += dt; console.log("tick " + total); });
action.onDisable(function () { console.log("disabled"); });
)");

TEST(ActionEngine, RunsTheScriptThroughItsLifeCycle)
{
    EngineRig rig(FIXTURE);
    rig.engine.start();
    EXPECT_EQ(rig.engine.state(), PluginEngine::Enabled);
    EXPECT_EQ(joined(rig.console.take()), joined(QStringList({"log evaluated", "debug Enable Action act", "log enabled 2"})));

    // The same dt twice, a new one, the first again: each call sees its own dt.
    rig.engine.onUpdate(16);
    rig.engine.onUpdate(16);
    rig.engine.onUpdate(17);
    rig.engine.onUpdate(16);
    EXPECT_EQ(joined(rig.console.take()), joined(QStringList({"log tick 16", "log tick 32", "log tick 49", "log tick 65"})));

    rig.action->setEnabled(false);
    EXPECT_TRUE(rig.console.lines.isEmpty()) << "the action's switch takes effect on a later turn";
    runQueued();
    EXPECT_EQ(joined(rig.console.take()), joined(QStringList({"debug Disable Action act", "log disabled"})));
    rig.engine.onUpdate(16);
    EXPECT_TRUE(rig.console.take().isEmpty());
    rig.action->setEnabled(true);
    runQueued();

    // An edited script restarts the action; the operator's value survives.
    rig.param("speed")->setValue(7.0);
    rig.console.take();
    rig.script->setScript(FIXTURE + QStringLiteral("console.log('edited')"));
    runQueued();
    EXPECT_EQ(joined(rig.console.take()), joined(QStringList({"debug Disable Action act", "log disabled", "log evaluated", "log edited",
            "debug Enable Action act", "log enabled 7"})));
    EXPECT_EQ(rig.param("speed")->value(), QVariant(7.0));

    // A reload starts every parameter from its declared default.
    emit rig.action->requestReload();
    runQueued();
    EXPECT_EQ(rig.param("speed")->value(), QVariant(2.0));
    EXPECT_TRUE(rig.console.take().endsWith("log enabled 2"));
}

TEST(ActionEngine, OwnSwitchCallsTheCallbacksWithoutEvaluatingAgain)
{
    EngineRig rig(FIXTURE);
    rig.engine.setInternalLogs(false);
    rig.engine.start();
    rig.console.take();
    rig.engine.setEnabled(false);
    rig.engine.setEnabled(true);
    EXPECT_EQ(joined(rig.console.take()), joined(QStringList({"log disabled", "log enabled 2"})));
}

TEST(ActionEngine, TopLevelThrowFillsTheErrorAndKeepsEarlierParameters)
{
    EngineRig rig(QStringLiteral("var a = action.addInt('a');"));
    rig.engine.start();
    rig.param("a")->setValue(5);

    rig.script->setScript(QStringLiteral("var a = action.addInt('a');\nvar b = action.addBool('b');\nthrow new "
                                         "RangeError('bad');\nvar c = action.addBool('c');"));
    runQueued();

    EXPECT_EQ(rig.engine.state(), PluginEngine::Stopped);
    EXPECT_EQ(rig.engine.jsEngine(), nullptr);
    EXPECT_EQ(rig.action->scriptErrorName(), QStringLiteral("RangeError"));
    EXPECT_EQ(rig.action->scriptErrorMessage(), QStringLiteral("bad"));
    EXPECT_EQ(rig.action->scriptErrorLineNumber(), 3);
    EXPECT_FALSE(rig.action->scriptErrorStack().isEmpty());
    EXPECT_TRUE(rig.console.lines.contains(QStringLiteral("error Uncaught RangeError : bad\n  at line 3")));
    ASSERT_NE(rig.param("a"), nullptr);
    EXPECT_EQ(rig.param("a")->value(), QVariant(5));
    EXPECT_NE(rig.param("b"), nullptr);
    EXPECT_EQ(rig.param("c"), nullptr);

    // The next start begins with empty error fields.
    rig.script->setScript(QStringLiteral("var a = action.addInt('a');"));
    runQueued();
    EXPECT_EQ(rig.engine.state(), PluginEngine::Enabled);
    EXPECT_TRUE(rig.action->scriptErrorName().isEmpty());
    EXPECT_EQ(rig.action->scriptErrorLineNumber(), -1);
}

TEST(ActionEngine, LosingTheActionGlobalIsAGenericError)
{
    for (const char* loss : {"action.destroy()", "action = 5"}) {
        SCOPED_TRACE(loss);
        EngineRig rig(QStringLiteral("action.onUpdate(function () {}); ") + QString::fromLatin1(loss));
        rig.engine.start();
        runQueued();
        rig.engine.onUpdate(16);
        EXPECT_EQ(rig.engine.state(), PluginEngine::Stopped);
        EXPECT_EQ(rig.action->scriptErrorName(), QStringLiteral("GenericError"));
        EXPECT_EQ(rig.action->scriptErrorMessage(),
            QStringLiteral("'action' Object has been destroyed by user. Please don't call 'action.destroy()', nor "
                           "update the action variable"));
        EXPECT_EQ(rig.action->scriptErrorLineNumber(), 0);
    }
}

TEST(ActionEngine, StaysStoppedWithoutAScriptToRun)
{
    {
        EngineRig rig{QString()};
        rig.engine.start();
        EXPECT_EQ(rig.engine.state(), PluginEngine::Stopped) << "empty text";
        EXPECT_EQ(rig.engine.jsEngine(), nullptr);
    }
    {
        EngineRig rig(FIXTURE);
        rig.action->setScriptUid(99);
        rig.engine.start();
        EXPECT_EQ(rig.engine.state(), PluginEngine::Stopped) << "no such script";
        rig.action->setScriptUid(rig.script->uid());
        EXPECT_EQ(rig.engine.state(), PluginEngine::Enabled) << "pointing at the script starts it";
        rig.script->setScript(QString());
        runQueued();
        EXPECT_EQ(rig.engine.state(), PluginEngine::Stopped) << "emptied text";
    }
}

TEST(ActionEngine, ScriptsSeeOnlyTheirGlobals)
{
    EngineRig rig(QStringLiteral("console.log(typeof action, typeof show, typeof Vector2D, typeof Vector3D, "
                                 "show.getTarget(1) === null)"));
    rig.engine.start();
    EXPECT_EQ(rig.console.lines.value(0), QStringLiteral("log objectobjectfunctionfunctiontrue"));
}

// The views and vectors the script did not keep are the collector's: it queues their deletion
// for the event loop, and until then the interpreter no longer wraps them. A read in that window
// hands a new one, never null, whichever cache the view came from.
TEST(ActionEngine, ViewsTheCollectorTookAreMadeAnewBeforeTheirDeletionRuns)
{
    EngineRig rig(QStringLiteral(R"(
var target = action.addTarget({ name: "target", value: 1 });
var module = action.addModule({ name: "module", value: 1 });
var area = action.addActionArea({ name: "area", value: 1 });
var vector = action.addVector3D("vector");
var reads = {
    "target param": function () { return target.value; },
    "module param": function () { return module.value; },
    "area param": function () { return area.value; },
    "vector param": function () { return vector.value; },
    "show.getTarget": function () { return show.getTarget(1); },
    "show.trackers": function () { return show.trackers[0]; },
    "target position": function () { return show.getTarget(1).position; },
    "tracker speed": function () { return show.getTracker(1).speed; },
};
function nulls() {
    return Object.keys(reads).filter(function (name) {
        try {
            return reads[name]() === null;
        } catch (error) {
            return true;
        }
    }).join();
}
)"));
    rig.show.targetList()->insert(1);
    rig.show.trackerList()->insert(1);
    rig.show.moduleList()->insert(1);
    rig.show.actionAreaList()->insert(1);
    rig.engine.start();
    ASSERT_EQ(rig.engine.state(), PluginEngine::Enabled);
    JavaScriptEngine* js = rig.engine.jsEngine();
    const auto nulls = [js] { return js->evaluate(QStringLiteral("nulls()")).toString().toStdString(); };
    EXPECT_EQ(nulls(), "");
    js->collectGarbage();
    EXPECT_EQ(nulls(), "") << "read before the deletions ran";
    runQueued();
    EXPECT_EQ(nulls(), "");
}

} // namespace
} // namespace tesmir
