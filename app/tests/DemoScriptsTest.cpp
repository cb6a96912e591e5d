/*
 * These tests run the demo show's scripts through the real action engine and check what the
 * scripts cause. A fixture opens the demo show, adds two modules and starts one script at a time;
 * tests then move targets and trackers, let the engine update, and look at counted effects,
 * console lines and errors. A derived fixture also starts the module engines against fake peers,
 * so the text that reaches the peer can be compared exactly. A script has to be started before its
 * parameters are chosen, because the parameters are declared by running it.
 */
#include "app/StartUp.h"
#include "app/Station.h"
#include "app/tests/TemporaryHome.h"
#include "outputs/osc/tests/EndpointSupport.h"

#include "common/testing/WaitFor.h"
#include "model/show/Action.h"
#include "model/show/ActionArea.h"
#include "model/show/ActionAreaList.h"
#include "model/show/ActionGroup.h"
#include "model/show/ActionList.h"
#include "model/show/ActionParam.h"
#include "model/show/ActionParamList.h"
#include "model/show/ActionScript.h"
#include "model/show/ActionScriptList.h"
#include "model/show/Module.h"
#include "model/show/ModuleList.h"
#include "model/show/Show.h"
#include "model/show/Target.h"
#include "model/show/TargetList.h"
#include "model/show/Tracker.h"
#include "model/show/TrackerList.h"
#include "net/telnet/tests/FakeConsole.h"
#include "outputs/OutputModules.h"
#include "scripting/ActionEngine.h"
#include "scripting/JavaScriptEngine.h"
#include "scripting/ModuleEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tesmir {
namespace {

using common::testing::runQueued;
using common::testing::waitFor;

// The fixture inserts its two modules under these uids, and later lookups and module parameters
// use the same numbers. STAGE, in contrast, has to match the uid that the area already has in the
// demo show.
constexpr std::uint32_t OSC_MODULE = 10;
constexpr std::uint32_t MA2_MODULE = 11;
constexpr std::uint32_t STAGE = 4;
constexpr int ENABLED = PluginEngine::Enabled;

// Places of the demo's area "STAGE" (x -4 to 4, y 1 to 7, z 0 to 2): its middle and a place
// outside it.
const QVector3D MIDDLE(0, 4, 1);
// Outside by x (-10 is below -4) and by y (-10 is below 1); z 0 still lies within the area's
// height, so the horizontal position alone decides.
const QVector3D OUTSIDE(-10, -10, 0);

std::string text(const QString& s)
{
    return s.toStdString();
}

// The demo show as the station opens it, with an OSC module and a grandMA2 module added (not
// run: their function calls are counted) and one action engine at a time running one of its
// scripts.
class DemoScripts : public ::testing::Test {
protected:
    // The order matters: the station needs the show before it can fill it with the demo, and the
    // signal connections need the modules and targets to exist. Only targets present at this point
    // are connected, so one added later would not count towards the effects.
    DemoScripts()
    {
        StartUp::initialize();
        station.setShow(&show);
        // An EXPECT, because the ASSERT macros return from the enclosing function and cannot be
        // used in a constructor.
        EXPECT_TRUE(station.newDemoShow());
        addModule(OSC_MODULE, fbs::ModuleBuiltInUid::Osc);
        addModule(MA2_MODULE, fbs::ModuleBuiltInUid::GrandMa2Telnet);
        group = show.actionGroupList()->append([](ActionGroup* g) { g->setName(QStringLiteral("demo")); });
        // The flag is added rather than a fixed 1: a signal raised inside drive() adds 1, and one
        // raised by the test's own setup adds 0.
        for (std::uint32_t uid : {OSC_MODULE, MA2_MODULE})
            QObject::connect(show.getModule(uid), &Module::requestFunctionCall, [this] { effects += driving; });
        for (const auto& row : show.targetList()->rows()) {
            QObject::connect(row.item, &Target::trackerUidChanged, [this] { effects += driving; });
            QObject::connect(row.item, &Target::setManualPositionDeprecated, [this] { effects += driving; });
        }
    }
    ~DemoScripts() override
    {
        // The engine holds pointers to the show and the current action, so it goes first, while
        // both are still in place and the station still has its show.
        engine.reset();
        station.setShow(nullptr);
    }

