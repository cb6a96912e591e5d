/*
 * Checks the script objects for action parameters against the ActionParam rows they read and
 * write. A test adds rows to rig.params, lets JsParamFactory build an object by kind and name,
 * publishes it as the script global p, then changes one side and reads the other. Property reads
 * and writes act at once, while change and trigger callbacks wait until rig.deliver() runs.
 * Refused writes are judged both by the error caught in the script and by the stored value staying
 * as it was.
 */
#include "scripting/JsParamBool.h"
#include "scripting/JsParamFactory.h"
#include "scripting/JsParamInt.h"
#include "scripting/JsParamTarget.h"
#include "scripting/tests/ScriptRig.h"

#include "model/show/ActionParam.h"
#include "model/show/Target.h"
#include "model/show/TargetList.h"

#include <QColor>
#include <QSignalSpy>
#include <QVector2D>
#include <QVector3D>

#include <gtest/gtest.h>

#include <utility>

#include <cmath>

namespace tesmir {
namespace {

using jstest::ScriptRig;
using Type = fbs::ActionParamType;

// Fills the row inside the callback given to append. Without a valid value the row keeps whatever
// value it starts with.
ActionParam* addParam(ActionParamList* list, const QString& name, Type type, const QVariant& value = {})
{
    return list->append([&](ActionParam* p) {
        p->setName(name);
        p->setType(type);
        if (value.isValid())
            p->setValue(value);
    });
}

// The name is p on every call, so a later call replaces the global. A test that needs several
// objects must copy p to another variable in between.
JsParamObject* make(ScriptRig& rig, Type type, const QString& name)
{
    return rig.publish(QStringLiteral("p"), JsParamFactory::createJsParam(type, name, rig.params, &rig.show, &rig.engine));
}

TEST(JsParam, BindsByNameAndFollowsTheList)
{
    ScriptRig rig;
    ActionParam* first = addParam(rig.params, "speed", Type::Int, 1);
    addParam(rig.params, "speed", Type::Int, 2);
    addParam(rig.params, "other", Type::Bool);
    auto* p = static_cast<JsParamInt*>(make(rig, Type::Int, "speed"));
    EXPECT_EQ(p->param(), first) << "the smaller uid wins";
    QSignalSpy changes(p, &BaseJsShowObjectReference::valueChanged);

    addParam(rig.params, "speed", Type::Int, 3);
    EXPECT_EQ(p->param(), first) << "a bound object keeps its binding";
    // Uid 2 is the second speed row, not the bound one. Removing it still unbinds p, although
    // first stays in the list and is read again at the end of the test.
    rig.params->eraseImpl(2);
    EXPECT_EQ(p->param(), nullptr) << "any removal of the name lets go";
    EXPECT_EQ(changes.count(), 1);

    // A row added later is adopted only if name and kind both match. The change count follows the
    // binding: 1 for letting go, 2 for adopting the new Int row, 3 for losing it.
    addParam(rig.params, "speed", Type::Bool);
    EXPECT_EQ(p->param(), nullptr) << "another kind is not adopted";
    ActionParam* adopted = addParam(rig.params, "speed", Type::Int, 4);
    EXPECT_EQ(p->param(), adopted);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(rig.run("p.value"), "4");

    rig.params->eraseImpl(adopted->uid());
    EXPECT_EQ(changes.count(), 3);
    // Without a row the object still knows its own name; the other properties fall back to false,
    // empty text or 0.
    EXPECT_EQ(rig.run("[p.name, p.isValid, p.humanName, p.description, p.enabled, p.value].join()"), "speed,false,,,false,0");
    rig.run("p.humanName = 'x'; p.description = 'y'; p.value = 9");
    for (const auto& row : rig.params->rows()) {
        EXPECT_EQ(row.item->humanName(), row.item->name()) << "writes without a parameter change nothing";
        EXPECT_TRUE(row.item->description().isEmpty());
    }
    EXPECT_EQ(first->value(), QVariant(1));
}

// At construction the name alone decides, so a Bool object binds a String row here. The kind is
// compared only for rows that are added afterwards.
TEST(JsParam, BindsAnotherKindPresentAtConstruction)
{
    ScriptRig rig;
    ActionParam* other = addParam(rig.params, "flag", Type::String, QStringLiteral("x"));
    other->setDescription(QStringLiteral("about"));
    auto* p = make(rig, Type::Bool, "flag");
    EXPECT_EQ(p->param(), other);
    // The human name reads as the plain name until one is set.
    EXPECT_EQ(rig.run("[p.humanName, p.description, p.enabled].join()"), "flag,about,true");
    rig.run("p.humanName = 'Flag'; p.description = 'new'; p.enabled = false");
    EXPECT_EQ(other->humanName(), "Flag");
    EXPECT_EQ(other->description(), "new");
    EXPECT_FALSE(other->enabled());
}

TEST(JsParam, FactoryMakesOneClassPerKind)
{
    ScriptRig rig;
    struct Kind {
        Type type;
        const char* className;
        QVariant defaultValue;
        // What String(p.value) gives while no row of that name exists.
        const char* unboundRead;
    };
    // The default and the unbound read can differ: vectors default to a zero vector but read
    // undefined, and the kinds that hold a uid default to 0 but read null. The colour comes back
    // in lower case.
    const std::vector<Kind> kinds = {
        {Type::Bool, "tesmir::JsParamBool", false, "false"},
        {Type::Int, "tesmir::JsParamInt", 0, "0"},
        {Type::Double, "tesmir::JsParamDouble", 0.0, "0"},
        {Type::String, "tesmir::JsParamString", QString(), ""},
        {Type::Trigger, "tesmir::JsParamTrigger", QVariant(), "undefined"},
        {Type::Color, "tesmir::JsParamColor", QColor(QStringLiteral("#2196F3")), "#2196f3"},
        {Type::Vector2D, "tesmir::JsParamVector2D", QVector2D(), "undefined"},
        {Type::Vector3D, "tesmir::JsParamVector3D", QVector3D(), "undefined"},
        {Type::Target, "tesmir::JsParamTarget", 0, "null"},
        {Type::Module, "tesmir::JsParamModule", 0, "null"},
        {Type::ActionArea, "tesmir::JsParamActionArea", 0, "null"},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.className);
        EXPECT_TRUE(JsParamFactory::isAvailable(kind.type));
        JsParamObject* p = make(rig, kind.type, "unbound");
        EXPECT_STREQ(p->metaObject()->className(), kind.className);
        EXPECT_EQ(p->defaultParamValue(), kind.defaultValue);
        EXPECT_EQ(p->kind(), kind.type);
        EXPECT_EQ(rig.run("String(p.value)"), kind.unboundRead);
    }
    // The factory has no class for these two values: isAvailable says so and createJsParam returns
    // null, which callers must expect.
    for (auto type : {Type::Undefined, static_cast<Type>(12)}) {
        EXPECT_FALSE(JsParamFactory::isAvailable(type));
        EXPECT_EQ(JsParamFactory::createJsParam(type, "x", rig.params, &rig.show, &rig.engine), nullptr);
    }
}

TEST(JsParam, ValuesConvertAsTheirKindReadsThem)
{
    struct Case {
        Type type;
        QVariant stored;
        const char* read;
    };
    // The stored variant need not have the parameter's own type. An Int parameter rounds 3.7 to 4,
    // and a String parameter turns the number 12 into text.
    const std::vector<Case> cases = {
        {Type::Bool, true, "true"},
        {Type::Int, 3.7, "4"},
        {Type::Double, 2.5, "2.5"},
        {Type::String, 12, "12"},
        {Type::Vector2D, QVector2D(1, 2), "1,2"},
        {Type::Vector3D, QVector3D(1, 2, 3), "1,2,3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.read);
        // A new rig per case, because a row v left from the case before would have the smaller uid
        // and be bound instead.
        ScriptRig rig;
        addParam(rig.params, "v", c.type, c.stored);
        make(rig, c.type, "v");
        // Vectors are read by component, so the expected text does not depend on how a vector
        // object prints.
        const QString read = c.type == Type::Vector2D  ? QStringLiteral("[p.value.x, p.value.y].join()")
            : c.type == Type::Vector3D  ? QStringLiteral("[p.value.x, p.value.y, p.value.z].join()")
                                        : QStringLiteral("String(p.value)");
        EXPECT_EQ(rig.run(read), c.read);
    }
}

TEST(JsParam, ColourTextsReadAsTheirColour)
{
    ScriptRig rig;
    ActionParam* param = addParam(rig.params, "tint", Type::Color, QStringLiteral("#ff0000"));
    JsParamObject* p = make(rig, Type::Color, "tint");
    EXPECT_EQ(p->property("value").value<QColor>(), QColor(Qt::red));
    // Text that names no colour reads as an invalid QColor, not as the default colour of the kind.
    param->setValue(QStringLiteral("no colour"));
    EXPECT_FALSE(p->property("value").value<QColor>().isValid());
    rig.run("p.value = '#00ff00'");
    EXPECT_EQ(param->value().value<QColor>(), QColor(Qt::green));
}

// Bounds are cut to whole numbers, 0.9 to 0 and 10.9 to 10, whereas an Int value is rounded.
// Moving a bound past the value pulls the value along, but writing the value is not limited by the
// bounds.
TEST(JsParam, IntBoundsDragTheValue)
{
    ScriptRig rig;
    ActionParam* param = addParam(rig.params, "n", Type::Int, 2);
    param->setFrom(0.9);
    param->setTo(10.9);
    make(rig, Type::Int, "n");
    EXPECT_EQ(rig.run("[p.from, p.to].join()"), "0,10");

    struct Step {
        const char* program;
        int value;
    };
    // The steps build on one another. From 2, a lower bound of 1 changes nothing and 5 lifts the
    // value to 5. After 7 is written, an upper bound of 3 pulls it down to 3, even though the
    // lower bound is still 5. The last step leaves 500 above the bound of 100.
    const std::vector<Step> steps = {
        {"p.from = 1", 2}, {"p.from = 5", 5}, {"p.value = 7; p.to = 3", 3}, {"p.to = 100; p.value = 500", 500}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.program);
        rig.run(step.program);
        EXPECT_EQ(param->value().toInt(), step.value);
    }
    EXPECT_EQ(param->from(), 5.0);
    EXPECT_EQ(param->to(), 100.0);
    // 1e20 reads as the largest int, and a NaN lower bound reads as 0.
    param->setTo(1e20);
    param->setFrom(std::nan(""));
    EXPECT_EQ(rig.run("[p.from, p.to].join()"), "0,2147483647") << "bounds out of int's range read at its ends";
}

// Both changes are queued, but the value is read at delivery. After 1 and then 2 the callback
// therefore runs twice with 2, and a script does not see the 1.
TEST(JsParam, EachChangeIsDeliveredOnALaterTurnWithTheCurrentValue)
{
    ScriptRig rig;
    ActionParam* param = addParam(rig.params, "n", Type::Int, 0);
    make(rig, Type::Int, "n");
    rig.run("p.onChange(function (v) { console.log('changed ' + v); })");
    param->setValue(1);
    param->setValue(2);
    EXPECT_TRUE(rig.console.isEmpty());
    EXPECT_EQ(rig.deliver(), QStringList({"changed 2", "changed 2"}));

    rig.run("p.onChange(5)");
    param->setValue(3);
    EXPECT_TRUE(rig.deliver().isEmpty()) << "a number switches the callback off";
}

// The callback gets no arguments, and a second delivery finds nothing left to run.
TEST(JsParam, TriggerRunsItsCallbackOnce)
{
    ScriptRig rig;
    ActionParam* param = addParam(rig.params, "go", Type::Trigger);
    make(rig, Type::Trigger, "go");
    rig.run("p.onTrigger(function () { console.log('fired ' + arguments.length); })");
    param->trigger();
    EXPECT_EQ(rig.deliver(), QStringList({"fired 0"}));
    EXPECT_TRUE(rig.deliver().isEmpty());
}

// p.value hands out the same vector object on every read. Writing one component stores the whole
// vector, so (1, 2, 3) becomes (5, 2, 3).
TEST(JsParam, VectorValueIsALiveVector)
{
    ScriptRig rig;
    ActionParam* param = addParam(rig.params, "at", Type::Vector3D, QVector3D(1, 2, 3));
    make(rig, Type::Vector3D, "at");
    rig.run("var kept = p.value; kept.x = 5");
    EXPECT_EQ(param->value(), QVariant(QVector3D(5, 2, 3)));

    param->setValue(QVector3D(7, 7, 7));
    EXPECT_EQ(rig.run("kept.x"), "5") << "a kept vector follows only when read again";
    // The left side is evaluated first, and that read of p.value refreshes kept from 5 to 7.
    EXPECT_EQ(rig.run("p.value === kept && kept.x"), "7");

    EXPECT_EQ(rig.run("try { p.value = 'north'; 'no throw' } catch (e) { e.name }"), "TypeError");
    EXPECT_EQ(param->value(), QVariant(QVector3D(7, 7, 7)));
    rig.run("p.value = new Vector3D(1, 1, 1)");
    EXPECT_EQ(param->value(), QVariant(QVector3D(1, 1, 1)));
}

TEST(JsParam, NonFiniteNumbersAreRefusedWithARangeError)
{
    ScriptRig rig;
    ActionParam* ratio = addParam(rig.params, "ratio", Type::Double, 0.5);
    ActionParam* at = addParam(rig.params, "at", Type::Vector3D, QVector3D(1, 2, 3));
    ActionParam* spot = addParam(rig.params, "spot", Type::Vector2D, QVector2D(1, 2));
    make(rig, Type::Double, "ratio");
    rig.run("var r = p");
    make(rig, Type::Vector3D, "at");
    rig.run("var a = p");
    make(rig, Type::Vector2D, "spot");
    // r and a are the copies saved above, and p is now the Vector2D object. One bad component
    // refuses the whole vector, also when it is written through the live vector, as with
    // a.value.z.
    const std::pair<const char*, const char*> writes[] = {{"r.value = Infinity", "ratio"}, {"r.value = NaN", "ratio"},
        {"a.value = [0, -Infinity, 0]", "at"}, {"a.value.z = Infinity", "at"}, {"p.value = new Vector2D(Infinity, 0)", "spot"}};
    for (const auto& [write, name] : writes) {
        SCOPED_TRACE(write);
        EXPECT_EQ(rig.run(QStringLiteral("try { %1; 'no throw' } catch (e) { e.name + ': ' + e.message }").arg(write)),
            QStringLiteral("RangeError: Fail to assign a non-finite number to ") + QString::fromLatin1(name));
    }
    EXPECT_EQ(ratio->value(), QVariant(0.5));
    EXPECT_EQ(at->value(), QVariant(QVector3D(1, 2, 3)));
    EXPECT_EQ(spot->value(), QVariant(QVector2D(1, 2)));
}

TEST(JsParam, TargetValueFollowsTheUid)
{
    ScriptRig rig;
    ActionParam* param = addParam(rig.params, "who", Type::Target, 0);
    make(rig, Type::Target, "who");
    rig.run("p.onChange(function (t) { console.log('now ' + t.uid + ' ' + t.isValid); })");

    rig.run("p.value = null");
    EXPECT_EQ(param->value().toUInt(), 0u);
    // Uid 0 still reads as a target object, an invalid one. A null read belongs to a parameter
    // object without a row.
    EXPECT_EQ(rig.run("p.value === null ? 'null' : p.value.isValid"), "false");

    // A uid must be a number that fits an unsigned 32-bit integer. 4294967296 is 2^32, one too
    // many, and would wrap to 0 if it were merely cast.
    const std::vector<std::pair<const char*, const char*>> refused = {
        {"undefined", "TypeError: Fail to assign undefined to Target"},
        {"'3'", "TypeError: Fail to assign unknown type to Target"},
        {"new Vector3D(1, 2, 3)", "TypeError: Fail to assign unknown object to Target"},
        {"{}", "TypeError: Fail to assign unknown object to Target"},
        {"-1", "TypeError: Fail to assign unknown type to Target"},
        {"NaN", "TypeError: Fail to assign unknown type to Target"},
        {"4294967296", "TypeError: Fail to assign unknown type to Target"},
    };
    for (const auto& [value, error] : refused) {
        SCOPED_TRACE(value);
        EXPECT_EQ(rig.run(QStringLiteral("try { p.value = %1; 'no throw' } catch (e) { e.name + ': ' + e.message }")
                              .arg(QString::fromLatin1(value))),
            error);
        EXPECT_EQ(param->value().toUInt(), 0u);
    }

    // The fraction is dropped, so 3.9 stores 3. held is the object read before the write, yet it
    // follows the new uid and turns valid once target 3 exists.
    rig.run("var held = p.value; p.value = 3.9");
    EXPECT_EQ(param->value().toUInt(), 3u);
    EXPECT_EQ(rig.run("held.isValid"), "false");
    // Empties the queue of callbacks from the uid writes, so that the line checked below can only
    // come from inserting target 3.
    rig.deliver();
    rig.show.targetList()->insert(3);
    EXPECT_EQ(rig.run("held.isValid + ' ' + held.uid"), "true 3");
    EXPECT_EQ(rig.deliver(), QStringList({"now 3 true"}));

}

} // namespace
} // namespace tesmir
