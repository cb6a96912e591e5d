/*
 * Emits console signals on engines by hand and checks which log models the lines land in.
 * RoutingRig ties a show, a root engine with five child engines, one application-wide model and
 * the connector between them; the connector looks up the show's names for the ids in a signal and
 * writes them as the line's category. The tests swap engine and model on that connector and check
 * that old connections carry nothing more. The last test covers the other connectors, which keep
 * one model per action or script.
 */
#include "scripting/ActionGroupsEngine.h"
#include "scripting/ActionGroupsLogEntryModelConnector.h"
#include "scripting/DebugActionsEngine.h"
#include "scripting/DebugActionsLogEntryModelConnector.h"
#include "scripting/EngineLogEntryModelConnector.h"
#include "scripting/tests/LogTestEngines.h"
#include "scripting/tests/ShowRig.h"

#include "common/testing/WaitFor.h"
#include "engines/Engine.h"
#include "model/logs/LogEntryModel.h"
#include "model/logs/LogEntryModelList.h"
#include "model/logs/LogEntryModelListList.h"
#include "model/show/Module.h"
#include "model/show/ModuleList.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tesmir {
namespace {

using jstest::CameraLines;
using jstest::joined;
using jstest::ModuleLines;
using jstest::UwbLines;

EngineSlots routedPlaces()
{
    EngineSlots places;
    places.fill(EngineSlotId::Lumivex, [](QObject* parent) { return new CameraLines(parent); });
    places.fill(EngineSlotId::Eliko, [](QObject* parent) { return new UwbLines(parent); });
    places.fill(EngineSlotId::Modules, [](QObject* parent) { return new ModuleLines(parent); });
    places.fill(EngineSlotId::DebugActions, [](QObject* parent) { return new DebugActionsEngine(parent); });
    places.fill(EngineSlotId::Actions, [](QObject* parent) { return new ActionGroupsEngine(parent); });
    return places;
}

// The uids set here give the expected categories: group 2 with action 5 reads as
// actions/stage/spot, script 12 as debugActions/walk, module 3 as modules/desk.
struct RoutingRig {
    RoutingRig()
    {
        show.actionGroupList()->insert(2, [](ActionGroup* g) { g->setName(QStringLiteral("stage")); });
        show.actionGroupList()->item(2)->actions()->insert(5, [](Action* a) { a->setName(QStringLiteral("spot")); });
        show.actionScriptList()->insert(12, [](ActionScript* s) { s->setName(QStringLiteral("walk")); });
        show.moduleList()->insert(3, [](Module* m) { m->setName(QStringLiteral("desk")); });
        model.setLogsAppendPeriod(0);
        dispatcher.setShow(&show);
        dispatcher.setModel(&model);
        dispatcher.setEngine(&root);
    }

    // The cast is unchecked, so T must be the class that routedPlaces() filled in for that id.
    template <class T>
    T* child(Engine& engine, EngineSlotId id) const
    {
        return static_cast<T*>(engine.child(id));
    }

    // Every line of the model, as "<type> <category> <text>", forgotten afterwards.
    QStringList take()
    {
        model.finishPendingAppend();
        QStringList lines;
        for (int row = 0; row < model.count(); ++row)
            lines << QStringLiteral("%1 %2 %3").arg(int(model.getType(row))).arg(model.getCategory(row), model.getLog(row));
        const int taken = model.count();
        // A limit of 0 empties the model once the change is flushed, then the normal limit
        // returns, so the next take() sees new lines only.
        model.setMaxLogCount(0);
        model.finishPendingAppend();
        model.resetMaxLogCount();
        EXPECT_EQ(model.count(), 0) << taken;
        return lines;
    }