    void addModule(std::uint32_t uid, fbs::ModuleBuiltInUid kind)
    {
        show.moduleList()->insert(uid, [&](Module* m) {
            m->setName(QStringLiteral("module %1").arg(uid));
            m->setPluginUidBuiltIn(kind);
        });
    }

    // Starts an action running the demo script of that name and category.
    void run(const ActionScript* script)
    {
        // The previous engine is destroyed before the new action exists, so two scripts never
        // react to the same show. Actions of earlier runs stay in the group; the action pointer
        // moves on to the newest.
        engine.reset();
        action = group->actions()->append([&](Action* a) {
            a->setName(script->name());
            a->setScriptUid(script->uid());
        });
        engine = std::make_unique<ActionEngine>();
        engine->setInternalLogs(false);
        // Connected before start(), so lines and errors from the script's first evaluation are
        // captured too. A console line counts as an effect while driving; an error is only
        // collected.
        QObject::connect(engine.get(), &PluginEngine::consoleLog, [this](const QString& line) {
            console << line;
            effects += driving;
        });
        QObject::connect(engine.get(), &PluginEngine::consoleError, [this](const QString& line) { errors << line; });
        engine->setShow(&show);
        engine->setAction(action);
        engine->setScripts(show.actionScriptList());
        drive([this] { engine->start(); });
    }

    // Both category and name must match exactly, since a name can recur: "Control fader" exists
    // under GMA2 and GMA3. A miss records a test failure and returns null, so callers check the
    // result before passing it to run().
    const ActionScript* script(const char* category, const char* name) const
    {
        for (const auto& row : show.actionScriptList()->rows()) {
            if (row.item->category() == QLatin1String(category) && row.item->name() == QLatin1String(name))
                return row.item;
        }
        ADD_FAILURE() << "no demo script " << category << " / " << name;
        return nullptr;
    }

    // What the script does while it is driven (its callbacks) counts as its effect.
    void drive(const std::function<void()>& step)
    {
        // The queue is drained while the flag is still set, so callbacks delivered through queued
        // events count as well as direct ones. Calls must not be nested: the inner one would clear
        // the flag, and the rest of the outer step would go uncounted.
        driving = 1;
        step();
        runQueued();
        driving = 0;
    }
    void tick() { drive([this] { engine->onUpdate(16); }); }

    ActionParam* param(const char* name) const { return action->getParam(QString::fromLatin1(name)); }
    void set(const char* name, const QVariant& value)
    {
        // The assertion leaves only this function, which avoids using a null parameter; the
        // calling test carries on with the failure recorded.
        ASSERT_NE(param(name), nullptr) << name;
        param(name)->setValue(value);
        runQueued();
    }
    Target* target(int uid) const { return show.getTarget(uid); }
    Tracker* tracker(int uid) const { return show.getTracker(uid); }
    ActionArea* area(std::uint32_t uid) const { return show.actionAreaList()->item(uid); }

    // Every target and module parameter chosen, the modules by the kind the script's category
    // drives: targets 1, 2, … in declaration order, the area "STAGE".
    void chooseShowObjects(const ActionScript* script)
    {
        // Counts only target parameters: with the order target, module, target, the two targets
        // get 1 and 2. The values are set outside drive(), so reactions to the choice do not count
        // as effects.
        int targets = 0;
        for (const auto& row : action->params()->rows()) {
            ActionParam* p = row.item;
            switch (fbs::ActionParamType(p->type())) {
            case fbs::ActionParamType::Target: p->setValue(++targets); break;
            case fbs::ActionParamType::Module:
                p->setValue(int(script->category() == QLatin1String("GMA2") ? MA2_MODULE : OSC_MODULE));
                break;
            case fbs::ActionParamType::ActionArea: p->setValue(int(STAGE)); break;
            default: break;
            }
        }
        runQueued();
    }

