/*
 * Runs small scripts that declare parameters and callbacks on the global action object, then
 * checks the resulting ActionParam objects and the console output. EngineRig takes the script
 * text; engine.start() evaluates it, which is the only time declarations are accepted, and
 * onUpdate() and setEnabled() then trigger the registered callbacks. The configuration parser is
 * also tested alone, with a bare QJSEngine.
 */
#include "scripting/JsGlobalAction.h"
#include "scripting/JavaScriptEngine.h"
#include "scripting/JsVector2D.h"
#include "scripting/tests/ShowRig.h"

#include <QJSEngine>
#include <QVector2D>

#include <gtest/gtest.h>

#include <functional>

namespace tesmir {
namespace {

using jstest::EngineRig;
using jstest::joined;
using Type = fbs::ActionParamType;

// Put in front of a script, this turns an exception into a "name: message" text, so one script can
// try several refused declarations without ending at the first.
const QString ATTEMPT = QStringLiteral(
    "function attempt(f) { try { f(); return 'ok'; } catch (e) { return e.name + ': ' + e.message; } }\n");

TEST(JsGlobalAction, RefusesDeclarationsWithTheirTexts)
{
    EngineRig rig(ATTEMPT + QStringLiteral(R"(
action.addBool("b");
console.log(attempt(function () { action.addBool(); }));
console.log(attempt(function () { action.addBool({ description: "no name" }); }));
console.log(attempt(function () { action.addBool(""); }));
console.log(attempt(function () { action.addInt("b"); }));
console.log(attempt(function () { action.addDouble({ name: "far", value: Infinity }); }));
action.onUpdate(function () { console.log(attempt(function () { action.addBool("late"); })); });
)"));
    rig.engine.start();
    // The update runs the callback that tries to declare "late"; by then the evaluation is over,
    // so the declaration is refused.
    rig.engine.onUpdate(16);
    EXPECT_EQ(joined(rig.console.lines.filter(QStringLiteral("log "))), joined(QStringList({"log Error: Fail to add param without name", "log Error: Fail to add param without name",
            "log Error: Fail to add param without name", "log Error: Fail to add Param, b already exist",
            "log RangeError: Fail to assign a non-finite number to far",
            "log Error: Is is only allowed to add param during script evaluation"})));
    // Of the declarations tried, only the first "b" remains: a refused one, such as "far" with its
    // infinite value, leaves no partial parameter behind.
    EXPECT_EQ(rig.action->params()->count(), 1);
    EXPECT_EQ(rig.param("b")->type(), int(Type::Bool)) << "the first declaration stays";
}

TEST(JsGlobalAction, DeclarationsFillTheParameter)
{
    // Several entries carry values of the wrong kind on purpose: a type word that contradicts
    // addInt, range bounds given as strings, a number for useSwitch and a plain array for a
    // vector.
    EngineRig rig(QStringLiteral(R"(
action.addBool("flag");
action.addInt({ name: "count", type: "string", description: "how many", from: 1, to: 5, value: 3, enabled: false });
action.addDouble({ name: "loose", from: "3", to: "4", useSwitch: 1 });
action.addBool({ name: "switch", useSwitch: true });
action.addVector2D({ name: "at", value: new Vector2D(1, 2) });
action.addVector2D({ name: "array", value: [1, 2] });
action.addColor("tint");
action.addTarget("who");
action.addTrigger("go");
)"));
    rig.engine.start();
    struct Expected {
        const char* name;
        Type type;
        QString description;
        bool useSwitch;
        bool enabled;
        double from;
        double to;
        QVariant value;
    };
    // Values of the wrong kind are ignored in favour of the defaults: "loose" keeps the range 0 to
    // 100 and no switch, "array" becomes (0, 0), and "count" stays an Int despite its type word.
    const std::vector<Expected> table = {
        {"flag", Type::Bool, "", false, true, 0, 100, false},
        {"count", Type::Int, "how many", false, false, 1, 5, 3.0},
        {"loose", Type::Double, "", false, true, 0, 100, 0.0},
        {"switch", Type::Bool, "", true, true, 0, 100, false},
        {"at", Type::Vector2D, "", false, true, 0, 100, QVector2D(1, 2)},
        {"array", Type::Vector2D, "", false, true, 0, 100, QVector2D(0, 0)},
        {"tint", Type::Color, "", false, true, 0, 100, QColor(QStringLiteral("#2196F3"))},
        {"who", Type::Target, "", false, true, 0, 100, 0},
        {"go", Type::Trigger, "", false, true, 0, 100, QVariant()},
    };
    // Stops here on a wrong count; the loop looks parameters up by name and would not notice an
    // extra one.
    ASSERT_EQ(rig.action->params()->count(), int(table.size()));
    for (const auto& e : table) {
        SCOPED_TRACE(e.name);
        const ActionParam* p = rig.param(QString::fromLatin1(e.name));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->type(), int(e.type));
        EXPECT_EQ(p->description(), e.description);
        EXPECT_EQ(p->useSwitch(), e.useSwitch);
        EXPECT_EQ(p->enabled(), e.enabled);
        EXPECT_EQ(p->from(), e.from);
        EXPECT_EQ(p->to(), e.to);
        EXPECT_EQ(p->value(), e.value);
    }
}

TEST(JsGlobalAction, ConfigurationTypeWordsCountOnlyWithoutAType)
{
    QJSEngine js;
    // Case does not matter, and four words mean Double. Words without a mapping give Undefined,
    // and "trigger" is one of them although the type exists.
    const std::vector<std::pair<const char*, Type>> words = {{"BOOL", Type::Bool}, {"int", Type::Int},
        {"Float", Type::Double}, {"number", Type::Double}, {"real", Type::Double}, {"double", Type::Double},
        {"string", Type::String}, {"color", Type::Color}, {"vector2d", Type::Vector2D}, {"target", Type::Target},
        {"module", Type::Module}, {"ActionArea", Type::ActionArea}, {"vector3d", Type::Undefined},
        {"trigger", Type::Undefined}, {"", Type::Undefined}};
    for (const auto& [word, type] : words) {
        SCOPED_TRACE(word);
        QJSValue configuration = js.newObject();
        configuration.setProperty(QStringLiteral("type"), QString::fromLatin1(word));
        EXPECT_EQ(JsGlobalAction::AddParamConfiguration(configuration, Type::Undefined).type, type);
        // A type given by the caller wins over the word in the configuration, whatever that word
        // is.
        EXPECT_EQ(JsGlobalAction::AddParamConfiguration(configuration, Type::Trigger).type, Type::Trigger);
    }
    // A configuration that is not an object is accepted and leaves the defaults: an empty name and
    // an upper bound of 100.
    const JsGlobalAction::AddParamConfiguration number(QJSValue(5), Type::Int);
    EXPECT_TRUE(number.name.isEmpty());
    EXPECT_EQ(number.to, 100);
}

TEST(JsGlobalAction, CallbacksAreReplacedAndCleared)
{
    // The second onUpdate() replaces the first, so "first" is never printed. At dt 20 the callback
    // clears itself while running: its own line still appears, and the update with 24 prints
    // nothing.
    EngineRig rig(QStringLiteral(R"(
var seen = [];
action.onUpdate(function (dt) { console.log("first " + dt); });
action.onUpdate(function (dt) { console.log("second " + dt); if (dt === 20) action.onUpdate(null); });
action.onEnable(function () { console.log("enable " + arguments.length); });
action.onDisable(5);
)"));
    rig.engine.setInternalLogs(false);
    rig.engine.start();
    rig.engine.onUpdate(16);
    rig.engine.onUpdate(20);
    rig.engine.onUpdate(24);
    // onDisable() was given a number, so disabling calls nothing and adds no line, not even an
    // error.
    rig.engine.setEnabled(false);
    EXPECT_EQ(joined(rig.console.lines), joined(QStringList({"log enable 0", "log second 16", "log second 20"})));
}

} // namespace
} // namespace tesmir
