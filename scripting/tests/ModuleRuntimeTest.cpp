/*
 * Drives built-in modules through their life and checks the console lines they leave. ModulesRig
 * runs a modules engine over a show, so adding a module or changing its enabled flag reaches the
 * native engine, whose lines come back tagged with the module's uid; other tests put a single
 * engine behind a script object or wire the full engine tree to the log models. ScriptedModule
 * lets a test fill in the hooks of a native engine and call them directly, to check declarations,
 * parameter handlers and info messages. Some of the work is queued, so results are often read
 * after runQueued().
 */
#include "scripting/BuiltInModuleEngine.h"
#include "scripting/BuiltInModuleEngineFactory.h"
#include "scripting/EngineLogEntryModelConnector.h"
#include "scripting/HelloWorldModuleEngine.h"
#include "scripting/JsGlobalShow.h"
#include "scripting/JsModule.h"
#include "scripting/ModuleEngine.h"
#include "scripting/ModulesEngine.h"
#include "scripting/ModulesLogEntryModelConnector.h"
#include "scripting/ScriptEngineSlots.h"
#include "scripting/TBuiltInModuleEngineFactoryEntry.h"
#include "scripting/tests/ScriptRig.h"
#include "scripting/tests/ShowRig.h"

#include "common/testing/LogCapture.h"
#include "common/testing/ManualClock.h"
#include "common/testing/WaitFor.h"
#include "engines/Engine.h"
#include "model/logs/LogEntryModel.h"
#include "model/logs/LogEntryModelList.h"
#include "model/Logger.h"
#include "model/show/Module.h"
#include "model/show/ModuleList.h"
#include "model/Timestamp.h"

#include <QPointer>

#include <gtest/gtest.h>

namespace tesmir {
namespace {

using common::testing::runQueued;
using jstest::joined;
using Kind = fbs::ModuleBuiltInUid;
using Capture = common::testing::LogCapture<Logger>;

// A module whose hooks the test writes; every hook is logged by name.
class ScriptedModule : public BuiltInModuleEngine {
public:
    using BuiltInModuleEngine::BuiltInModuleEngine;
    using BuiltInModuleEngine::addBool;
    using BuiltInModuleEngine::addCallback;
    using BuiltInModuleEngine::addFunction;
    using BuiltInModuleEngine::addInt;
    using BuiltInModuleEngine::addString;
    using BuiltInModuleEngine::onParamChanged;

    void onInit() override {}
    void onInitFunctions() override { run(functions); }
    void onInitCallbacks() override { run(callbacks); }
    void onInitProperties() override { run(properties); }
    void onEnable() override { run(enable); }
    void onUpdate(int) override {}
    void onDisable() override {}

    // Each runs in the phase of the same name, where its add calls are allowed; enable is used to
    // declare too late.
    std::function<void()> functions;
    std::function<void()> callbacks;
    std::function<void()> properties;
    std::function<void()> enable;

private:
    static void run(const std::function<void()>& hook)
    {
        // A hook the test left unset is an empty std::function, and calling one would throw.
        if (hook)
            hook();
    }
};

// A running modules engine over a show; console lines recorded as "<kind> <uid> <text>".
struct ModulesRig {
    ModulesRig()
    {
        engine.setShow(&show);
        // The engine's own debug lines would mix with the module's; the first test turns them on
        // again for one check.
        engine.setInternalLogs(false);
        engine.setModules(show.moduleList());
        auto record = [this](const char* kind) {
            return [this, kind](uint uid, const QString& msg) {
                lines << QStringLiteral("%1 %2 %3").arg(QString::fromLatin1(kind)).arg(uid).arg(msg);
            };
        };
        QObject::connect(&engine, &ModulesEngine::consoleLog, record("log"));
        QObject::connect(&engine, &ModulesEngine::consoleDebug, record("debug"));
        QObject::connect(&engine, &ModulesEngine::consoleError, record("error"));
    }

