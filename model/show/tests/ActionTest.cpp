/*
 * Checks actions, action groups and scripts, first alone and then nested in lists, behind
 * references and in QML. Single objects are written to bytes and read into a second object of the
 * same class; whole trees are saved from one Root and loaded into an empty one. The first object
 * appended to a list has uid 1 and references find objects by uid, which is why literal uids
 * appear in the checks.
 */
#include "model/show/ActionGroupList.h"
#include "model/show/ActionGroupReference.h"
#include "model/show/ActionReference.h"
#include "model/show/ActionScriptList.h"
#include "model/show/ActionScriptReference.h"
#include "model/show/ModuleReference.h"
#include "model/QmlTypes.h"
#include "model/testing/ObjectTestSupport.h"
#include "model/testing/TestSupport.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tesmir {
namespace {

using test::Bytes;
using test::finishedBuffer;
using test::only;
using test::slot;
using test::UNMARKED;

TEST(Action, SettersFollowTheSetterRule)
{
    Action action;
    // Setting the error line alone marks the status group, whereas setScriptError, tested next,
    // marks nothing.
    const std::vector<test::SetterCase> cases = {
        {"name", [&] { return action.setName("follow"); }, Action::DESCRIPTION_GROUP},
        {"enabled", [&] { return action.setEnabled(false); }, Action::CONFIGURATION_GROUP},
        {"scriptUid", [&] { return action.setScriptUid(4); }, Action::CONFIGURATION_GROUP},
        {"scriptBuiltIn", [&] { return action.setScriptBuiltIn(true); }, Action::CONFIGURATION_GROUP},
        {"scriptErrorLineNumber", [&] { return action.setScriptErrorLineNumber(3); }, Action::STATUS_GROUP},
    };
    for (const auto& c : cases)
        test::expectSetter(action, action, c);
    // The parameter list is also reachable as a replicated child under a fixed uid, and it has to
    // be the same list that params() returns.
    EXPECT_EQ(action.getReplicatedChild(Action::PARAMS_UID), action.params());
}

TEST(Action, ScriptErrorSignalsWhatChangedInItsOrderAndMarksNothing)
{
    struct Case {
        const char* name;
        std::function<void(Action&)> change;
        std::vector<std::string> heard;
    };
    // Each case starts from the error E, m, 1, s. Only values that differ are signalled, in the
    // fixed order stack, line, message, name, so the name comes after the other parts have been
    // announced.
    const Case cases[] = {
        {"same values", [](Action& a) { a.setScriptError("E", "m", 1, "s"); }, {}},
        {"line only", [](Action& a) { a.setScriptError("E", "m", 2, "s"); }, {"line 2"}},
        {"all", [](Action& a) { a.setScriptError("F", "n", 3, "t"); }, {"stack t", "line 3", "message n", "name F"}},
        {"reset", [](Action& a) { a.resetScriptError(); }, {"stack ", "line -1", "message ", "name "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Action action;
        action.setScriptError("E", "m", 1, "s");
        action.resetReplicatedAttributesChanged();
        std::vector<std::string> heard;
        QObject::connect(&action, &Action::scriptErrorStackChanged, [&](const QString& v) {
            heard.push_back("stack " + v.toStdString());
        });
        QObject::connect(&action, &Action::scriptErrorLineNumberChanged, [&](int v) {
            heard.push_back("line " + std::to_string(v));
        });
        QObject::connect(&action, &Action::scriptErrorMessageChanged, [&](const QString& v) {
            heard.push_back("message " + v.toStdString());
        });
        QObject::connect(&action, &Action::scriptErrorNameChanged, [&](const QString& v) {
            heard.push_back("name " + v.toStdString());
        });
        c.change(action);
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(action.replicatedAttributesChanged(), 0u);
    }
    // A new action signals its line number on the first reset although no error was ever set, and
    // reads -1 afterwards.
    Action fresh;
    QSignalSpy line(&fresh, &Action::scriptErrorLineNumberChanged);
    fresh.resetScriptError();
    EXPECT_EQ(line.count(), 1);
    EXPECT_EQ(fresh.scriptErrorLineNumber(), -1);
}

// Scalars at their schema default are left out, and each reads back into an object holding the
// other value; `scriptBuiltIn` is never stored.
TEST(ActionObjects, SchemaDefaultsAreOmittedAndReadBackBothWays)
{
    // `root` picks the sub-table of a group, `field` the field in it, and `written` says whether
    // that field must be in the bytes.
    struct Case {
        const char* name;
        std::function<std::unique_ptr<netrep::model::Object>()> make;
        const char* property;
        QVariant value;
        int root;
        int field;
        bool written;
    };
    const auto action = [] { return std::make_unique<Action>(); };
    const auto group = [] { return std::make_unique<ActionGroup>(); };
    const auto script = [] { return std::make_unique<ActionScript>(); };
    // The schema default of `enabled` is true here, so only false is written; for
    // `liveTestEnabled` it is false, so only true is. An empty string is stored all the same, or
    // else it could not replace a text the reader already holds.
    const Case cases[] = {
        {"action enabled", action, "enabled", true, 1, 1, false},
        {"action disabled", action, "enabled", false, 1, 1, true},
        {"action script 0", action, "scriptUid", 0u, 1, 0, false},
        {"group enabled", group, "enabled", true, 1, 0, false},
        {"group disabled", group, "enabled", false, 1, 0, true},
        {"group empty name", group, "name", QString(""), 0, 0, true},
        {"script live test on", script, "liveTestEnabled", true, 2, 0, true},
        {"script live test off", script, "liveTestEnabled", false, 2, 0, false},
        {"script empty source", script, "script", QString(""), 1, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto source = c.make();
        ASSERT_TRUE(source->setProperty(c.property, c.value));
        const Bytes bytes = finishedBuffer(*source);
        EXPECT_EQ(test::hasField(test::subTable(bytes, slot(c.root)), slot(c.field)), c.written);
        auto read = c.make();
        // The reader first gets a different value: the opposite for a bool, otherwise 7, which a
        // string property turns into "7".
        ASSERT_TRUE(read->setProperty(
            c.property, c.value.userType() == QMetaType::Bool ? QVariant(!c.value.toBool()) : QVariant(7)));
        ASSERT_TRUE(test::readBytes(*read, bytes));
        EXPECT_EQ(read->property(c.property), c.value);
    }
}

TEST(Action, KeepsItsStoredPropertiesButNotTheBuiltInFlag)
{
    Action source;
    source.setName(QString::fromUtf8("s\xC3\xA9"));
    source.setDescription("d");
    source.setEnabled(false);
    source.setScriptUid(9);
    source.setScriptBuiltIn(true);
    source.setScriptError("E", "m", 4, "s");
    Action read;
    ASSERT_TRUE(test::readBytes(read, finishedBuffer(source)));
    // `params` is left out because each action has a list object of its own. The error stays in:
    // it is saved although setting it marks nothing.
    auto expected = test::ownPropertiesOf(source, {"params"});
    // Was true in the source but is not stored, so the reader keeps its own false.
    expected["scriptBuiltIn"] = false;
    EXPECT_EQ(test::ownPropertiesOf(read, {"params"}), expected);
    EXPECT_EQ(read.replicatedAttributesChanged(), only(0) | only(1) | only(2)) << "reading marks the error group too";
}

TEST(Action, ParamLookupIsExactAndTakesTheLowestUid)
{
    Action action;
    EXPECT_EQ(action.getParam("x"), nullptr);
    // Inserted out of order: uid 2 has to win over uid 4, which was there first. Uid 1 is lower
    // still but holds "X", and the lookup minds case.
    action.params()->insert(4, [](ActionParam* p) { p->setName("x"); });
    auto* first = action.params()->insert(2, [](ActionParam* p) { p->setName("x"); });
    action.params()->insert(1, [](ActionParam* p) { p->setName("X"); });
    EXPECT_EQ(action.getParam("x"), first);
}

TEST(ActionScript, BuiltInIsLocalAndTheSourceIsKeptVerbatim)
{
    ActionScript script;
    test::expectSetter(script, script, {"builtIn", [&] { return script.setBuiltIn(true); }, UNMARKED});
    script.setName("n");
    script.setCategory("c");
    script.setDescription("d");
    // A multi-byte character, a tab and mixed line ends: none may be normalised on the way through
    // the buffer.
    script.setScript(QString::fromUtf8("// \xE2\x82\xAC\nfunction onEnter(target) {\r\n\treturn 1;\n}\n"));
    ActionScript read;
    ASSERT_TRUE(test::readBytes(read, finishedBuffer(script)));
    auto expected = test::ownPropertiesOf(script);
    expected["builtIn"] = false;
    EXPECT_EQ(test::ownPropertiesOf(read), expected);
}

// The root of a small show: the lists that hold actions, groups and scripts.
class Root : public netrep::model::Object {
public:
    Root()
    {
        // The numbers are the uids of the lists within the root. Both roots register the same
        // ones, so what was saved from a list is loaded into its counterpart.
        registerPersistentChild(7, &scripts);
        registerPersistentChild(8, &debugActions);
        registerPersistentChild(10, &groups);
    }
    // The call runs while the three lists still exist: members are destroyed right after this body
    // and before the base class.
    ~Root() override { forceDisconnectFromObserverDestructor(); }

    ActionScriptList scripts;
    ActionList debugActions;
    ActionGroupList groups;
};

TEST(ActionTree, EveryObjectComesBackInItsOwnClass)
{
    Root root;
    root.scripts.append([](ActionScript* s) {
        s->setName("follow");
        s->setScript("function f() {}");
        s->setLiveTestEnabled(true);
    });
    root.debugActions.append([](Action* a) { a->setName("debug"); });
    auto* group = root.groups.append([](ActionGroup* g) { g->setName("stage"); });
    // A uid chosen by hand instead of the next free one: the action must come back under 3, not
    // renumbered to 1.
    group->actions()->insert(3, [](Action* a) {
        a->setName("light");
        a->setScriptUid(1);
        a->setEnabled(false);
    });
    auto* action = group->actions()->item(3);
    action->params()->append([](ActionParam* p) {
        p->setName("level");
        p->setType(fbs::ActionParamType::Int);
        // A negative int needs the type saved beside it to come back signed; in its unsigned form
        // it would be 4294967293.
        p->setValue(-3);
    });
    // Starts with empty lists, so each object found below was created by loading.
    Root loaded;
    ASSERT_TRUE(test::loadTree(loaded, test::saveTree(root)));

    ASSERT_EQ(loaded.scripts.count(), 1);
    const auto* script = loaded.scripts.item(1);
    EXPECT_EQ(script->script(), "function f() {}");
    EXPECT_TRUE(script->liveTestEnabled());
    ASSERT_EQ(loaded.debugActions.count(), 1);
    EXPECT_EQ(loaded.debugActions.item(1)->name(), "debug");
    ASSERT_EQ(loaded.groups.count(), 1);
    const auto* loadedGroup = loaded.groups.item(1);
    EXPECT_EQ(loadedGroup->name(), "stage");
    const auto* loadedAction = loadedGroup->actions()->item(3);
    ASSERT_NE(loadedAction, nullptr);
    EXPECT_EQ(loadedAction->name(), "light");
    EXPECT_FALSE(loadedAction->enabled());
    const auto* param = loadedAction->getParam("level");
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(param->value(), QVariant(-3));
    EXPECT_EQ(param->value().userType(), QMetaType::Int);
}

// Actions and scripts share their identifier: each reader takes the other's buffer through its
// own verifier, refusing it or reading what verifies, never faulting.
TEST(ActionTree, ScriptAndActionBuffersCrossWithoutHarm)
{
    ActionScript script;
    script.setName("n");
    script.setScript("x");
    script.setLiveTestEnabled(true);
    Action action;
    action.setName("a");
    action.setScriptUid(3);
    action.setEnabled(false);
    action.setScriptError("E", "m", 2, "s");

    const Bytes scriptBytes = finishedBuffer(script);
    const Bytes actionBytes = finishedBuffer(action);
    // Flatbuffers keeps the identifier in bytes 4 to 7, right after the root offset.
    ASSERT_EQ(std::string(scriptBytes.begin() + 4, scriptBytes.begin() + 8), "TAST");
    ASSERT_EQ(std::string(actionBytes.begin() + 4, actionBytes.begin() + 8), "TAST");
    // Refusal and acceptance both pass, but a root that was accepted must also be read without
    // failure. `fresh` is of the reader's class and takes the reader's own output, which shows
    // that the reader ended in a state it can save.
    const auto cross = [](netrep::model::Object& reader, const Bytes& bytes, netrep::model::Object& fresh) {
        const auto* root = reader.flatbuffersReadRoot(test::viewOf(bytes));
        if (root) {
            EXPECT_TRUE(reader.flatbuffersRead(root, 0));
        }
        EXPECT_TRUE(test::readBytes(fresh, finishedBuffer(reader))) << "whatever was read writes a valid table";
    };
    Action intoAction;
    Action freshAction;
    cross(intoAction, scriptBytes, freshAction);
    ActionScript intoScript;
    ActionScript freshScript;
    cross(intoScript, actionBytes, freshScript);
}

TEST(ActionLists, RolesReferencesAndNestedListsDieWithTheirOwner)
{
    auto groups = std::make_unique<ActionGroupList>();
    const auto roles = test::rolesOf(*groups);
    EXPECT_EQ(roles.count(0), 0u);
    std::set<std::string> names;
    for (const auto& [role, name] : roles)
        names.insert(name);
    // The whole set is compared, so a property added to ActionGroup has to be added here as well.
    EXPECT_EQ(names, (std::set<std::string>{"qtObject", "objectName", "uid", "path", "jsonError", "name", "enabled",
                         "actions"}));

    auto* group = qobject_cast<ActionGroup*>(groups->append(QJSValue()));
    ASSERT_NE(group, nullptr);
    auto* action = group->actions()->append();
    action->params()->append();
    // The spies keep their records after the lists they watch are destroyed, so they can still be
    // read after the reset below.
    QSignalSpy actionsRemoved(group->actions(), &ActionList::objectRemoved);
    QSignalSpy paramsRemoved(action->params(), &ActionParamList::objectRemoved);
    ActionGroupReference groupRef;
    groupRef.setProperty("list", QVariant::fromValue<QObject*>(groups.get()));
    groupRef.setProperty("uid", 1u);
    EXPECT_EQ(groupRef.property("ref").value<QObject*>(), group);
    ActionReference actionRef;
    actionRef.setList(group->actions());
    actionRef.setRefId(action->uid());
    // modelId is the row, which starts at 0, while the uid of the same action starts at 1.
    EXPECT_EQ(actionRef.property("modelId").toInt(), 0);
    ActionScriptReference scriptRef;
    // The property is set as a plain QObject, so the wrong kind of list compiles and has to be
    // turned down at run time.
    scriptRef.setProperty("list", QVariant::fromValue<QObject*>(group->actions()));
    EXPECT_EQ(scriptRef.property("list").value<QObject*>(), nullptr) << "an action list is no script list";

    // Deletes the whole chain: group list, group, action list, action, parameter list. Each nested
    // list announces the removal of its one object, and the references fall back to null instead
    // of keeping dangling pointers.
    groups.reset();
    EXPECT_EQ(actionsRemoved.count(), 1);
    EXPECT_EQ(paramsRemoved.count(), 1);
    EXPECT_EQ(groupRef.property("ref").value<QObject*>(), nullptr);
    EXPECT_EQ(actionRef.property("ref").value<QObject*>(), nullptr);
    test::nextTurn();
}

TEST(ActionQml, TypesListsAndEnumerationsAreRegistered)
{
    // Has to come before the component is compiled, or the import of Tesmir finds no types.
    registerQmlTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The references name uid 1 while the lists are still empty and resolve once fill() appends
    // the first objects. fill() has to append the group, script and module first, since it then
    // goes through group.ref and module.ref. `param` gets its list and uid before its target is
    // appended, so a reference has to follow later additions.
    component.setData(R"(
        import QtQml 2.15
        import Tesmir 1.0
        QtObject {
            property ActionGroupList groups: ActionGroupList {}
            property ActionGroupReference group: ActionGroupReference { list: groups; uid: 1 }
            property ActionScriptList scripts: ActionScriptList {}
            property ActionScriptReference script: ActionScriptReference { list: scripts; uid: 1 }
            property ModuleList modules: ModuleList {}
            property ModuleReference module: ModuleReference { list: modules; uid: 1 }
            property ActionParamReference param: ActionParamReference {}
            property ActionReference action: ActionReference {}
            property ActionParam loose: ActionParam { humanName: "Level"; value: 3 }
            property var kinds: [ActionParamType.ActionArea, ConnectionState.Connected, MessageLevel.Warning,
                                 ModuleBuiltInUid.HelloWorld]
            function fill() {
                groups.append(); scripts.append(); modules.append();
                group.ref.actions.append();
                action.list = group.ref.actions; action.uid = 1;
                action.ref.params.append();
                param.list = module.ref.properties; param.uid = 1;
                module.ref.properties.append();
                return [group.ref.enabled, script.ref.builtIn, action.ref.params.count, param.ref !== null,
                        module.ref.infoType, loose.humanName, loose.value];
            }
        }
    )",
        QUrl());
    std::unique_ptr<QObject> root(component.create());
    ASSERT_NE(root, nullptr) << component.errorString().toStdString();
    QVariant answer;
    ASSERT_TRUE(QMetaObject::invokeMethod(root.get(), "fill", Q_RETURN_ARG(QVariant, answer)));
    // In the order of fill(): the group is enabled, the script is not built in, the action has one
    // parameter, the reference found its target, then the module's infoType and the two values
    // given to `loose`.
    EXPECT_EQ(answer.toStringList(), (QStringList{"true", "false", "1", "true", "1", "Level", "3"}));
    EXPECT_EQ(root->property("kinds").toStringList(), (QStringList{"11", "3", "2", "10001"}));

    // These names carry enumerators alone: creating one as an object must fail with this message.
    for (const char* name : {"ActionParamType", "ConnectionState", "MessageLevel", "ModuleBuiltInUid"}) {
        QQmlComponent uncreatable(&engine);
        uncreatable.setData(QByteArray("import Tesmir 1.0\n") + name + " {}", QUrl());
        EXPECT_TRUE(uncreatable.errorString().contains("Error: only enums")) << name;
    }
    QQmlComponent vorn(&engine);
    vorn.setData("import Tesmir 1.0\nVorn {}", QUrl());
    EXPECT_TRUE(vorn.isError());
}

} // namespace
} // namespace tesmir
