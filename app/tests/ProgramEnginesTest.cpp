#include "app/Application.h"
#include "app/ProgramEngines.h"
#include "app/StartUp.h"
#include "app/Station.h"
#include "app/tests/TemporaryHome.h"

#include "common/testing/WaitFor.h"
#include "engines/Engine.h"
#include "engines/lumivex/LumivexEngine.h"
#include "engines/recording/PlayerEngine.h"
#include "engines/vorn/VornEngine.h"
#include "model/Action.h"
#include "model/ActionGroup.h"
#include "model/ActionList.h"
#include "model/ActionParam.h"
#include "model/ActionParamList.h"
#include "model/ActionScript.h"
#include "model/ActionScriptList.h"
#include "model/LogEntryModel.h"
#include "model/LogEntryModelList.h"
#include "model/LogEntryModelListList.h"
#include "model/Module.h"
#include "model/ModuleList.h"
#include "model/Show.h"

#include <QTcpServer>

#include <gtest/gtest.h>

#include <utility>

namespace tesmir {
namespace {

using common::testing::waitFor;

// The lines of a log, with their categories.
bool hasLine(LogEntryModel* model, const QString& line, const QString& category = {})
{
    if (!model)
        return false;
    model->finishPendingAppend();
    for (int row = 0; row < model->count(); ++row) {
        if (model->getLog(row) == line && (category.isEmpty() || model->getCategory(row) == category))
            return true;
    }
    return false;
}

// A show with a grandMA2 module "desk" (uid 4) pointed at `consolePort` and an action that logs
// when its script runs, saved where the station opens it.
QString writeShow(testing::TemporaryHome& home, quint16 consolePort)
{
    Show show;
    show.sanitize();
    show.moduleList()->insert(4, [&](Module* m) {
        m->setName(QStringLiteral("desk"));
        m->setPluginUidBuiltIn(fbs::ModuleBuiltInUid::GrandMa2Telnet);
        m->properties()->append([&](ActionParam* p) {
            p->setName(QStringLiteral("port"));
            p->setType(fbs::ActionParamType::Int);
            p->setValue(int(consolePort));
        });
    });
    auto* script = show.actionScriptList()->insert(
        7, [](ActionScript* s) { s->setScript(QStringLiteral("console.log('action up')")); });
    auto* group = show.actionGroupList()->insert(2, [](ActionGroup* g) { g->setName(QStringLiteral("stage")); });
    group->actions()->insert(5, [&](Action* a) {
        a->setName(QStringLiteral("spot"));
        a->setScriptUid(script->uid());
    });
    Station writer;
    writer.setShow(&show);
    const QString path = home.path("program.tesmir");
    EXPECT_TRUE(writer.saveShowToFile(path));
    writer.setShow(nullptr);
    return path;
}

TEST(ProgramEngines, TheRootEngineHoldsItsEnginesInTheirPlaces)
{
    const Engine root{programEnginePlaces()};
    EXPECT_NE(qobject_cast<VornEngine*>(root.child(EngineSlotId::Vorn)), nullptr);
    EXPECT_NE(qobject_cast<LumivexEngine*>(root.child(EngineSlotId::Lumivex)), nullptr);
    EXPECT_NE(qobject_cast<PlayerEngine*>(root.child(EngineSlotId::Player)), nullptr);
}

// The program's root engine holds the script runtime and the modules: opening a show runs its
// module, which reaches its console, and its action; their lines reach the operator logs.
TEST(ProgramEngines, AnOpenShowRunsItsModulesAndActions)
{
    testing::TemporaryHome home;
    StartUp::initialize();
    QTcpServer console;
    ASSERT_TRUE(console.listen(QHostAddress::LocalHost, 0));
    const QString path = writeShow(home, console.serverPort());

    Application program(programEnginePlaces());
    ASSERT_TRUE(program.stationObject()->openShow(path));
    Engine* engine = program.rootEngine();
    ASSERT_NE(engine, nullptr);
    for (const auto& [id, name] : {std::pair {EngineSlotId::DebugActions, "debugActionsEngine"},
             std::pair {EngineSlotId::Modules, "modulesEngine"}, std::pair {EngineSlotId::Actions, "actionsEngine"}}) {
        ASSERT_NE(engine->child(id), nullptr) << name;
        EXPECT_EQ(engine->child(id)->objectName(), QString::fromLatin1(name));
        EXPECT_TRUE(engine->child(id)->running()) << name;
    }

    ASSERT_TRUE(waitFor([&] { return console.hasPendingConnections(); })) << "the module connects to its console";
    const QString connected = QStringLiteral("Success connect to GrandMA2 at 127.0.0.1:%1").arg(console.serverPort());
    auto* modules = static_cast<LogEntryModelList*>(program.modulesLogEntries());
    EXPECT_TRUE(waitFor([&] { return hasLine(modules->getLogEntryModel(4), connected); }));
    EXPECT_TRUE(hasLine(program.applicationLog(), connected, QStringLiteral("modules/desk")));

    auto* actions = static_cast<LogEntryModelListList*>(program.actionsLogEntries());
    EXPECT_TRUE(waitFor([&] { return hasLine(actions->getLogEntryModel(2, 5), QStringLiteral("action up")); }));

    program.stationObject()->closeShow();
    EXPECT_EQ(program.rootEngine(), nullptr);
}

} // namespace
} // namespace tesmir
