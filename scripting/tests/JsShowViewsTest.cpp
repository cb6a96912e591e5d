/*
 * Checks the script views of targets, trackers, modules and action areas, and the show global that
 * hands them out. A view looks up its item by uid in the list it was given, so it can exist before
 * the item and outlast it. The tests change the model in C++ and read it by script, or write by
 * script and read the model. Signals emitted by a module or an action area reach the script
 * callbacks within the emit, with no delivery step in between.
 */
#include "scripting/JsActionArea.h"
#include "scripting/JsGlobalShow.h"
#include "scripting/JsModule.h"
#include "scripting/JsTarget.h"
#include "scripting/JsTracker.h"
#include "scripting/tests/ScriptRig.h"

#include "model/show/ActionArea.h"
#include "model/show/ActionAreaList.h"
#include "model/show/Module.h"
#include "model/show/ModuleList.h"
#include "model/show/Target.h"
#include "model/show/TargetList.h"
#include "model/show/Tracker.h"
#include "model/show/TrackerList.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace tesmir {
namespace {

using jstest::ScriptRig;

// Publishes show in its constructor, so scripts can use it from the first line of a test.
struct ViewsRig : ScriptRig {
    ViewsRig() { publish(QStringLiteral("show"), new JsGlobalShow(&show, &engine)); }