    // What an operator's show goes through: targets tracked in and out of the area, trackers
    // taken, swapped and released, every parameter edited and every trigger pressed, overlaps
    // begun and ended; the script's views collected by the interpreter meanwhile, as far as the
    // script does not hold them.
    void goThroughAShow()
    {
        target(1)->setValidity(1);
        target(1)->setPosition(OUTSIDE);
        target(2)->setPosition(OUTSIDE);
        tick();
        // The collection comes early, so all the later steps run on callbacks that have already
        // survived one.
        engine->jsEngine()->collectGarbage();
        target(1)->setPosition(MIDDLE);
        tick();
        // Tracker 1 is taken, 2 replaces it and 0 releases it, with an update after each so the
        // script can react to every state. The assignments are made outside drive(); otherwise the
        // test's own change of tracker would count as the script's effect.
        for (std::uint32_t trackerUid : {1u, 2u, 0u}) {
            target(1)->setTrackerUid(trackerUid);
            tick();
        }
        tracker(3)->setValidity(1);
        tracker(3)->setPosition(MIDDLE);
        tick();
        for (const auto& row : action->params()->rows())
            drive([&] { edit(row.item); });
        tick();
        // Begin and end are raised in one step, so queued work is drained only after both have
        // happened.
        drive([this] {
            area(STAGE)->triggerTargetBeginOverlap(1);
            area(STAGE)->triggerTargetEndOverlap(1);
        });
        target(1)->setValidity(0);
        target(1)->setPosition(OUTSIDE);
        tick();
    }

    // Each edit starts from the current value, so the new one differs from it: true becomes false,
    // 3 becomes 4. Targets, modules and areas fall to the default branch and keep what
    // chooseShowObjects() gave them.
    static void edit(ActionParam* p)
    {
        const QVariant value = p->value();
        switch (fbs::ActionParamType(p->type())) {
        case fbs::ActionParamType::Bool: p->setValue(!value.toBool()); break;
        case fbs::ActionParamType::Int: p->setValue(value.toInt() + 1); break;
        case fbs::ActionParamType::Double: p->setValue(value.toDouble() + 1); break;
        case fbs::ActionParamType::String: p->setValue(value.toString() + QStringLiteral(" 2")); break;
        case fbs::ActionParamType::Trigger: p->trigger(); break;
        default: break;
        }
    }

    // Declared first, so it is constructed before the show and the station and destroyed after
    // them.
    testing::TemporaryHome home;
    Show show;
    Station station;
    ActionGroup* group = nullptr;
    Action* action = nullptr;
    std::unique_ptr<ActionEngine> engine;
    QStringList console;
    QStringList errors;
    // Either 0 or 1; drive() alone changes it.
    int driving = 0;
    int effects = 0;
};

// Every example runs as the runtime runs actions: it evaluates, declares each parameter with a
// description, starts enabled and, driven through a show, acts through its callbacks (a module
// call, a line, a target moved or assigned) without a script error, up to its disable.
TEST_F(DemoScripts, EachDeclaresItsParametersAndActsThroughItsCallbacks)
{
    // Pins the number of demo scripts. Without it, an empty or shortened list would let the loop
    // below pass while checking less.
    ASSERT_EQ(show.actionScriptList()->count(), 69);
    for (const auto& row : show.actionScriptList()->rows()) {
        const ActionScript* script = row.item;
        SCOPED_TRACE(text(script->category() + QStringLiteral(" / ") + script->name()));
        // All scripts share one fixture, so what the previous one left is cleared before the next
        // starts; otherwise its effects could hide a script that does nothing.
        console.clear();
        errors.clear();
        effects = 0;
        run(script);
        ASSERT_EQ(engine->state(), ENABLED) << text(action->scriptErrorName() + ": " + action->scriptErrorMessage());
        ASSERT_GT(action->params()->count(), 0);
        for (const auto& p : action->params()->rows())
            EXPECT_FALSE(p.item->description().isEmpty()) << text(p.item->name());

        chooseShowObjects(script);
        goThroughAShow();
        EXPECT_EQ(engine->state(), ENABLED) << text(action->scriptErrorName() + ": " + action->scriptErrorMessage());
        EXPECT_TRUE(action->scriptErrorName().isEmpty());
        EXPECT_TRUE(errors.isEmpty()) << text(errors.join('\n'));
        EXPECT_GT(effects, 0) << "the script did nothing";

        // Disabling the action has to take the engine out of its enabled state, and the errors are
        // checked again to cover whatever the script does on the way out.
        drive([this] { action->setEnabled(false); });
        EXPECT_NE(engine->state(), ENABLED);
        EXPECT_TRUE(errors.isEmpty()) << text(errors.join('\n'));
        // Scripts may have assigned trackers, so every target is released for the next script.
        for (const auto& t : show.targetList()->rows())
            t.item->setTrackerUid(0);
    }
}

// The same demo with the two modules run by their engines, sending to fake peers on loopback: an
// OSC receiver and a grandMA2 console, logged in.
class DemoScriptsOnPeers : public DemoScripts {
protected:
    // The base constructor has already inserted both modules. Ports are preset before start(), so
    // that the engines start with the fake peers' ports.
    DemoScriptsOnPeers()
    {
        registerOutputModules();
        preset(OSC_MODULE, "outputPort", int(osc.port()));
        preset(OSC_MODULE, "inputEnabled", false);
        preset(MA2_MODULE, "port", int(desk.port()));
        for (auto& [uid, moduleEngine] : {std::pair {OSC_MODULE, &oscEngine}, std::pair {MA2_MODULE, &ma2Engine}}) {
            moduleEngine->setInternalLogs(false);
            moduleEngine->setShow(&show);
            moduleEngine->setModule(show.getModule(uid));
            moduleEngine->start();
        }
    }
    // Members of this class are destroyed before the base destructor runs. Without this reset the
    // action engine would outlive the module engines that carry out its calls.
    ~DemoScriptsOnPeers() override { engine.reset(); }