    // The name is built from the kind's number, so a HelloWorld module is called m10001 in the
    // expected lines.
    Module* add(uint uid, Kind kind, bool enabled = true)
    {
        return show.moduleList()->insert(uid, [kind, enabled](Module* m) {
            m->setName(QStringLiteral("m%1").arg(int(kind)));
            m->setPluginUidBuiltIn(kind);
            m->setEnabled(enabled);
        });
    }
    QStringList take()
    {
        // Queued work may still add lines, so it runs before the list is copied and emptied.
        runQueued();
        QStringList taken = lines;
        lines.clear();
        return taken;
    }

    // Declared first so that it exists before the engine and outlives it; time stands at 1000
    // until a test advances it.
    common::testing::ManualClock<Timestamp, std::uint64_t> clock { 1000 };
    Show show;
    ModulesEngine engine;
    QStringList lines;
};

TEST(ModuleRuntime, HelloWorldGoesThroughItsHooksAndAnswersScripts)
{
    ModulesRig rig;
    Module* module = rig.add(3, Kind::HelloWorld);
    rig.engine.start();
    EXPECT_EQ(joined(rig.take()),
        joined({"log 3 onInit", "log 3 onInitFunctions", "log 3 onInitCallbacks", "log 3 onInitProperties", "log 3 onEnable"}));
    EXPECT_EQ(module->functionNames(), QStringList({"hello"}));
    EXPECT_EQ(module->callbackNames(), QStringList({"helloCallback"}));

    // The line of the first tick is dropped; the clock then goes from 1000 to 1033, so the next
    // tick reports "onUpdate 33".
    rig.engine.update();
    rig.take();
    rig.clock.advance(33);
    rig.engine.update();
    emit module->requestFunctionCall(QStringLiteral("hello"), {5});
    emit module->requestFunctionCall(QStringLiteral("hello"), {});
    EXPECT_EQ(joined(rig.take()), joined({"log 3 onUpdate 33", "log 3 Hello World 5", "log 3 Hello World"}));

    QList<QVariantList> callbacks;
    QObject::connect(module, &Module::requestCallbackCall,
        [&callbacks](const QString& name, const QVariantList& args) { callbacks << (QVariantList {name} + args); });
    auto* hello = qobject_cast<HelloWorldModuleEngine*>(rig.engine.getEngine(3)->builtInEngine());
    ASSERT_NE(hello, nullptr);
    hello->callHelloCallback();
    EXPECT_EQ(callbacks, QList<QVariantList>({{"helloCallback", "Hello", "World"}}));

    module->setEnabled(false);
    EXPECT_EQ(joined(rig.take()), joined({"log 3 onDisable"}));
    // Neither the tick nor the call may leave a line while the module is disabled; only onEnable
    // is expected afterwards.
    rig.clock.advance(33);
    rig.engine.update();
    emit module->requestFunctionCall(QStringLiteral("hello"), {});
    module->setEnabled(true);
    EXPECT_EQ(joined(rig.take()), joined({"log 3 onEnable"})) << "enabling again re-creates nothing";
    EXPECT_EQ(rig.engine.getEngine(3)->builtInEngine(), hello);

    rig.engine.setInternalLogs(true);
    // A QPointer turns null when its object is destroyed, so it can be read after the engine has
    // gone, where hello would dangle.
    QPointer<BuiltInModuleEngine> native = hello;
    rig.engine.stop();
    EXPECT_EQ(joined(rig.take()), joined({"debug 3 Disable Module m10001", "log 3 onDisable"}));
    EXPECT_TRUE(native.isNull()) << "released at stop";
}

TEST(ModuleRuntime, KindsWithoutNativeEngineStayStopped)
{
    Capture log;
    ModulesRig rig;
    Module* udp = rig.add(1, Kind::Udp);
    // Carries the same number as HelloWorld but is not marked built in, so that number alone must
    // not select the native engine.
    Module* script = rig.show.moduleList()->insert(2, [](Module* m) {
        m->setPluginUid(uint(Kind::HelloWorld));
        m->setPluginBuiltIn(false);
    });
    rig.engine.start();
    EXPECT_EQ(log.onlyLineWithoutAddress(), "error Fail to create engine for built in module 1");
    // Both stay Stopped, but only one of them is an error: the capture holds a single line, for
    // the built-in kind that no engine can be made for.
    EXPECT_EQ(rig.engine.getEngine(1)->state(), PluginEngine::Stopped);
    EXPECT_EQ(rig.engine.getEngine(2)->state(), PluginEngine::Stopped);
    EXPECT_TRUE(udp->functionNames().isEmpty());
    EXPECT_TRUE(script->functionNames().isEmpty());
    EXPECT_TRUE(rig.take().isEmpty());

    for (Kind kind : {Kind::Udp, Kind::TcpClient, Kind::ArtNet, Kind::Undefined})
        EXPECT_EQ(BuiltInModuleEngineFactory::createBuiltInModuleEngine(kind, nullptr), nullptr) << int(kind);
    EXPECT_TRUE(BuiltInModuleEngineFactory::isAvailable(Kind::HelloWorld));
    // A second registration for a kind is refused, so the factory keeps making
    // HelloWorldModuleEngine, as the object created below shows.
    EXPECT_FALSE(BuiltInModuleEngineFactory::registerEntry(
        Kind::HelloWorld, std::make_unique<TBuiltInModuleEngineFactoryEntry<ScriptedModule>>()))
        << "the first registration stays";
    std::unique_ptr<BuiltInModuleEngine> made(BuiltInModuleEngineFactory::createBuiltInModuleEngine(Kind::HelloWorld, nullptr));
    EXPECT_NE(qobject_cast<HelloWorldModuleEngine*>(made.get()), nullptr);
}

TEST(ModuleRuntime, NativeEngineIsReleasedAfterItStoppedBeingBuiltIn)
{
    ModulesRig rig;
    Module* module = rig.add(4, Kind::HelloWorld);
    rig.engine.start();
    QPointer<BuiltInModuleEngine> native = rig.engine.getEngine(4)->builtInEngine();
    rig.take();
    // Losing the built-in mark acts like a stop: the engine is disabled, which logs onDisable, and
    // then released.
    module->setPluginBuiltIn(false);
    EXPECT_EQ(joined(rig.take()), joined({"log 4 onDisable"}));
    EXPECT_TRUE(native.isNull());
    EXPECT_EQ(rig.engine.getEngine(4)->builtInEngine(), nullptr);
}

TEST(ModuleRuntime, ScriptCallsReachTheNativeEngineOnlyWhileEnabled)
{
    jstest::ScriptRig script;
    Module* module = script.show.moduleList()->insert(6, [](Module* m) { m->setPluginUidBuiltIn(Kind::HelloWorld); });
    ModuleEngine engine;
    jstest::ConsoleRecord console(engine);
    engine.setShow(&script.show);
    engine.setModule(module);
    engine.setInternalLogs(false);
    engine.start();
    auto* view = script.publish(QStringLiteral("m"), new JsModule(&script.engine));
    view->setShow(&script.show);
    view->setUid(6);
    view->setList(script.show.moduleList());
    console.take();

    script.run("m.hello(5)");
    // Three calls give one line: hello(6) comes after the module was disabled and hello(7) after
    // the engine stopped. stop() adds no second onDisable, since the engine is disabled already.
    module->setEnabled(false);
    runQueued();
    script.run("m.hello(6)");
    engine.stop();
    script.run("m.hello(7)");
    EXPECT_EQ(joined(console.take()), joined({"log Hello World 5", "log onDisable"}));
}

TEST(ModuleRuntime, LinesReachTheApplicationLogAndTheModuleConsole)
{
    common::testing::ManualClock<Timestamp, std::uint64_t> clock(1000);
    EngineSlots places;
    ScriptEngineSlots::fill(places);
    Show show;
    show.moduleList()->insert(3, [](Module* m) {
        m->setName(QStringLiteral("desk"));
        m->setPluginUidBuiltIn(Kind::HelloWorld);
    });
    Engine root(places);
    LogEntryModel model;
    model.setLogsAppendPeriod(0);
    EngineLogEntryModelConnector dispatcher;
    dispatcher.setShow(&show);
    dispatcher.setModel(&model);
    // The connectors are attached before start(), or the onInit line emitted during it would be
    // missed.
    dispatcher.setEngine(&root);
    LogEntryModelList consoles;
    ModulesLogEntryModelConnector connector;
    connector.setEntries(&consoles);
    connector.setEngine(static_cast<ModulesEngine*>(root.child(EngineSlotId::Modules)));
    root.setShow(&show);
    root.setEnableModules(true);
    root.start();

    model.finishPendingAppend();
    ASSERT_GT(model.count(), 0);
    EXPECT_EQ(model.getCategory(0), "modules/desk");
    EXPECT_EQ(model.getLog(0), "onInit");
    LogEntryModel* console = consoles.getLogEntryModel(3);
    ASSERT_NE(console, nullptr);
    console->finishPendingAppend();
    // Both models got the same lines from the module; they differ in the category, which is
    // "modules/desk" in the application log and empty in the module's own console.
    EXPECT_EQ(console->count(), model.count());
    EXPECT_EQ(console->getCategory(0), QString());
    root.stop();
    dispatcher.setEngine(nullptr);
}

// One native base case: the module declares, then the test reads what the base kept and logged.
struct DeclarationCase {
    const char* name;
    std::function<void(ScriptedModule&)> declare;
    QStringList functionNames;
    std::string log;
};

TEST(ModuleRuntime, DeclarationsAreHonouredOnlyInTheirPhase)
{
    QStringList calls;
    // Gives each function a tag; the tag that ends up in calls tells which declaration was run.
    auto record = [&calls](const QString& tag) { return [&calls, tag](const QVariantList&) { calls << tag; }; };
    const std::vector<DeclarationCase> cases = {
        {"outside its phase", [&](ScriptedModule& m) { m.enable = [&] { m.addFunction("late", record("late")); }; }, {},
            "error addFunction is only allowed from 'onInitFunctions'"},
        {"empty name", [&](ScriptedModule& m) { m.functions = [&] { m.addFunction("", record("x")); }; }, {},
            "error addFunction can't add empty named function"},
        {"second declaration wins",
            [&](ScriptedModule& m) {
                // Both calls are accepted without a log line and one name is published; the
                // dispatch part below shows that the second is the one that runs.
                m.functions = [&] {
                    m.addFunction("hello", record("first"));
                    m.addFunction("hello", record("second"));
                };
            },
            {"hello"}, ""},
        {"names published sorted and simplified",
            [&](ScriptedModule& m) {
                // Names are trimmed and the inner spaces become one underscore, so " say  it " is
                // published as "say_it". The name b is declared last but sorts first.
                m.functions = [&] {
                    m.addFunction(" say  it ", record("say"));
                    m.addFunction("b", record("b"));
                };
            },
            {"b", "say_it"}, ""},
        {"callback outside its phase", [&](ScriptedModule& m) { m.functions = [&] { m.addCallback("cb"); }; }, {},
            "error addCallback is only allowed from 'onInitCallbacks'"},
        {"parameter outside its phase", [&](ScriptedModule& m) { m.functions = [&] { m.addBool("p", {}); }; }, {},
            "error addParam is only allowed from 'onInitProperties'"},
    };
    for (const auto& c : cases) {
        Capture log;
        Module module;
        ScriptedModule native;
        c.declare(native);
        native.setParams(module.properties());
        // The three phases are entered in turn, with onEnable() last and outside them all; an add
        // call made in the wrong place is logged and leaves no name.
        native.callOnInitFunctions();
        native.callOnInitCallbacks();
        native.callOnInitProperties();
        native.onEnable();
        EXPECT_EQ(native.functionNames(), c.functionNames) << c.name;
        EXPECT_EQ(log.lines().empty() ? std::string() : log.onlyLineWithoutAddress(), c.log) << c.name;
    }

    Capture log;
    ScriptedModule native;
    native.functions = [&] {
        native.addFunction("hello", record("first"));
        native.addFunction("hello", record("second"));
        native.addFunction(" say  it ", record("say"));
    };
    native.callOnInitFunctions();
    // The return value tells whether a function was found: the raw and the published name both
    // reach the "say" function, while "late" was never declared, so it gives false and a log line.
    EXPECT_TRUE(native.dispatchFunctionCall("hello", {}));
    EXPECT_TRUE(native.dispatchFunctionCall("say_it", {})) << "the published name reaches the function";
    EXPECT_TRUE(native.dispatchFunctionCall(" say  it ", {}));
    EXPECT_FALSE(native.dispatchFunctionCall("late", {}));
    EXPECT_FALSE(native.dispatchCallback("cb", {}));
    EXPECT_EQ(calls, QStringList({"second", "say", "say"}));
    EXPECT_TRUE(log.contains("Fail to call unknown function 'late'"));
    EXPECT_TRUE(log.contains("Callback cb doesn't exist"));
}

TEST(ModuleRuntime, ParameterHandlersRunOnTheNextTurnWithTheCurrentValue)
{
    Module module;
    QList<int> seen;
    // Declared after module and seen, so it is destroyed before the parameters it watches and the
    // list its handlers fill.
    auto native = std::make_unique<ScriptedModule>();
    native->setParams(module.properties());
    native->properties = [&] {
        native->addInt("port", [](ActionParam* p) { p->setValue(10); });
        native->onParamChanged("port", [&seen](const ActionParam* p) { seen << p->value().toInt(); });
        // A second handler for the same parameter is ignored: -1 never shows up in seen.
        native->onParamChanged("port", [&seen](const ActionParam*) { seen << -1; });
        // The set-up function still runs on the existing parameter, which is how port gets its
        // human name although it stays an Int.
        native->addString("port", [](ActionParam* p) { p->setHumanName(QStringLiteral("Port")); });
    };
    native->callOnInitProperties();
    ActionParam* port = module.getProperty("port");
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(port->type(), int(fbs::ActionParamType::Int)) << "a second declaration keeps the type";
    EXPECT_EQ(port->humanName(), "Port");
    port->setValue(42);
    EXPECT_TRUE(seen.isEmpty()) << "queued to the next turn";
    runQueued();
    EXPECT_EQ(seen, QList<int>({42}));
    // Each change queues one run, and a run reads the value of that moment: 43 is already
    // overwritten when the first one starts, so 44 is seen twice.
    port->setValue(43);
    port->setValue(44);
    runQueued();
    EXPECT_EQ(seen, QList<int>({42, 44, 44}));
}

TEST(ModuleRuntime, InfoReachesTheConsoleOnlyWhenItChanges)
{
    ScriptedModule native;
    QStringList lines;
    QObject::connect(&native, &BuiltInModuleEngine::consoleWarn, [&lines](const QString& m) { lines << "warn " + m; });
    QObject::connect(&native, &BuiltInModuleEngine::consoleError, [&lines](const QString& m) { lines << "error " + m; });
    // Text and type together decide what is new: the repeated warning is silent, but the same text
    // as an error is reported.
    native.setInfoWarn("busy");
    native.setInfoWarn("busy");
    native.setInfoError("busy");
    // Type 7 is stored as given, yet neither a warning nor an error line comes from it.
    native.setInfo(7, "odd");
    EXPECT_EQ(lines, QStringList({"warn busy", "error busy"}));
    EXPECT_EQ(native.infoType(), 7);
}

} // namespace
} // namespace tesmir
