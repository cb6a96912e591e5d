/*
 * Pins down the life cycle of PluginEngine through a subclass that writes its hook calls into a
 * list. A table starts a plug-in, applies one trigger and compares the hooks that ran and the
 * state reached. DeclaringRig then adds a parameter list that the plug-in fills when it starts, to
 * check which edited values survive a restart, a reload and a plain stop and start. The hooks run
 * inside start(), restartPlugin() and the other triggers, so the results are read without turning
 * an event loop.
 */
#include "scripting/PluginEngine.h"

#include "model/show/ActionParam.h"
#include "model/show/ActionParamList.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace tesmir {
namespace {

using Type = fbs::ActionParamType;

// A plug-in whose hooks only write down that they ran; its "runtime" exists from init to deinit.
class RecordingPlugin : public PluginEngine {
public:
    QStringList log;
    bool initAllowed = true;
    bool enabledRequested = true;
    bool failInEnable = false;
    std::function<void()> declare;

protected:
    bool isInitAllowed() const override { return initAllowed; }
    void initPlugin() override
    {
        log << "init";
        _runtime = true;
    }
    void deinitPlugin() override
    {
        log << "deinit";
        _runtime = false;
    }
    void initProperties() override
    {
        log << "initProperties";
        if (declare)
            declare();
    }
    void enablePlugin() override
    {
        log << "enable";
        // Reports the error while enablePlugin() is still on the stack, so the stop takes place in
        // the middle of enabling.
        if (failInEnable)
            stopPluginDueToError();
    }
    void updatePlugin(unsigned long dt) override { log << QStringLiteral("update %1").arg(dt); }
    void disablePlugin() override { log << "disable"; }
    // The plug-in counts as failed as long as initPlugin() has not set the flag, and again after
    // deinitPlugin().
    bool isPluginInError() const override { return !_runtime; }
    bool isEnabledRequested() const override { return enabledRequested; }

private:
    bool _runtime = false;
};

struct LifeCycleCase {
    const char* name;
    std::function<void(RecordingPlugin&)> setUp;
    // Runs on a started plug-in whose log was emptied.
    std::function<void(RecordingPlugin&)> act;
    QStringList hooks;
    PluginEngine::State state;
};

TEST(PluginEngine, HooksAndStatesPerTrigger)
{
    const std::vector<LifeCycleCase> cases = {
        {"start not allowed", [](RecordingPlugin& p) { p.initAllowed = false; }, [](RecordingPlugin&) {}, {},
            PluginEngine::Stopped},
        {"start without enable request", [](RecordingPlugin& p) { p.enabledRequested = false; },
            [](RecordingPlugin&) {}, {}, PluginEngine::Disabled},
        {"enable request later", [](RecordingPlugin& p) { p.enabledRequested = false; },
            [](RecordingPlugin& p) { p.onEnabledChanged(true); }, {"enable"}, PluginEngine::Enabled},
        {"enabled again while enabled", {}, [](RecordingPlugin& p) { p.onEnabledChanged(true); }, {},
            PluginEngine::Enabled},
        {"disabled again while disabled", [](RecordingPlugin& p) { p.enabledRequested = false; },
            [](RecordingPlugin& p) { p.onEnabledChanged(false); }, {}, PluginEngine::Disabled},
        {"disable", {}, [](RecordingPlugin& p) { p.onEnabledChanged(false); }, {"disable"}, PluginEngine::Disabled},
        {"enable request while stopped", [](RecordingPlugin& p) { p.initAllowed = false; },
            [](RecordingPlugin& p) { p.onEnabledChanged(true); }, {}, PluginEngine::Stopped},
        {"enable request while not running", [](RecordingPlugin& p) { p.enabledRequested = false; },
            [](RecordingPlugin& p) {
                // Not running gives Stopped, not Disabled, and an enable request does not bring
                // the plug-in back.
                p.setRunning(false);
                p.log.clear();
                p.onEnabledChanged(true);
            },
            {}, PluginEngine::Stopped},
        {"tick while enabled", {}, [](RecordingPlugin& p) { p.onUpdate(16); }, {"update 16"}, PluginEngine::Enabled},
        {"tick while disabled", [](RecordingPlugin& p) { p.enabledRequested = false; },
            [](RecordingPlugin& p) { p.onUpdate(16); }, {}, PluginEngine::Disabled},
        {"error in enable", [](RecordingPlugin& p) { p.failInEnable = true; },
            [](RecordingPlugin& p) {
                // After the failed start the plug-in is Stopped but can still be restarted: deinit
                // again, init, enable, and then the deinit caused by the new error. No disable is
                // logged, because enabling never completed.
                p.log.clear();
                p.restartPlugin();
            },
            {"deinit", "init", "enable", "deinit"}, PluginEngine::Stopped},
        {"error while enabled", {}, [](RecordingPlugin& p) { p.stopPluginDueToError(); }, {"deinit"},
            PluginEngine::Stopped},
        {"stop while enabled", {}, [](RecordingPlugin& p) { p.stop(); }, {"disable", "deinit"}, PluginEngine::Stopped},
        {"stop while disabled", [](RecordingPlugin& p) { p.enabledRequested = false; },
            [](RecordingPlugin& p) { p.stop(); }, {"deinit"}, PluginEngine::Stopped},
        {"restart", {}, [](RecordingPlugin& p) { p.restartPlugin(); }, {"disable", "deinit", "init", "enable"},
            PluginEngine::Enabled},
        {"restart while not running", {},
            [](RecordingPlugin& p) {
                // After stop() these three calls do nothing, in contrast to the restart after an
                // error above.
                p.stop();
                p.log.clear();
                p.restartPlugin();
                p.requestReload();
                p.requestClearConsole();
            },
            {}, PluginEngine::Stopped},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingPlugin plugin;
        if (c.setUp)
            c.setUp(plugin);
        plugin.start();
        // Drops the hooks of start(), so a case lists only what its trigger caused.
        plugin.log.clear();
        c.act(plugin);
        EXPECT_EQ(plugin.log, c.hooks);
        EXPECT_EQ(plugin.state(), c.state);
    }
}

TEST(PluginEngine, StartRunsTheHooksInOrderAndDeclaresOnlyWithAList)
{
    // Without a parameter list there is nowhere to declare, so initProperties is skipped.
    RecordingPlugin bare;
    bare.start();
    EXPECT_EQ(bare.log, QStringList({"init", "enable"}));

    ActionParamList params;
    RecordingPlugin withList;
    withList.setProperties(&params);
    withList.start();
    EXPECT_EQ(withList.log, QStringList({"init", "initProperties", "enable"}));
}

TEST(PluginEngine, ClearConsoleOnlyWhileRunning)
{
    RecordingPlugin plugin;
    // The request before start() is ignored, so two requests give one signal.
    QSignalSpy clears(&plugin, &PluginEngine::consoleClear);
    plugin.requestClearConsole();
    plugin.start();
    plugin.requestClearConsole();
    EXPECT_EQ(clears.count(), 1);
}

// A plug-in over a parameter list whose declarations the test changes between starts.
struct DeclaringRig {
    struct Declaration {
        QString name;
        Type type;
        QVariant defaultValue;
    };