    void preset(std::uint32_t uid, const char* name, const QVariant& value)
    {
        show.getModule(uid)->properties()->append([&](ActionParam* p) {
            p->setName(QString::fromLatin1(name));
            // The type follows the value: false gives a Bool parameter, and everything else is
            // stored as Int, so this helper suits only flags and whole numbers such as ports.
            p->setType(value.type() == QVariant::Bool ? fbs::ActionParamType::Bool : fbs::ActionParamType::Int);
            p->setValue(value);
        });
    }

    // Plays the console's side of the login and stops with false at the first step that fails. The
    // 15 is the exact length of the expected reply: 13 characters for the command with its quotes,
    // plus the line ending.
    bool logIn()
    {
        if (!desk.waitForClient())
            return false;
        desk.send("Please login !\r\n");
        if (desk.receive(15) != "Login \"guest\"\r\n")
            return false;
        desk.send("Logged in as User 'guest'\r\n");
        return waitFor([this] { return show.getModule(MA2_MODULE)->connectionState() == 3; });
    }

    // The next message the OSC receiver gets, as "<address> <argument> …".
    std::string nextOsc()
    {
        // Flattens one packet for comparison: an address followed by the arguments 0, 4 and 1
        // becomes "address 0 4 1". Argument types are dropped, so only their text is compared.
        const QByteArray payload = osc.next().data();
        QString error;
        const QVariantMap message = OscMessageConverter::handlePacket(
            reinterpret_cast<const std::uint8_t*>(payload.constData()), std::size_t(payload.size()), error);
        QString line = message.value(QStringLiteral("address")).toString();
        for (const auto& argument : message.value(QStringLiteral("args")).toList())
            line += QLatin1Char(' ') + argument.toMap().value(QStringLiteral("value")).toString();
        return text(line);
    }

