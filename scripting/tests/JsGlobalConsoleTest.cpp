/*
 * Runs short scripts in a JavaScriptEngine and compares what its console, callback settings and
 * shutdown do with fixed results. The console tests register the console, attach a SignalRecord
 * and compare its lines, made of the level, a space and the text. The JsObject tests keep C++
 * handles to objects built on an engine, then switch settings or stop the engine and ask the
 * objects again. Where log text matters, the LogCapture is declared before the engine, so it is
 * destroyed after it.
 */
#include "scripting/JavaScriptEngine.h"
#include "scripting/JsObject.h"
#include "scripting/tests/TestObjects.h"

#include "common/testing/LogCapture.h"
#include "common/testing/ManualClock.h"
#include "common/testing/WaitFor.h"
#include "model/Logger.h"
#include "model/Timestamp.h"

#include <QPointer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tesmir {
namespace {

using common::testing::LogCapture;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using jstest::SignalRecord;

struct ConsoleCase {
    // Becomes the suffix of the generated test name, so it must be unique in the suite and hold
    // only letters, digits and underscores.
    const char* name;
    const char* script;
    // Complete and in order: a surplus or missing line fails the match as well.
    std::vector<std::string> lines;
};

class JsGlobalConsoleTest : public ::testing::TestWithParam<ConsoleCase> { };

TEST_P(JsGlobalConsoleTest, Prints)
{
    JavaScriptEngine engine;
    engine.registerConsole();
    SignalRecord record(engine);
    engine.evaluate(QString::fromUtf8(GetParam().script));
    EXPECT_THAT(record.lines, ElementsAreArray(GetParam().lines));
}

// Arguments and nested arrays are joined with nothing between them, so [1, [2, 3]], 'x' prints
// 123x. Assert prints for the literal false alone, not for 0, undefined, null or ''. In the
// self-holding array every visit prints one 1 before descending; 63 visits plus the argument array
// make 64 levels.
INSTANTIATE_TEST_SUITE_P(Calls, JsGlobalConsoleTest,
    ::testing::Values(ConsoleCase { "NoSeparator", "console.log('a', 'b')", { "log ab" } },
        ConsoleCase { "NestedArrays", "console.log([1, [2, 3]], 'x')", { "log 123x" } },
        ConsoleCase { "PlainObject", "console.log({})", { "log [object Object]" } },
        ConsoleCase { "NoArgument", "console.log()", { "log " } },
        ConsoleCase { "Levels", "console.debug(1); console.warn(2); console.error(3, 4)",
            { "debug 1", "warn 2", "error 34" } },
        ConsoleCase { "AssertOnlyOnFalse",
            "console.assert(0, 'a'); console.assert(undefined, 'b'); console.assert(null, 'c');"
            "console.assert('', 'd'); console.assert(false, 'e', 1); console.assert(false)",
            { "error e1", "error " } },
        ConsoleCase { "Counters",
            "console.count('c'); console.count('c'); console.count('c'); console.countReset('c');"
            "console.countReset('never'); console.count('c')",
            { "log c: 1", "log c: 2", "log c: 3", "log c: 1" } },
        ConsoleCase { "Clear", "console.clear()", { "clear" } },
        // Printing stops at a fixed depth; the call's own argument array is its first level.
        ConsoleCase { "ArrayHoldingItself", "var a = [1]; a.push(a); console.log(a)",
            { "log " + std::string(63, '1') } }),
    [](const ::testing::TestParamInfo<ConsoleCase>& param) { return std::string(param.param.name); });

// The timer starts at 1000. The repeat at 1005 only warns and keeps that start, so the end at 1012
// gives 12 ms. Ending removes the timer, which is why the second timeEnd warns.
TEST(JsGlobalConsole, TimersMeasureFromTheFirstStart)
{
    common::testing::ManualClock<Timestamp, std::uint64_t> clock(1000);
    JavaScriptEngine engine;
    engine.registerConsole();
    SignalRecord record(engine);

    engine.evaluate(QStringLiteral("console.time('t')"));
    clock.advance(5);
    engine.evaluate(QStringLiteral("console.time('t')"));
    clock.advance(7);
    engine.evaluate(QStringLiteral("console.timeEnd('t'); console.timeEnd('t')"));

    EXPECT_THAT(record.lines, ElementsAre("warn Timer 't' already exists", "log t: 12 ms", "warn Timer 't' does not exists"));
}

TEST(JsGlobalConsole, SecondRegistrationKeepsTheFirst)
{
    LogCapture<Logger> log;
    JavaScriptEngine engine;
    engine.registerConsole();
    const auto first = engine.evaluate(QStringLiteral("console"));
    engine.registerConsole();
    EXPECT_EQ(log.onlyLineWithoutAddress(), "error Js console already exist, don't need to register it");
    EXPECT_TRUE(engine.evaluate(QStringLiteral("console")).strictlyEquals(first));

    // Attached after both registrations: a second console wired to the engine would show up here
    // as a repeated line.
    SignalRecord record(engine);
    engine.evaluate(QStringLiteral("console.log('once')"));
    EXPECT_THAT(record.lines, ElementsAre("log once"));
}

TEST(JsObject, SafeCallFollowsTheEngine)
{
    JavaScriptEngine engine;
    auto* object = new JsObject(&engine);
    engine.newQObject(object);
    engine.evaluate(QStringLiteral("var calls = 0"));
    auto callback = engine.evaluate(QStringLiteral("(function (n) { calls += n })"));

    EXPECT_TRUE(object->safeCall(callback, { QJSValue(2) }));
    engine.setCallbacksEnabled(false);
    // True is also returned when the function was skipped, so the result does not tell whether the
    // callback ran; the counter does.
    EXPECT_TRUE(object->safeCall(callback, { QJSValue(10) }));
    EXPECT_EQ(engine.evaluate(QStringLiteral("calls")).toInt(), 2) << "not called while callbacks are off";

    engine.setCallbacksEnabled(true);
    engine.setAllowNestedJsCallDuringEvaluation(false);
    EXPECT_TRUE(object->nestedCallCurrentlyAllowed());
    engine.setAllowNestedJsCallDuringEvaluation(true);

    // Not handed to newQObject, so it does not go with the interpreter and can still be called
    // after stop(), unlike object above.
    JsObject survivor(&engine);
    engine.stop();
    EXPECT_FALSE(survivor.safeCall(callback, {}));
    EXPECT_FALSE(engine.isRunning()) << "a callback starts no interpreter";
}

TEST(JsObject, NestedCallsAllowedOutsideEvaluationOnly)
{
    JavaScriptEngine engine;
    engine.setAllowNestedJsCallDuringEvaluation(false);
    auto* object = new jstest::Reentry(&engine);
    engine.newGlobalObject(QStringLiteral("native"), object);
    // Starts as true so that the test fails if the signal does not arrive during the evaluation.
    bool during = true;
    QObject::connect(&engine, &JavaScriptEngine::consoleLog, [&] { during = object->nestedCallCurrentlyAllowed(); });
    engine.registerConsole();
    engine.evaluate(QStringLiteral("console.log('x')"));
    EXPECT_FALSE(during);
    EXPECT_TRUE(object->nestedCallCurrentlyAllowed());
}

TEST(JsObject, LeakWatchReportsAndDeletesAnUnregisteredObject)
{
    LogCapture<Logger> log;
    JavaScriptEngine engine;
    // QPointer turns null when its object is deleted, which lets both objects be checked after the
    // engine may have destroyed them.
    QPointer<JsObject> leaked = new JsObject(&engine);
    QPointer<JsObject> registered = new JsObject(&engine);
    engine.newQObject(registered);

    engine.stop();
    EXPECT_TRUE(log.contains("JsObject never registered with JavaScriptEngine::newQObject. Parent is "));
    EXPECT_FALSE(log.contains("Memory leak detected"));
    EXPECT_FALSE(leaked.isNull()) << "deleted a turn later";
    EXPECT_TRUE(registered.isNull()) << "went with its interpreter";

    // Runs the postponed deletion. Only then does the second message appear, bringing the log to
    // two lines.
    common::testing::runQueued();
    EXPECT_TRUE(leaked.isNull());
    EXPECT_EQ(log.count("Memory leak detected: QJSEngine destroyed before JsObjectTo fix this memory leak"), 1);
    EXPECT_EQ(log.lines().size(), 2U);
}

} // namespace
} // namespace tesmir
