/*
 * Exercises JavaScriptEngine from the C++ side: error reporting, nested calls, the global scope,
 * the wrapper cache and module stubs. Scripts leave their results in global variables, which a
 * later evaluate() reads back. An uncaught error stops the interpreter; the next evaluate() starts
 * a fresh one, while call() does not, so values and globals from before the error are gone.
 * Reentry is the object through which a script calls back into the engine that is running it.
 */
#include "scripting/JavaScriptEngine.h"
#include "scripting/JsObject.h"
#include "scripting/JsVector2D.h"
#include "scripting/JsVector3D.h"
#include "scripting/tests/TestObjects.h"

#include "common/testing/LogCapture.h"
#include "model/Logger.h"

#include <QJSEngine>
#include <QPointer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace tesmir {
namespace {

using common::testing::LogCapture;
using ::testing::ElementsAre;
using jstest::Reentry;
using jstest::SignalRecord;

// Lists own properties of the global object, including those that are not enumerable. A set makes
// the comparison independent of their order.
std::set<QString> globalNames(QJSEngine& engine)
{
    const auto list = engine.evaluate(QStringLiteral("Object.getOwnPropertyNames(this)")).toVariant().toStringList();
    return { list.begin(), list.end() };
}

TEST(JavaScriptEngine, UncaughtErrorIsReportedAndStopsTheInterpreter)
{
    JavaScriptEngine engine;
    SignalRecord record(engine);
    const auto result = engine.evaluate(QStringLiteral("var a = 1;\nthrow new RangeError('boom')"));

    EXPECT_TRUE(result.isError());
    EXPECT_THAT(record.lines,
        ElementsAre("error Uncaught RangeError : boom\n  at line 2", "scriptError RangeError | boom | 2 | stack"));
    EXPECT_FALSE(engine.isRunning());
    EXPECT_EQ(engine.lastError(), QStringLiteral("Uncaught RangeError : boom\n  at line 2"));

    // With no interpreter running, call() returns false before the kind of value matters; on a
    // running engine the same non-function gives true, as CallOfANonFunctionDoesNothing shows.
    QJSValue notAFunction(1);
    EXPECT_FALSE(engine.call(notAFunction, {}));
    EXPECT_FALSE(engine.isRunning()) << "a call starts no interpreter";

    EXPECT_EQ(engine.evaluate(QStringLiteral("40 + 2")).toInt(), 42) << "a fresh interpreter";
    EXPECT_TRUE(engine.isRunning());
    EXPECT_TRUE(engine.lastError().isEmpty());
}

TEST(JavaScriptEngine, UncaughtErrorInACallReturnsFalse)
{
    JavaScriptEngine engine;
    SignalRecord record(engine);
    auto thrower = engine.evaluate(QStringLiteral("(function () {\n\n  throw new TypeError('bad') })"));
    EXPECT_FALSE(engine.call(thrower, {}));
    EXPECT_THAT(record.lines,
        ElementsAre("error Uncaught TypeError : bad\n  at line 3", "scriptError TypeError | bad | 3 | stack"));
    EXPECT_FALSE(engine.isRunning());
}

TEST(JavaScriptEngine, NestedCallsStopAtTheLimit)
{
    LogCapture<Logger> log;
    JavaScriptEngine engine;
    engine.newGlobalObject(QStringLiteral("native"), new Reentry(&engine));
    // Each dive() calls itself through C++, so every turn adds one nested engine call. The refused
    // call surfaces in the script as an exception, which the innermost dive() catches, so the
    // recursion unwinds normally.
    engine.evaluate(QStringLiteral(R"(
        var depth = 0, deepest = 0, caught = '', levels = [];
        function dive() {
            ++depth;
            deepest = Math.max(deepest, depth);
            try { native.call(dive) } catch (e) { caught = e.message }
            levels.push(native.level());
            --depth;
        })"));
    auto dive = engine.evaluate(QStringLiteral("dive"));

    ASSERT_TRUE(engine.call(dive, {}));
    EXPECT_EQ(engine.evaluate(QStringLiteral("deepest")).toInt(), JavaScriptEngine::DEFAULT_MAX_NESTED_CALL_LEVEL);
    EXPECT_EQ(engine.evaluate(QStringLiteral("caught")).toString(), QStringLiteral("Max nested call level 50 reached"));
    // Levels are pushed while unwinding: the innermost call writes 50 first and the outermost
    // writes 1 last, at index 49.
    EXPECT_EQ(engine.evaluate(QStringLiteral("levels[0] + ',' + levels[49]")).toString(), QStringLiteral("50,1"));
    EXPECT_EQ(engine.nestedCallLevel(), 0);
    EXPECT_EQ(log.count("maximum nested call level 50 has been reached."), 1);

    // Only deepest and levels need a reset, because each dive() has already taken its own step off
    // depth.
    engine.evaluate(QStringLiteral("deepest = 0; levels = []"));
    EXPECT_TRUE(engine.call(dive, {})) << "the limit holds per nesting, not for ever";
    EXPECT_EQ(engine.evaluate(QStringLiteral("deepest")).toInt(), 50);
}

TEST(JavaScriptEngine, CallOfANonFunctionDoesNothing)
{
    JavaScriptEngine engine;
    QJSValue number(3);
    // A value that cannot be called is not an error: the call reports success and the interpreter
    // keeps running.
    EXPECT_TRUE(engine.call(number, {}));
    EXPECT_TRUE(engine.isRunning());
}

TEST(JavaScriptEngine, CallsDuringEvaluationCanBeRefused)
{
    JavaScriptEngine engine;
    engine.setAllowNestedJsCallDuringEvaluation(false);
    engine.newGlobalObject(QStringLiteral("native"), new Reentry(&engine));
    // The inner evaluate() sits between the two calls on purpose: its end must not lift the
    // refusal, since the outer evaluation is still going on. Neither call runs bump(), so ran
    // stays 0.
    engine.evaluate(QStringLiteral(R"(
        var ran = 0;
        function bump() { ++ran }
        var before = native.call(bump);
        native.evaluate('1 + 1');
        var after = native.call(bump);
        [before, after, ran].join())"));
    EXPECT_EQ(engine.evaluate(QStringLiteral("[before, after, ran].join()")).toString(), QStringLiteral("false,false,0"))
        << "refused also after an inner evaluation ended";

    // No evaluation is in progress any more, so the same function may now be called from C++.
    auto bump = engine.evaluate(QStringLiteral("bump"));
    EXPECT_TRUE(engine.call(bump, {}));
    EXPECT_EQ(engine.evaluate(QStringLiteral("ran")).toInt(), 1);
}

TEST(JavaScriptEngine, ScriptsSeeOnlyTheBuiltInsAndTheRegisteredGlobals)
{
    JavaScriptEngine engine;
    engine.registerConsole();
    JsVector2D::registerAsGlobal(engine);
    JsVector3D::registerAsGlobal(engine);

    // In JavaScript typeof gives "undefined" for an undeclared name instead of throwing, so the
    // probes neither fail nor stop the interpreter.
    for (const char* name : { "Qt", "XMLHttpRequest", "print", "gc", "qsTr", "require", "process", "importModule" })
        EXPECT_EQ(engine.evaluate(QStringLiteral("typeof ") + name).toString(), QStringLiteral("undefined")) << name;
    // The SyntaxError shows that the import is turned down when the source is parsed, before any
    // of it runs.
    const auto dynamicImport = engine.evaluate(QStringLiteral("import('file:///etc/passwd')"));
    EXPECT_EQ(dynamicImport.property(QStringLiteral("name")).toString(), QStringLiteral("SyntaxError"));

    // The uncaught SyntaxError stopped the interpreter, and a new one starts without the console
    // and vector globals, so they are registered again before the names are compared.
    engine.restartIfNotRunning();
    engine.registerConsole();
    JsVector2D::registerAsGlobal(engine);
    JsVector3D::registerAsGlobal(engine);
    // A plain QJSEngine gives the list of built-ins, so the test needs no fixed list for a Qt
    // version. Set equality catches a missing name as well as an extra one.
    QJSEngine fresh;
    auto expected = globalNames(fresh);
    expected.insert({ QStringLiteral("console"), QStringLiteral("__console"), QStringLiteral("Vector2D"),
        QStringLiteral("Vector3D") });
    EXPECT_EQ(globalNames(*engine.jsEngine()), expected);
}

TEST(JavaScriptEngine, GlobalObjects)
{
    JavaScriptEngine engine;
    auto* native = new Reentry(&engine);
    engine.newGlobalObject(QStringLiteral("native"), native);
    engine.setGlobalProperty(QStringLiteral("number"), QJSValue(5));
    EXPECT_EQ(engine.getGlobalObject(QStringLiteral("native")), native);
    // A property that exists but holds a number gives null, just like a missing name.
    EXPECT_EQ(engine.getGlobalObject(QStringLiteral("number")), nullptr);
    EXPECT_EQ(engine.getGlobalObject(QStringLiteral("missing")), nullptr);
    engine.stop();
    EXPECT_EQ(engine.getGlobalObject(QStringLiteral("native")), nullptr);
}

TEST(JavaScriptEngine, WrapperCacheRefusesBadEntries)
{
    LogCapture<Logger> log;
    JavaScriptEngine engine;
    QObject object;
    QObject otherParent;
    auto* owned = new JsObject(&engine);
    // Moving the wrapper to another parent is what makes it count as not owned by the engine in
    // the third case. otherParent deletes it at the end of the test.
    owned->setParent(&otherParent);
    struct Case {
        QObject* object;
        JsObject* wrapper;
        const char* message;
    };
    for (const auto& refused : { Case { nullptr, owned, "Fail to cache null object" },
             Case { &object, nullptr, "Fail to cache null wrapper" },
             Case { &object, owned, "Fail to cache object wrapper that isn't own by the engine" } }) {
        log.clear();
        EXPECT_FALSE(engine.cacheObjectWrapper(refused.object, refused.wrapper));
        // Expects exactly one log line per refusal, so a case must stop at its first failed check.
        EXPECT_EQ(log.onlyLineWithoutAddress(), std::string("error ") + refused.message);
        EXPECT_EQ(engine.getCachedObjectWrapper(&object), nullptr);
    }

    // Created while the interpreter runs but cached after stop(), so the missing interpreter is
    // the only reason for the refusal. The wrapper was never handed over, and the test deletes it
    // itself.
    auto* wrapper = new JsObject(&engine);
    engine.stop();
    log.clear();
    EXPECT_FALSE(engine.cacheObjectWrapper(&object, wrapper));
    EXPECT_TRUE(log.contains("Fail to cache object wrapper without engine"));
    delete wrapper;
}

TEST(JavaScriptEngine, WrapperCacheKeepsTheFirstAndForgetsOnEitherDestruction)
{
    JavaScriptEngine engine;
    auto object = std::make_unique<QObject>();
    auto* first = new JsObject(&engine);
    auto* second = new JsObject(&engine);
    engine.newQObject(first);
    engine.newQObject(second);

    EXPECT_TRUE(engine.cacheObjectWrapper(object.get(), first));
    // A second wrapper for the same object is refused and the first stays, so a script keeps
    // seeing one identity per object.
    EXPECT_FALSE(engine.cacheObjectWrapper(object.get(), second));
    EXPECT_EQ(engine.getCachedObjectWrapper(object.get()), first);
    EXPECT_EQ(engine.getCachedObjectWrapper(nullptr), nullptr);

    delete first;
    EXPECT_EQ(engine.getCachedObjectWrapper(object.get()), nullptr) << "the wrapper went";

    EXPECT_TRUE(engine.cacheObjectWrapper(object.get(), second));
    // The address serves only as a lookup key after reset() and is not dereferenced. A leftover
    // entry could otherwise be found for a new object placed at the same address.
    QObject* const gone = object.get();
    object.reset();
    EXPECT_EQ(engine.getCachedObjectWrapper(gone), nullptr) << "the object went";
}

TEST(JavaScriptEngine, ModuleStubsKeepNamesAsValues)
{
    JavaScriptEngine engine;
    engine.evaluate(QStringLiteral(R"(
        var calls = [];
        var view = {
            __callFunction: function (name, args) { calls.push('call ' + name + ' ' + args.join('/')) },
            __registerCallback: function (name, f) { calls.push('register ' + name + ' ' + typeof f) }
        };)"));
    // If the name were pasted into script source, its quote would end the string literal and the
    // rest would run, adding an "injected" entry to calls. Passed as a value, it comes back
    // unchanged in the expected text.
    const QString hostile = QStringLiteral("x') ; calls.push('injected'); ('");
    auto view = engine.evaluate(QStringLiteral("view"));
    // The C++ value refers to the same object as the script's variable view, so the stubs set here
    // are visible to the next evaluation. A "function" stub forwards its name and arguments to
    // __callFunction, a "callback" stub its name and function to __registerCallback.
    view.setProperty(QStringLiteral("send"), engine.newModuleStub(QStringLiteral("function"), hostile));
    view.setProperty(QStringLiteral("onReceive"), engine.newModuleStub(QStringLiteral("callback"), QStringLiteral("onReceive")));
    engine.evaluate(QStringLiteral("view.send(1, 2); view.onReceive(function () {})"));

    EXPECT_EQ(engine.evaluate(QStringLiteral("calls.join('|')")).toString(),
        QStringLiteral("call ") + hostile + QStringLiteral(" 1/2|register onReceive function"));
}

} // namespace
} // namespace tesmir