    testing::Peer osc;
    telnet::testing::FakeConsole desk;
    ModuleEngine oscEngine;
    ModuleEngine ma2Engine;
};

// One example of each category, doing what its name says to the peers and the show.
TEST_F(DemoScriptsOnPeers, OneOfEachCategoryReachesItsPeer)
{
    // act changes the show once the script is running, and observe then fetches the result, which
    // must equal expected.
    struct Case {
        const char* category;
        const char* name;
        std::function<void()> act;
        std::function<std::string()> observe;
        std::string expected;
    };
    const auto inTheMiddle = [this] {
        target(1)->setPosition(MIDDLE);
        tick();
    };
    // Raises the overlap directly on the area instead of waiting for an update to find it, and
    // does so inside drive() so that the queued callbacks have run before the result is read.
    const auto entering = [this] {
        target(1)->setPosition(MIDDLE);
        drive([&] { area(STAGE)->triggerTargetBeginOverlap(1); });
    };
    const auto oscMessage = [this] { return nextOsc(); };
    // Expected numbers follow from the area's bounds where a script maps into it. MIDDLE gives (0
    // + 4) / 8 = 0.50 and (4 - 1) / 6 = 0.50 in the overlap line.
    const std::vector<Case> cases {
        {"ADM-OSC", "Target position X",
            [this] {
                target(1)->setPosition(QVector3D(5, -2.5f, 0));
                tick();
            },
            oscMessage, "/adm/obj/1/x 0.5"},
        {"Coda", "Target position XYZ", inTheMiddle, oscMessage, "/coda/source/1/position/xyz 0 4 1"},
        {"Documentation", "Target overlap", entering,
            [this] { return text(console.join('\n')); }, "LEAD enters STAGE at 0.50, 0.50"},
        {"DS100", "Target position XY mapped",
            [this] {
                set("channel", 7);
                // Mapped into the area: x is (2 + 4) / 8 = 0.75 and y is (2.5 - 1) / 6 = 0.25. The
                // 7 set above appears as the last part of the address.
                target(1)->setPosition(QVector3D(2, 2.5f, 1));
                tick();
            },
            oscMessage, "/dbaudio1/coordinatemapping/source_position_xy/1/7 0.75 0.25"},
        {"EOS", "Send Target position", inTheMiddle, oscMessage, "/eos/chan/1/param/x_focus/y_focus/z_focus 0 4 1"},
        {"GMA2", "Control fader",
            [this] {
                // Only this case talks to the console, so the login happens here. The level 42.4
                // arrives as 42, which makes the command exactly the 20 characters that are read
                // back.
                ASSERT_TRUE(logIn());
                set("executor", 3);
                set("level", 42.4);
                tick();
            },
            [this] { return desk.receive(20).toStdString(); }, "Executor 1.3 At 42\r\n"},
        {"GMA3", "Target overlap executor", entering, oscMessage, "/cmd Go+ Page 1.201"},
        {"Tesmir", "Auto assign Target",
            [this] {
                tracker(5)->setValidity(1);
                tracker(5)->setPosition(MIDDLE);
                tick();
            },
            [this] { return std::to_string(target(1)->trackerUid()); }, "5"},
        {"L-ISA", "Target position Z",
            [this, inTheMiddle] {
                set("range", 4.0);
                // The height of MIDDLE is 1, and with a range of 4 that gives 1 / 4 = 0.25.
                inTheMiddle();
            },
            oscMessage, "/adm/obj/1/z 0.25"},
        {"OSC", "Send message target in area",
            [this] {
                // One update with the target outside comes first, so that the move to the middle
                // is an entry and not a starting position.
                target(1)->setPosition(OUTSIDE);
                tick();
                target(1)->setPosition(MIDDLE);
                tick();
                tick();
            },
            oscMessage, "/tesmir/enter Hello"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.category) + " / " + c.name);
        const ActionScript* demo = script(c.category, c.name);
        ASSERT_NE(demo, nullptr);
        // The overlap case compares the whole console text, so lines from earlier cases must be
        // gone.
        console.clear();
        run(demo);
        ASSERT_EQ(engine->state(), ENABLED) << text(action->scriptErrorMessage());
        chooseShowObjects(demo);
        c.act();
        EXPECT_EQ(c.observe(), c.expected);
        drive([this] { action->setEnabled(false); });
        // Drops messages that were not read, including those sent on disabling, so the next case
        // reads its own message first.
        while (osc.socket.hasPendingDatagrams())
            osc.socket.receiveDatagram();
    }
}

// A console module picked after the action ran without one gets the value the action holds.
TEST_F(DemoScriptsOnPeers, AHeldValueReachesTheConsolePickedLater)
{
    // One login serves the whole test, as the module's connection stays up across both categories;
    // the GMA3 script sends through the OSC module instead.
    ASSERT_TRUE(logIn());
    for (const char* category : {"GMA2", "GMA3"}) {
        SCOPED_TRACE(category);
        const ActionScript* demo = script(category, "Control fader");
        ASSERT_NE(demo, nullptr);
        run(demo);
        ASSERT_EQ(engine->state(), ENABLED) << text(action->scriptErrorMessage());
        set("level", 50);
        // This update runs with no module chosen. The value is not set again after the choice
        // below, so a command carrying 50 proves that the action kept it.
        tick();
        chooseShowObjects(demo);
        tick();
        if (std::string(category) == "GMA2")
            EXPECT_EQ(desk.receive(20).toStdString(), "Executor 1.1 At 50\r\n");
        else
            EXPECT_EQ(nextOsc(), "/cmd FaderMaster Page 1.201 At 50");
        drive([this] { action->setEnabled(false); });
    }
}

} // namespace
} // namespace tesmir