    // Members are destroyed in reverse order, so the connector goes first while the show, engine
    // and model it points to still exist.
    Show show;
    Engine root { routedPlaces() };
    LogEntryModel model;
    EngineLogEntryModelConnector dispatcher;
};

TEST(LogRouting, EveryLineReachesTheApplicationLogWithItsCategory)
{
    RoutingRig rig;
    auto* groups = rig.child<ActionGroupsEngine>(rig.root, EngineSlotId::Actions);
    emit groups->consoleLog(2, 5, QStringLiteral("hello"));
    // Group 2 has no action 9, so no names are found and the category is a bare "actions/".
    emit groups->consoleError(2, 9, QStringLiteral("lost action"));
    emit rig.child<DebugActionsEngine>(rig.root, EngineSlotId::DebugActions)->consoleWarn(12, QStringLiteral("test"));
    emit rig.child<ModuleLines>(rig.root, EngineSlotId::Modules)->consoleDebug(3, QStringLiteral("sent"));
    emit rig.child<UwbLines>(rig.root, EngineSlotId::Eliko)->consoleWarn(QStringLiteral("tag lost"));
    // Levels 0 to 3 map to the line types of the same number; level 4 is emitted too and adds no
    // line, hence five signals and four camera lines.
    for (int level = 0; level <= 4; ++level)
        emit rig.child<CameraLines>(rig.root, EngineSlotId::Lumivex)->consoleMessage(level, QStringLiteral("cam %1").arg(level), 1, 2);
    EXPECT_EQ(joined(rig.take()),
        joined({"1 actions/stage/spot hello", "3 actions/ lost action", "2 debugActions/walk test", "0 modules/desk sent",
            "2 ondrix tag lost", "0 cameras cam 0", "1 cameras cam 1", "2 cameras cam 2", "3 cameras cam 3"}));

    // The names are looked up when a line arrives: the same ids 2 and 5 now give "actions/" in
    // place of "actions/stage/spot".
    rig.show.actionGroupList()->eraseImpl(2);
    emit groups->consoleLog(2, 5, QStringLiteral("late"));
    emit groups->consoleClear(2, 5);
    EXPECT_EQ(joined(rig.take()), joined({"1 actions/ late"})) << "clears stay out of the application log";
}

TEST(LogRouting, ReplacingTheEngineDropsEveryOldRoute)
{
    RoutingRig rig;
    rig.dispatcher.setEngine(&rig.root);
    emit rig.child<UwbLines>(rig.root, EngineSlotId::Eliko)->consoleLog(QStringLiteral("once"));
    EXPECT_EQ(rig.take().size(), 1) << "the same engine twice routes once";

    Engine other { routedPlaces() };
    rig.dispatcher.setEngine(&other);
    emit rig.child<CameraLines>(rig.root, EngineSlotId::Lumivex)->consoleMessage(1, QStringLiteral("old"), 0, 0);
    emit rig.child<UwbLines>(rig.root, EngineSlotId::Eliko)->consoleLog(QStringLiteral("old"));
    emit rig.child<CameraLines>(other, EngineSlotId::Lumivex)->consoleMessage(1, QStringLiteral("new"), 0, 0);
    EXPECT_EQ(joined(rig.take()), joined({"1 cameras new"}));
    // The engine other is destroyed before rig at the end of the test, so the connector has to let
    // go of it here.
    rig.dispatcher.setEngine(nullptr);
}

TEST(LogRouting, TheApplicationLogFollowsTheConnectorsModel)
{
    RoutingRig rig;
    // The setters return false for the value they already hold; modelChanged stays silent as well.
    EXPECT_FALSE(rig.dispatcher.setShow(&rig.show));
    EXPECT_FALSE(rig.dispatcher.setEngine(&rig.root));
    QSignalSpy modelChanged(&rig.dispatcher, &EngineLogEntryModelConnector::modelChanged);
    EXPECT_FALSE(rig.dispatcher.setModel(&rig.model));
    EXPECT_EQ(modelChanged.count(), 0);
    auto* uwb = rig.child<UwbLines>(rig.root, EngineSlotId::Eliko);
    emit uwb->consoleLog(QStringLiteral("once"));
    EXPECT_EQ(rig.take().size(), 1) << "the same model twice gets each line once";

    LogEntryModel other;
    other.setLogsAppendPeriod(0);
    EXPECT_TRUE(rig.dispatcher.setModel(&other));
    EXPECT_EQ(modelChanged.count(), 1);
    emit uwb->consoleWarn(QStringLiteral("moved"));
    EXPECT_TRUE(rig.take().isEmpty()) << "the old model is cut";
    other.finishPendingAppend();
    ASSERT_EQ(other.count(), 1);
    EXPECT_EQ(other.getLog(0), QStringLiteral("moved"));
    EXPECT_TRUE(rig.dispatcher.setModel(nullptr));
    EXPECT_TRUE(rig.dispatcher.setShow(nullptr));
}

TEST(LogRouting, PerItemConsolesFollowTheirEngine)
{
    ActionGroupsEngine first;
    ActionGroupsEngine second;
    LogEntryModelListList actions;
    ActionGroupsLogEntryModelConnector connector;
    connector.setEntries(&actions);
    connector.setEngine(&first);
    // Setting the same engine twice must not connect twice, or the count below would be 2.
    connector.setEngine(&first);
    emit first.consoleLog(2, 5, QStringLiteral("line"));
    LogEntryModel* console = actions.getLogEntryModel(2, 5);
    ASSERT_NE(console, nullptr);
    console->finishPendingAppend();
    EXPECT_EQ(console->count(), 1);
    // A console belongs to one action, so its lines carry no category, unlike those of the
    // application log.
    EXPECT_EQ(console->getCategory(0), QString());

    connector.setEngine(&second);
    emit first.consoleLog(2, 6, QStringLiteral("old"));
    emit second.consoleLog(2, 7, QStringLiteral("new"));
    EXPECT_EQ(actions.getLogEntryModel(2, 6), nullptr);
    EXPECT_NE(actions.getLogEntryModel(2, 7), nullptr);
    // A clear drops the whole model of that action, so the lookup gives null afterwards rather
    // than an empty model.
    emit second.consoleClear(2, 7);
    EXPECT_EQ(actions.getLogEntryModel(2, 7), nullptr);

    DebugActionsEngine live;
    LogEntryModelList scripts;
    DebugActionsLogEntryModelConnector liveConnector;
    liveConnector.setEngine(&live);
    // No collection is set yet, so this line is dropped, not kept for later; only the second one
    // is found below.
    emit live.consoleLog(12, QStringLiteral("before the collection"));
    liveConnector.setEntries(&scripts);
    emit live.consoleError(12, QStringLiteral("after"));
    LogEntryModel* script = scripts.getLogEntryModel(12);
    ASSERT_NE(script, nullptr);
    script->finishPendingAppend();
    EXPECT_EQ(script->count(), 1);
    EXPECT_EQ(script->getLog(0), "after");
}

} // namespace
} // namespace tesmir