    DeclaringRig()
    {
        plugin.setProperties(&params);
        // Reads the declarations anew each time it runs, so a test can edit them and restart, as
        // if the script had changed.
        plugin.declare = [this] {
            for (const auto& d : declarations)
                params.append([&d](ActionParam* p) {
                    p->setName(d.name);
                    p->setType(d.type);
                    p->setValue(d.defaultValue);
                });
        };
        plugin.start();
    }

    QVariant valueOf(const QString& name) const
    {
        for (const auto& row : params.rows())
            if (row.item->name() == name)
                return row.item->value();
        // A text rather than an invalid QVariant, because an invalid value is itself a result that
        // a test expects.
        return QStringLiteral("missing");
    }

    void setValue(const QString& name, const QVariant& value)
    {
        for (const auto& row : params.rows())
            if (row.item->name() == name)
                row.item->setValue(value);
    }

    // The declarations and the list come before the plug-in, which has a callback into one and a
    // pointer to the other, so both outlive it.
    std::vector<Declaration> declarations = {
        {"speed", Type::Double, 1.0},
        {"label", Type::String, QStringLiteral("a")},
        {"count", Type::Int, 2},
        {"gone", Type::Bool, false},
    };
    ActionParamList params;
    RecordingPlugin plugin;
};

TEST(PluginEngine, RestartKeepsValuesOfSameNameAndTypeOnly)
{
    DeclaringRig rig;
    rig.setValue("speed", 5.5);
    rig.setValue("label", QStringLiteral("edited"));
    rig.setValue("count", 9);
    rig.setValue("gone", true);
    // The script is edited: "label" changes type, "gone" is renamed, "count" now starts invalid.
    rig.declarations = {
        {"speed", Type::Double, 1.0},
        {"label", Type::Int, 0},
        {"count", Type::Int, QVariant()},
        {"renamed", Type::Bool, false},
    };
    // Makes the saved value invalid too: the restart leaves count invalid and says nothing about
    // it, so the one warning is for label.
    rig.setValue("count", QVariant());
    QSignalSpy warned(&rig.plugin, &PluginEngine::consoleWarn);
    // speed keeps 5.5, as name and type match. label held the text "edited" but is now Int, so it
    // falls back to 0. renamed starts at false although gone was true, since the name differs.
    rig.plugin.restartPlugin();

    ASSERT_EQ(warned.count(), 1) << "a saved value of another type is said, once";
    EXPECT_EQ(warned.at(0).at(0).toString(),
        QStringLiteral("Parameter \"label\" is String in the show, but Int here: its value edited is not used, 0 is"));
    EXPECT_EQ(rig.valueOf("speed"), QVariant(5.5));
    EXPECT_EQ(rig.valueOf("label"), QVariant(0));
    EXPECT_FALSE(rig.valueOf("count").isValid());
    EXPECT_EQ(rig.valueOf("renamed"), QVariant(false));
    // The old parameters are replaced, not added to: four declarations give four entries, and gone
    // has left the list.
    EXPECT_EQ(rig.params.count(), 4);
}

TEST(PluginEngine, ReloadAndNewListStartFromDefaults)
{
    DeclaringRig rig;
    rig.setValue("speed", 5.5);
    // A reload discards saved values where restartPlugin() keeps them, so speed goes from 5.5 back
    // to its declared 1.0.
    rig.plugin.requestReload();
    EXPECT_EQ(rig.valueOf("speed"), QVariant(1.0));

    rig.setValue("speed", 7.0);
    rig.plugin.stop();
    rig.plugin.start();
    EXPECT_EQ(rig.valueOf("speed"), QVariant(7.0)) << "a plain restart of the tree keeps the value";
}

} // namespace
} // namespace tesmir