    // Publishes a view under a script name of its own. The uid is set before the list, so the view
    // has it by the time there is a list to look in. No item with that uid needs to exist.
    template <class View, class List>
    View* view(const QString& name, List* list, uint uid)
    {
        auto* v = publish(name, new View(&engine));
        v->setShow(&show);
        v->setUid(uid);
        v->setList(list);
        return v;
    }
};

// Only the uid is compared: a target and a module that both have uid 2 are equal. A plain number
// or null is not a view and gives false.
TEST(JsShowViews, EqualityIsByUid)
{
    ViewsRig rig;
    rig.show.targetList()->insert(2);
    rig.view<JsTarget>("a", rig.show.targetList(), 2);
    rig.view<JsTarget>("b", rig.show.targetList(), 2);
    rig.view<JsModule>("m", rig.show.moduleList(), 2);
    rig.view<JsTarget>("c", rig.show.targetList(), 3);
    EXPECT_EQ(rig.run("[a.equals(b), a.equals(m), a.equals(c), a.equals(2), a.equals(null)].join()"),
        "true,true,false,false,false");
}

TEST(JsShowViews, ViewFollowsItsItemAndItsList)
{
    ViewsRig rig;
    // A list outside the show, so that the test can destroy it while the view still refers to it.
    auto targets = std::make_unique<TargetList>();
    auto* view = rig.view<JsTarget>("t", targets.get(), 4);
    QSignalSpy changes(view, &BaseJsShowObjectReference::valueChanged);
    EXPECT_FALSE(view->isValid());

    Target* target = targets->insert(4, [](Target* t) { t->setName(QStringLiteral("lead")); });
    EXPECT_TRUE(view->isValid());
    EXPECT_EQ(rig.run("t.name"), "lead");
    targets->eraseImpl(4);
    EXPECT_FALSE(view->isValid());
    // The uid survives the removal, and that is how the view finds the item inserted under 4 again
    // below.
    EXPECT_EQ(view->uid(), 4u);
    EXPECT_EQ(changes.count(), 2);

    target = targets->insert(4);
    EXPECT_EQ(view->bound(), target);
    targets.reset();
    EXPECT_FALSE(view->isValid()) << "the list's end unbinds";
    // Insert, erase, insert and the end of the list each count as one change.
    EXPECT_EQ(changes.count(), 4);
    // An unbound view can still be read: the name is empty, numbers are 0 and flags are false.
    EXPECT_EQ(rig.run("[t.name, t.validity, t.position.x, t.manual].join()"), ",0,0,false");
}

TEST(JsShowViews, ShowGlobalHandsOutCachedViews)
{
    ViewsRig rig;
    rig.show.trackerList()->insert(3);
    rig.show.trackerList()->insert(5);
    rig.show.setName(QStringLiteral("gala"));
    // Reading show.trackers builds a new array, but its entries are the same view objects as
    // before, which getTracker returns too. The fraction of 3.9 is dropped, so it finds tracker 3.
    EXPECT_EQ(rig.run("var a = show.trackers, b = show.trackers; "
                      "[a !== b, a.length, a[0] === b[0], show.getTracker(3.9) === a[0], a[1].uid].join()"),
        "true,2,true,true,5");
    // 4294967299 is 2^32 + 3 and would wrap to the existing tracker 3, so null shows that the
    // range is checked first. A numeric string is not converted, and getTarget(3) does not find
    // the tracker of that uid.
    const std::vector<std::pair<const char*, const char*>> lookups = {
        {"show.getTracker('3')", "null"}, {"show.getTracker(-1)", "null"}, {"show.getTracker(NaN)", "null"},
        {"show.getTracker(4294967299)", "null"}, {"show.getTracker(4)", "null"}, {"show.getTarget(3)", "null"},
        {"show.getTracker()", "null"}};
    for (const auto& [lookup, result] : lookups) {
        SCOPED_TRACE(lookup);
        EXPECT_EQ(rig.run(QStringLiteral("String(%1)").arg(QString::fromLatin1(lookup))), result);
    }
    rig.run("show.name = 'tour'");
    EXPECT_EQ(rig.show.name(), "tour");
}

// Reading t.position brings the vector object up to date with the model. That refresh must not
// count as a script write, or a moving target would be placed by hand just by being looked at.
TEST(JsShowViews, ReadingAMovingTargetNeverPlacesIt)
{
    ViewsRig rig;
    Target* target = rig.show.targetList()->insert(1);
    QSignalSpy placed(target, &Target::setManualPositionDeprecated);
    rig.run("var t = show.getTarget(1)");
    for (int i = 0; i < 100; ++i) {
        target->setPosition(QVector3D(float(i), 1, 0));
        target->setSpeed(QVector3D(1, float(i), 0));
        ASSERT_EQ(rig.run("[t.position.x, t.speed.y, t.predictedPosition.x].join()"), QStringLiteral("%1,%1,0").arg(i));
    }
    EXPECT_EQ(placed.count(), 0);
    EXPECT_EQ(target->manualPosition(), QVector3D());

    EXPECT_EQ(rig.run("try { t.position = 'up'; 'no throw' } catch (e) { e.name }"), "TypeError");
    EXPECT_EQ(target->position(), QVector3D(99, 1, 0));
    // The predicted position can be changed in the script's vector only; nothing is written back
    // to the target.
    rig.run("t.predictedPosition.x = 50");
    EXPECT_EQ(target->predictedPosition(), QVector3D());

    // One component keeps the others: (99, 1, 0) becomes (7, 1, 0). The write sets the manual
    // position as well as the position.
    rig.run("t.position.x = 7");
    EXPECT_EQ(target->position(), QVector3D(7, 1, 0));
    EXPECT_EQ(target->manualPosition(), QVector3D(7, 1, 0));
    rig.run("t.position = new Vector3D(1, 2, 3)");
    EXPECT_EQ(target->manualPosition(), QVector3D(1, 2, 3));
    // Only the two accepted position writes are counted; the refused text and the predicted
    // position add nothing.
    EXPECT_EQ(placed.count(), 2);
}

TEST(JsShowViews, TrackerViewWritesAndLetsGo)
{
    ViewsRig rig;
    Tracker* tracker = rig.show.trackerList()->insert(2);
    tracker->setValidity(0.5);
    rig.run("var k = show.getTracker(2); var kept = k.position; kept.y = 4");
    EXPECT_EQ(tracker->position(), QVector3D(0, 4, 0));
    // An array of three numbers is accepted where a Vector3D is expected.
    rig.run("k.speed = [1, 2, 3]; k.validity = 0.75");
    EXPECT_EQ(tracker->speed(), QVector3D(1, 2, 3));
    EXPECT_EQ(tracker->validity(), 0.75);

    rig.show.trackerList()->eraseImpl(2);
    // Writing to a view whose item is gone has no effect and does not throw, so the script runs on
    // to its reads.
    EXPECT_EQ(rig.run("k.position = new Vector3D(9, 9, 9); [k.isValid, k.validity, k.position.x].join()"), "false,0,0");
}

// A script writes only finite numbers into the show: an infinity (or a number beyond a float)
// throws a RangeError and leaves the value as it was.
TEST(JsShowViews, NonFiniteNumbersAreRefusedWithARangeError)
{
    ViewsRig rig;
    Target* target = rig.show.targetList()->insert(1);
    target->setPosition({1, 2, 3});
    Tracker* tracker = rig.show.trackerList()->insert(2);
    tracker->setValidity(0.5);
    rig.run("var t = show.getTarget(1); var k = show.getTracker(2)");
    // The writes cover an array, a single component, a Vector3D, a plain object and a bare number.
    // 1e39 is finite as a script number, but a float ends near 3.4e38.
    const char* writes[] = {"t.position = [Infinity, 0, 0]", "t.position.x = -Infinity", "t.speed = new Vector3D(0, 1e39, 0)",
        "k.position = { x: 0, y: 0, z: Infinity }", "k.speed.z = Infinity", "k.validity = NaN", "k.validity = Infinity"};
    for (const char* write : writes) {
        SCOPED_TRACE(write);
        const QString thrown = rig.run(QStringLiteral("try { %1; 'no throw' } catch (e) { e.name + ': ' + e.message }").arg(write));
        // Only the start is compared, because the end of the message differs from write to write.
        EXPECT_TRUE(thrown.startsWith(QStringLiteral("RangeError: Fail to assign a non-finite number to "))) << thrown.toStdString();
    }
    EXPECT_EQ(target->position(), QVector3D(1, 2, 3));
    EXPECT_EQ(target->speed(), QVector3D());
    EXPECT_EQ(tracker->position(), QVector3D());
    EXPECT_EQ(tracker->speed(), QVector3D());
    EXPECT_EQ(tracker->validity(), 0.5);
}

// A script's write calls the setter: a target or a module takes any name but one another of its
// list answers to over OSC or a blank one, which throw a RangeError with the reason and leave the
// name as it was; so does a name holding U+0000, at which a stored name ends. The
// characters the views' name fields keep to are theirs only.
TEST(JsShowViews, RenamesToANameInUseOrBlankAreRefusedWithTheReason)
{
    ViewsRig rig;
    rig.show.targetList()->insert(1, [](Target* t) { t->setName(QStringLiteral("Lead")); });
    Target* solo = rig.show.targetList()->insert(2, [](Target* t) { t->setName(QStringLiteral("Solo")); });
    rig.show.moduleList()->insert(1, [](Module* m) { m->setName(QStringLiteral("PosiStageNet")); });
    Module* desk = rig.show.moduleList()->insert(2, [](Module* m) { m->setName(QStringLiteral("TesmirOSC")); });
    rig.view<JsTarget>("t", rig.show.targetList(), 2);
    rig.view<JsModule>("m", rig.show.moduleList(), 2);
    struct Case {
        const char* write;
        QString refusal; // empty: the name is taken
        // Kept as a QObject so that targets and modules can share the table; the name is read back
        // through the property system.
        const QObject* renamed;
        QString name;    // the name after the write
    };
    // The refusals are computed before the first write, while the items still have their starting
    // names, and the writes then run in order. SOLO is accepted after Lead/2, and later refusals
    // leave SOLO in place. The doubled backslash lets the script engine decode the escape, so the
    // program text holds no U+0000. PosiStageNet\0 and 2 are separate literals because \02 would
    // be read as a single octal escape.
    const std::vector<Case> cases = {
        {"t.name = ' LEAD '", solo->renameRefusal(QStringLiteral(" LEAD ")), solo, QStringLiteral("Solo")},
        {"t.name = '   '", Target::nameRefusal(QStringLiteral("   ")), solo, QStringLiteral("Solo")},
        {"t.name = 'Zo\u00eb'", QString(), solo, QStringLiteral("Zo\u00eb")},
        {"t.name = 'Lead/2'", QString(), solo, QStringLiteral("Lead/2")},
        {"t.name = 'SOLO'", QString(), solo, QStringLiteral("SOLO")},
        {"t.name = 'Lead\\u0000x'", QStringLiteral("U+0000 cannot be in a target name"), solo, QStringLiteral("SOLO")},
        {"t.name = '\\u0000'", QStringLiteral("U+0000 cannot be in a target name"), solo, QStringLiteral("SOLO")},
        {"m.name = 'posistagenet'", desk->renameRefusal(QStringLiteral("posistagenet")), desk, QStringLiteral("TesmirOSC")},
        {"m.name = ''", Module::nameRefusal(QString()), desk, QStringLiteral("TesmirOSC")},
        {"m.name = '\\u0000Desk'", Module::nameRefusal(QStringLiteral("\0Desk")), desk, QStringLiteral("TesmirOSC")},
        {"m.name = 'PosiStageNet\\u00002'", Module::nameRefusal(QStringLiteral("PosiStageNet\0" "2")), desk,
            QStringLiteral("TesmirOSC")},
        {"m.name = 'Desk\\u0000'", Module::nameRefusal(QStringLiteral("Desk\0")), desk, QStringLiteral("TesmirOSC")},
        {"m.name = 'Desk #1'", QString(), desk, QStringLiteral("Desk #1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.write);
        // The catch clause turns the error into the result of the script, so an accepted and a
        // refused write can be compared the same way.
        EXPECT_EQ(rig.run(QStringLiteral("try { %1; 'no throw' } catch (e) { e.name + ': ' + e.message }").arg(c.write)),
            c.refusal.isEmpty() ? QStringLiteral("no throw") : QStringLiteral("RangeError: ") + c.refusal);
        EXPECT_EQ(c.renamed->property("name").toString(), c.name);
    }
}

// The names listed by the module become functions on its view and are replaced when the list
// changes. send and onReceive belong to the view itself: send stays callable after it is dropped
// from the list.
TEST(JsShowViews, ModuleViewInstallsStubsAsValues)
{
    ViewsRig rig;
    Module* module = rig.show.moduleList()->insert(1, [](Module* m) {
        m->setFunctionNames({QStringLiteral("start"), QStringLiteral("stop"), QStringLiteral("send")});
        m->setCallbackNames({QStringLiteral("onState")});
    });
    rig.view<JsModule>("m", rig.show.moduleList(), 1);
    rig.view<JsModule>("other", rig.show.moduleList(), 1);
    EXPECT_EQ(rig.run("[typeof m.start, typeof m.stop, typeof m.send, typeof m.onReceive, typeof m.onState].join()"),
        "function,function,function,function,function");

    QList<QPair<QString, QVariantList>> calls;
    QObject::connect(module, &Module::requestFunctionCall,
        [&calls](const QString& name, const QVariantList& args) { calls.append({name, args}); });
    // If the name were pasted into script source, its quote would end the string and the
    // assignment to p would run. The check further down that p is undefined shows that names are
    // handled as values.
    const QString hostile = QStringLiteral("x'); globalThis.p = 1; ('");
    module->setFunctionNames({QStringLiteral("stop"), hostile});
    EXPECT_EQ(rig.run("[typeof m.start, typeof m.stop, typeof m.send].join()"), "undefined,function,function");
    // Fetched from C++ because the name cannot be written as a plain script identifier. The view
    // is passed as the instance, as a call through m would do.
    QJSValue m = rig.engine.jsEngine()->globalObject().property(QStringLiteral("m"));
    m.property(hostile).callWithInstance(m, {QJSValue(5)});
    rig.run("m.send(1, 'two')");
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0].first, hostile);
    EXPECT_EQ(calls[0].second, QVariantList({5}));
    EXPECT_EQ(calls[1].second, QVariantList({1, QStringLiteral("two")}));
    EXPECT_EQ(rig.run("typeof p"), "undefined");

    // Both views stand for module 1 and get both signals, but m has registered only onState and
    // other only onReceive. That gives one line per signal.
    rig.run("m.onState(function (s) { console.log('m ' + s); }); other.onReceive(function (s) { console.log('o ' + s); })");
    emit module->requestCallbackCall(QStringLiteral("onState"), {QStringLiteral("up")});
    emit module->requestCallbackCall(QStringLiteral("onReceive"), {7});
    EXPECT_EQ(rig.console, QStringList({"m up", "o 7"})) << "each view calls only what it registered";
    // A value that is no function switches the callback off, so the next signal prints nothing.
    rig.run("m.onState(42)");
    emit module->requestCallbackCall(QStringLiteral("onState"), {QStringLiteral("down")});
    EXPECT_EQ(rig.console.size(), 2);

    rig.view<JsModule>("none", rig.show.moduleList(), 9);
    // No module has uid 9: send returns undefined and requests no call, and the empty connection
    // state leaves the text ending in a space.
    EXPECT_EQ(rig.run("String(none.send(1)) + ' ' + none.connectionState"), "undefined ");
    EXPECT_EQ(calls.size(), 2);
}

TEST(JsShowViews, ActionAreaViewRelaysOverlapsAndConverts)
{
    ViewsRig rig;
    ActionArea* area = rig.show.actionAreaList()->insert(1, [](ActionArea* a) { a->setScale(QVector3D(2, 2, 2)); });
    Target* target = rig.show.targetList()->insert(6);
    target->setPosition(QVector3D(1, 1, 1));
    rig.view<JsActionArea>("area", rig.show.actionAreaList(), 1);
    rig.run("area.onTargetBeginOverlap(function (t) { console.log('in ' + (t === show.getTarget(6))); });"
            "area.onTargetEndOverlap(function (t) { console.log('out ' + t.uid); })");
    emit area->targetBeginOverlap(6);
    // The show has no target 8, so this overlap does not reach the callback.
    emit area->targetBeginOverlap(8);
    emit area->targetEndOverlap(6);
    // Clears the begin callback only; the overlap that follows leaves the two lines as they are.
    rig.run("area.onTargetBeginOverlap(5)");
    emit area->targetBeginOverlap(6);
    EXPECT_EQ(rig.console, QStringList({"in true", "out 6"}));

    // isInside takes a target view or an array of three numbers. The expected answer for the
    // target comes from the model at the same point, so the test fixes the conversion and not the
    // geometry.
    EXPECT_EQ(rig.run("[area.isInside(show.getTarget(6)), area.isInside([9, 9, 9]), area.type].join()"),
        QStringLiteral("%1,false,ActionArea").arg(area->isInside(QVector3D(1, 1, 1)) ? "true" : "false"));
    EXPECT_EQ(rig.run("try { area.worldToLocal('here'); 'no throw' } catch (e) { e.name }"), "TypeError");
    const QVector3D local = area->worldToLocal(QVector3D(1, 0, 0));
    // The floats are widened to double because script numbers are doubles.
    EXPECT_EQ(rig.run("var l = area.worldToLocal([1, 0, 0]); [l.x, l.y, l.z].join()"),
        QStringLiteral("%1,%2,%3").arg(double(local.x())).arg(double(local.y())).arg(double(local.z())));
    rig.view<JsActionArea>("gone", rig.show.actionAreaList(), 9);
    // Without an area worldToLocal returns false in place of a vector, so a script must test the
    // result before reading x, y or z.
    EXPECT_EQ(rig.run("[gone.worldToLocal([1, 0, 0]), gone.isInside([0, 0, 0])].join()"), "false,false");
}

} // namespace
} // namespace tesmir
