/*
 * Checks how OSC messages edit a show through TesmirOscDispatcher. A message's address is split
 * into parts that select an object and a property, its arguments are converted to the type of that
 * property, and the change lands as a command on an undo stack handed out by a provider.
 * DispatchRig joins a filled show, the dispatcher and a list of the errors it reports. Most
 * address rules are tables of cases run by expectDispatched(), each on a fresh rig; the other
 * tests look at undo steps, merging, authority, and damaged datagrams.
 */
#include "outputs/osc/ModuleLogger.h"
#include "outputs/osc/OscMessageConverter.h"
#include "outputs/osc/TesmirOscDispatcher.h"
#include "outputs/osc/tests/TesmirOscShow.h"

#include "common/testing/LogCapture.h"
#include "outputs/osc/tests/OscSamples.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace tesmir {
namespace {

using tesmir::testing::arg;

using Type = fbs::ActionParamType;

// Leaves the "args" key out when there are no arguments, so these cases also cover a message that
// lacks the entry altogether.
QVariantMap message(const QString& address, const QVariantList& args = {})
{
    QVariantMap map{{QStringLiteral("address"), address}};
    if (!args.isEmpty())
        map.insert(QStringLiteral("args"), args);
    return map;
}

// The fixture's show with a dispatcher that edits it on the designated user's stack and
// records what it reports.
struct DispatchRig : test::TesmirOscShow {
    // Gives the action one parameter for each type under test, with uids 1 to 9. "nobody" has an
    // undefined type, so there is a parameter that can be found but not written.
    DispatchRig()
    {
        param(1, "level", Type::Int, 1);
        param(2, "on", Type::Bool, false);
        param(3, "ratio", Type::Double, 0.5);
        param(4, "label", Type::String, QStringLiteral("x"));
        param(5, "go", Type::Trigger);
        param(6, "tint", Type::Color, QColor(Qt::red));
        param(7, "point", Type::Vector2D, QVector2D());
        param(8, "spot", Type::Vector3D, QVector3D());
        param(9, "nobody", Type::Undefined);
        // This name holds a slash, a space and a '#'. The slash would split an address, so the
        // target can be reached just by escaping it; EscapedNames uses it.
        reserved = target(5, "Stage/Left #2");
        dispatcher.setShow(&show);
        // The stack is supplied through a callback and not as a fixed pointer, which lets a test
        // swap the provider for one that gives no stack.
        dispatcher.setEditStackProvider([this] { return editStack(); });
        QObject::connect(&dispatcher, &TesmirOscDispatcher::dispatchError, [this](const QString& e) { errors << e; });
    }

    // Looks the parameter up by its exact name, case included, unlike the dispatcher's own
    // matching. The name has to exist, because callers use the pointer unchecked.
    ActionParam* named(const char* name) const { return action->params()->item(uidOf(name)); }
    std::uint32_t uidOf(const char* name) const
    {
        for (const auto& row : action->params()->rows()) {
            if (row.item->name() == QLatin1String(name))
                return row.uid;
        }
        // 0 stands for "not found" and clashes with no parameter of the rig, whose uids start at
        // 1.
        return 0;
    }

    // Points into the rig's show, which owns the target. The show lives in the base class, so it
    // is built before the dispatcher and destroyed after it.
    Target* reserved = nullptr;
    TesmirOscDispatcher dispatcher;
    QStringList errors;
};

// One row of a table: a message and its outcome. A row with an error needs no `applied` check and
// passes nullptr, because that function is called just when `error` is empty. A row without an
// error must supply one, since calling an empty std::function throws.
struct DispatchCase {
    const char* address;
    QVariantList args;
    // The text after "Fail to handle <address>: ", the whole text for a refused prefix, or
    // empty for a message that applies.
    QString error;
    std::function<bool(const DispatchRig&)> applied;
};

// Builds the full text of a refusal. The runner compares `error` with the whole reported line, so
// rows write it through this function unless the prefix itself was refused.
QString handled(const char* address, const char* text)
{
    return QStringLiteral("Fail to handle %1: %2").arg(QString::fromUtf8(address), QString::fromUtf8(text));
}

void expectDispatched(const std::vector<DispatchCase>& cases)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        // A new show for each case: no row can depend on what an earlier one changed, and rows can
        // be added or reordered freely.
        DispatchRig rig;
        const auto before = rig.snapshot();
        rig.dispatcher.dispatch(message(QString::fromUtf8(c.address), c.args));
        if (!c.error.isEmpty()) {
            // Compared as a list, so a message that is refused twice over, or with an additional
            // complaint, fails as well.
            EXPECT_EQ(rig.errors, QStringList{c.error});
            EXPECT_EQ(rig.snapshot(), before) << "a refused message changes nothing";
            // The snapshot alone would miss a command that was pushed without a visible effect, so
            // the stack must be empty too.
            EXPECT_EQ(rig.stack().count(), 0);
            continue;
        }
        // Checked before `applied`, so that an unexpected refusal shows its text and not just a
        // property with the wrong value.
        EXPECT_TRUE(rig.errors.isEmpty()) << rig.errors.join('\n').toStdString();
        EXPECT_TRUE(c.applied(rig));
    }
}

// Addresses follow the pattern /tesmir/kind/name/property, with two more levels for actions and
// their parameters. Rows that apply come mostly first and refusals last. For a refusal, the
// wording tells how far the dispatcher got: an unknown prefix, no match for the path, an object or
// a property not found, or arguments of the wrong type or number.
TEST(TesmirOscDispatcher, AddressSpace)
{
    // Not-a-number passes through OSC as an ordinary float, so the decoder lets it by and each
    // numeric conversion has to refuse it. It is tried for an int, a double, a vector component, a
    // colour component and action parameters, at the first as well as the last position.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Infinity is refused where a huge finite value is clamped: 1e10 sets smoothing to its maximum
    // of 5000, while infinity leaves it alone and reports an error.
    const float inf = std::numeric_limits<float>::infinity();
    // Single numbers are clamped and vectors are refused. Prediction 7000 becomes 5000, -3 becomes
    // 0 and 2.5 rounds to 3, and manualZ 12.5 becomes 10; but a position of 501 on one axis
    // refuses the whole vector. Integer colour components run from 0 to 255, so 300, -5, 128 gives
    // 255, 0, 128, with full alpha when a fourth is missing. A position ignores its fourth
    // argument. Matching skips empty path parts and letter case, and lets an underscore stand for
    // a space.
    const std::vector<DispatchCase> cases = {
        {"/tesmir/targets/Alice/prediction", {arg("i", 7000)}, {}, [](auto& r) { return r.alice->prediction() == 5000; }},
        {"/tesmir/targets/Alice/prediction", {arg("i", -3)}, {}, [](auto& r) { return r.alice->prediction() == 0; }},
        {"/tesmir/targets/Alice/prediction", {arg("f", 2.5f)}, {}, [](auto& r) { return r.alice->prediction() == 3; }},
        {"/tesmir/targets/Alice/smoothing", {arg("f", 1e10f)}, {}, [](auto& r) { return r.alice->smoothingTime() == 5000; }},
        {"/tesmir/targets/Alice/prediction_samples", {arg("i", 12)}, {},
            [](auto& r) { return r.alice->predictionSamples() == 12; }},
        {"/tesmir/targets/Alice/prediction", {arg("f", nan)}, handled("/tesmir/targets/Alice/prediction", "Fail to cast osc args to int"),
            nullptr},
        {"/tesmir/targets/Alice/manualZ", {arg("f", 12.5f)}, {}, [](auto& r) { return r.alice->manualZ() == 10.0; }},
        {"/tesmir/targets/Alice/manualz", {arg("f", nan)},
            handled("/tesmir/targets/Alice/manualz", "Fail to cast osc arg to a finite double"), nullptr},
        {"/tesmir/targets/Alice/smoothing", {arg("f", inf)},
            handled("/tesmir/targets/Alice/smoothing", "Fail to cast osc args to int"), nullptr},
        // A vector's components keep to the range of its property field: beyond it the message is refused.
        {"/tesmir/action_areas/Front/scale", {arg("f", 50.f), arg("f", 0.f), arg("f", 1.f)}, {},
            [](auto& r) { return r.area->scale() == QVector3D(50, 0, 1); }},
        {"/tesmir/action_areas/Front/scale", {arg("f", 1e38f), arg("f", 1.f), arg("f", 1.f)},
            handled("/tesmir/action_areas/Front/scale", "Value 1e+38 of scale is outside 0..50"), nullptr},
        {"/tesmir/action_areas/Front/scale", {arg("f", 1.f), arg("f", -1e38f), arg("f", 1.f)},
            handled("/tesmir/action_areas/Front/scale", "Value -1e+38 of scale is outside 0..50"), nullptr},
        {"/tesmir/action_areas/Front/position", {arg("f", 1.f), arg("f", 1.f), arg("f", 501.f)},
            handled("/tesmir/action_areas/Front/position", "Value 501 of position is outside -500..500"), nullptr},
        {"/tesmir/action_areas/Front/rotation", {arg("f", -90.f), arg("f", 0.f), arg("f", 360.f)}, {},
            [](auto& r) { return r.area->rotation() == QVector3D(-90, 0, 360); }},
        {"/tesmir/action_areas/Front/rotation", {arg("f", 0.f), arg("f", 1e30f), arg("f", 0.f)},
            handled("/tesmir/action_areas/Front/rotation", "Value 1e+30 of rotation is outside -360..360"), nullptr},
        {"/tesmir/targets/Alice/position", {arg("f", -500.f), arg("f", 500.f), arg("f", 0.f)}, {},
            [](auto& r) { return r.alice->position() == QVector3D(-500, 500, 0); }},
        {"/tesmir/targets/Alice/position", {arg("d", 1e30), arg("d", 0.0), arg("d", 0.0)},
            handled("/tesmir/targets/Alice/position", "Value 1e+30 of position is outside -500..500"), nullptr},
        {"/tesmir/action_areas/Front/scale", {arg("f", 2.f), arg("f", inf), arg("f", 2.f)},
            handled("/tesmir/action_areas/Front/scale", "Fail to cast osc arg to a finite double"), nullptr},
        {"/tesmir/action_areas/Front/scale", {arg("f", nan), arg("f", 2.f), arg("f", 2.f)},
            handled("/tesmir/action_areas/Front/scale", "Fail to cast osc arg to a finite double"), nullptr},
        {"/tesmir/targets/Alice/position", {arg("d", 1.0), arg("d", -std::numeric_limits<double>::infinity()), arg("d", 1.0)},
            handled("/tesmir/targets/Alice/position", "Fail to cast osc arg to a finite double"), nullptr},
        {"/tesmir/targets/Alice/color", {arg("f", nan), arg("f", 1.f), arg("f", 0.f)},
            handled("/tesmir/targets/Alice/color", "Fail to cast osc arg to a finite double"), nullptr},
        {"/tesmir/action_groups/Lights/actions/Fade/parameters/ratio", {arg("f", inf)},
            handled("/tesmir/action_groups/Lights/actions/Fade/parameters/ratio", "Fail to cast osc arg to a finite double"),
            nullptr},
        {"/tesmir/action_groups/Lights/actions/Fade/parameters/spot", {arg("f", 1.f), arg("f", 2.f), arg("f", nan)},
            handled("/tesmir/action_groups/Lights/actions/Fade/parameters/spot", "Fail to cast osc arg to a finite double"),
            nullptr},
        {"/TESMIR/Targets/alice/ENABLED", {arg("T")}, {}, [](auto& r) { return r.alice->enabled(); }},
        {"tesmir//targets/Alice/enabled/", {arg("T")}, {}, [](auto& r) { return r.alice->enabled(); }},
        {"/tesmir/targets/Main_Stage/enabled", {arg("T")}, {}, [](auto& r) { return r.mainStage->enabled(); }},
        {"/tesmir/targets/a/enabled", {arg("T")}, {}, [](auto& r) { return r.upperA->enabled() && !r.lowerA->enabled(); }},
        {"/tesmir/targets/Alice/enabled", {arg("i", 2)}, {}, [](auto& r) { return r.alice->enabled(); }},
        {"/tesmir/targets/Alice/mode2d", {arg("T")}, {}, [](auto& r) { return r.alice->mode2D(); }},
        {"/tesmir/targets/Alice/tracker", {arg("i", 7)}, {}, [](auto& r) { return r.alice->trackerUid() == 7u; }},
        {"/tesmir/targets/Alice/position", {arg("f", 1.f), arg("f", 2.f), arg("f", 3.f), arg("f", 4.f)}, {},
            [](auto& r) { return r.alice->position() == QVector3D(1, 2, 3); }},
        {"/tesmir/targets/Alice/color", {arg("i", 300), arg("i", -5), arg("i", 128)}, {},
            [](auto& r) { return r.alice->color() == QColor(255, 0, 128, 255); }},
        {"/tesmir/targets/Alice/color", {arg("f", 0.f), arg("f", 1.f), arg("f", 0.f), arg("f", 0.5f)}, {},
            [](auto& r) { return r.alice->color() == QColor::fromRgbF(0, 1, 0, 0.5); }},
        {"/tesmir/action_areas/Front/enabled", {arg("T")}, {}, [](auto& r) { return r.area->enabled(); }},
        {"/tesmir/action_areas/Front/visible", {arg("F")}, {}, [](auto& r) { return !r.area->visible(); }},
        {"/tesmir/action_areas/Front/position", {arg("f", 1.f), arg("i", 2), arg("f", 3.f)}, {},
            [](auto& r) { return r.area->position() == QVector3D(1, 2, 3); }},
        {"/tesmir/action_areas/Front/rotation", {arg("f", 90.f), arg("f", 0.f), arg("f", 0.f)}, {},
            [](auto& r) { return r.area->rotation() == QVector3D(90, 0, 0); }},
        {"/tesmir/action_areas/Front/scale", {arg("f", 2.f), arg("f", 2.f), arg("f", 2.f)}, {},
            [](auto& r) { return r.area->scale() == QVector3D(2, 2, 2); }},
        {"/tesmir/action_groups/Lights/enabled", {arg("F")}, {}, [](auto& r) { return !r.group->enabled(); }},
        {"/tesmir/action_groups/Lights/actions/Fade/enabled", {arg("F")}, {}, [](auto& r) { return !r.action->enabled(); }},
        {"/tesmir/action_groups/Lights/actions/Fade/parameters/level", {arg("i", 7)}, {},
            [](auto& r) { return r.named("level")->value() == QVariant(7); }},
        {"/tesmir/action_groups/Lights/actions/Fade/parameters/on", {arg("T")}, {},
            [](auto& r) { return r.named("on")->value() == QVariant(true); }},
        {"/tesmir/action_groups/Lights/actions/Fade/parameters/ratio", {arg("f", 0.25f)}, {},
            [](auto& r) { return r.named("ratio")->value() == QVariant(0.25); }},
        {"/tesmir/action_groups/Lights/actions/Fade/parameters/label", {arg("s", QStringLiteral("y"))}, {},
            [](auto& r) { return r.named("label")->value() == QVariant(QStringLiteral("y")); }},
        {"/tesmir/action_groups/Lights/actions/Fade/parameters/point", {arg("f", 1.f), arg("f", 2.f)}, {},
            [](auto& r) { return r.named("point")->value() == QVariant(QVector2D(1, 2)); }},
        {"/tesmir/action_groups/Lights/actions/Fade/parameters/spot", {arg("f", 1.f), arg("f", 2.f), arg("f", 3.f)}, {},
            [](auto& r) { return r.named("spot")->value() == QVariant(QVector3D(1, 2, 3)); }},
        {"/tesmir/action_groups/Lights/actions/Fade/parameters/tint", {arg("i", 1)}, {},
            [](auto& r) { return r.named("tint")->value() == QVariant(QColor(Qt::red)); }},
        {"/tesmir/modules/Lamp_Desk/enabled", {arg("F")}, {}, [](auto& r) { return !r.module->enabled(); }},
        {"/tesmir/ossels/cam_left/enabled", {arg("T")}, {}, [](auto& r) { return r.device->connectRequested(); }},
        {"/tesmir/timecode/enabled/now", {arg("T")}, {}, [](auto& r) { return r.show.timecodeObject()->enabled(); }},
        {"/tesmir/timecode/playback_enabled", {arg("T")}, {},
            [](auto& r) { return r.show.timecodeObject()->playbackEnabled(); }},
        {"/tesmir/uwb/kit_name/x", {arg("s", QStringLiteral("Kit B"))}, {},
            [](auto& r) { return r.show.usedKitName() == QStringLiteral("Kit B"); }},
        {"/tesmir/uwb/use_main_eliko_server", {arg("F")}, {}, [](auto& r) { return !r.show.useMainElikoServer(); }},

        {"/other/targets/Alice/enabled", {arg("T")}, QStringLiteral("Receive uri that doesn't start with /tesmir."), nullptr},
        {"/tesmir", {}, handled("/tesmir", "Uri not matching anything"), nullptr},
        {"/tesmir/targets", {}, handled("/tesmir/targets", "Uri not matching anything"), nullptr},
        {"/tesmir/targets/Alice", {}, handled("/tesmir/targets/Alice", "Uri not matching anything"), nullptr},
        {"/tesmir/timecode", {}, handled("/tesmir/timecode", "Uri not matching anything"), nullptr},
        {"/tesmir/stage", {}, handled("/tesmir/stage", "Fail to find property stage"), nullptr},
        {"/tesmir/targets/Bob/enabled", {arg("T")}, handled("/tesmir/targets/Bob/enabled", "Fail to find object Bob"), nullptr},
        {"/tesmir/targets/Alice/speed", {arg("T")}, handled("/tesmir/targets/Alice/speed", "Fail to find property speed"), nullptr},
        {"/tesmir/targets/Alice/enabled/now", {arg("T")},
            handled("/tesmir/targets/Alice/enabled/now", "Uri doesn't contains any property"), nullptr},
        {"/tesmir/targets/Alice/nothing/now", {arg("T")},
            handled("/tesmir/targets/Alice/nothing/now", "Uri doesn't contains any property"), nullptr},
        {"/tesmir/action_groups/Lights/actions/Fade/parameters/level/x", {arg("i", 1)},
            handled("/tesmir/action_groups/Lights/actions/Fade/parameters/level/x", "Uri doesn't contains any property"),
            nullptr},
        {"/tesmir/targets/Alice/enabled", {}, handled("/tesmir/targets/Alice/enabled", "Fail to get boolean from empty args"),
            nullptr},
        {"/tesmir/targets/Alice/enabled", {arg("f", 1.f)},
            handled("/tesmir/targets/Alice/enabled", "Fail to cast osc args to boolean"), nullptr},
        {"/tesmir/targets/Alice/prediction", {arg("s", QStringLiteral("1"))},
            handled("/tesmir/targets/Alice/prediction", "Fail to cast osc args to int"), nullptr},
        {"/tesmir/targets/Alice/manualZ", {}, handled("/tesmir/targets/Alice/manualZ", "Fail to get double from empty args"),
            nullptr},
        {"/tesmir/targets/Alice/manualZ", {arg("T")}, handled("/tesmir/targets/Alice/manualZ", "Fail to cast osc arg to double"),
            nullptr},
        {"/tesmir/targets/Alice/position", {arg("f", 1.f), arg("f", 2.f)},
            handled("/tesmir/targets/Alice/position", "Fail to get vector3d, missing arguments"), nullptr},
        {"/tesmir/targets/Alice/position", {arg("f", 1.f), arg("s", QStringLiteral("2")), arg("f", 3.f)},
            handled("/tesmir/targets/Alice/position", "Fail to cast osc arg to double"), nullptr},
        {"/tesmir/targets/Alice/color", {arg("i", 1)}, handled("/tesmir/targets/Alice/color", "Fail to get color from empty args"),
            nullptr},
        {"/tesmir/uwb/kit_name", {arg("i", 1)}, handled("/tesmir/uwb/kit_name", "Fail to cast osc arg to string"), nullptr},
        {"/tesmir/uwb/kit_name", {}, handled("/tesmir/uwb/kit_name", "Fail to get string from empty args"), nullptr},
        {"/tesmir/action_groups/Lights/actions/Fade/parameters/point", {arg("f", 1.f)},
            handled("/tesmir/action_groups/Lights/actions/Fade/parameters/point", "Fail to get vector2d, missing arguments"),
            nullptr},
        {"/tesmir/action_groups/Lights/actions/Fade/parameters/nobody", {arg("i", 1)},
            handled("/tesmir/action_groups/Lights/actions/Fade/parameters/nobody", "Fail to dispatch unknown param type"),
            nullptr},
    };
    expectDispatched(cases);
}

// A name piece is read as the feedback writes it: %XX bytes of UTF-8, in either case; a piece
// without them as it is.
TEST(TesmirOscDispatcher, EscapedNames)
{
    // The path is split at slashes before the parts are unescaped, so %2F stays within the name,
    // while a plain slash, even behind a backslash, ends the part: that row looks for an object
    // called "stage\". %23 is '#', %41 is 'A' and %20 a space. %zz is no hexadecimal pair, so that
    // part is taken literally, percent sign included.
    expectDispatched({
        {"/tesmir/targets/stage%2Fleft_%232/enabled", {arg("T")}, {}, [](auto& r) { return r.reserved->enabled(); }},
        {"/tesmir/targets/STAGE%2fLEFT_%232/enabled", {arg("T")}, {}, [](auto& r) { return r.reserved->enabled(); }},
        {"/tesmir/targets/%41lice/enabled", {arg("T")}, {}, [](auto& r) { return r.alice->enabled(); }},
        {"/tesmir/targets/main%20stage/enabled", {arg("T")}, {}, [](auto& r) { return r.mainStage->enabled(); }},
        {"/tesmir/targets/stage\\/left_#2/enabled", {arg("T")},
            handled("/tesmir/targets/stage\\/left_#2/enabled", "Fail to find object stage\\"), nullptr},
        {"/tesmir/targets/Alice%zz/enabled", {arg("T")},
            handled("/tesmir/targets/Alice%zz/enabled", "Fail to find object Alice%zz"), nullptr},
    });
}

// A part reads back as exactly the name it was written from, a NUL or a byte order mark in it
// included; one that reads as blanks names no object, not one of blank name.
TEST(TesmirOscDispatcher, APartReachesOnlyTheNameItStandsFor)
{
    DispatchRig rig;
    // A NUL in the middle of the name. Code that treated the decoded part as a C string would stop
    // after "Alice" and switch on the wrong target.
    Target* nul = rig.target(6, QStringLiteral("Alice") + QChar(0) + QStringLiteral("b"));
    // U+FEFF is EF BB BF in UTF-8. Text decoders often drop it at the start, and the part would
    // then match plain "Alice" as well.
    Target* bom = rig.target(7, QStringLiteral("\uFEFFAlice"));
    // A name of blanks alone equals any other blank text once spaces are trimmed. The target
    // exists so that such a match would show.
    Target* blank = rig.target(8, QStringLiteral("  "));
    rig.dispatcher.dispatch(message(QStringLiteral("/tesmir/targets/alice%00b/enabled"), {arg("T")}));
    rig.dispatcher.dispatch(message(QStringLiteral("/tesmir/targets/%EF%BB%BFalice/enabled"), {arg("T")}));
    EXPECT_TRUE(nul->enabled() && bom->enabled());
    // The target with the plain name is the one a shortened part would hit, so it must have stayed
    // off.
    EXPECT_FALSE(rig.alice->enabled());
    rig.dispatcher.dispatch(message(QStringLiteral("/tesmir/targets/%20/enabled"), {arg("T")}));
    EXPECT_FALSE(blank->enabled());
    // The error quotes the part as it was received, "%20", and not as an invisible space. Being
    // the only entry, it also shows that the two earlier messages applied.
    EXPECT_EQ(rig.errors, QStringList{handled("/tesmir/targets/%20/enabled", "Fail to find object %20")});
}

// A clamped word stops at its bound; a tracker is a uid, and one outside the uids (wrapped, it
// was one) is refused.
TEST(TesmirOscDispatcher, IntegersAtAndPastTheirBounds)
{
    // The two ends of int, where careless arithmetic overflows. They are sent both to properties
    // that clamp and to one that refuses.
    const int most = std::numeric_limits<int>::max();
    const int least = std::numeric_limits<int>::min();
    const char* tracker = "/tesmir/targets/Alice/tracker";
    // Builds the refusal for a value given as text, since some of the values, such as 10000000000,
    // do not fit an int. The upper bound, 2147483646, is one below the largest int.
    const auto outside = [tracker](const char* value) {
        return handled(tracker, QStringLiteral("Value %1 of tracker is outside 0..2147483646").arg(QLatin1String(value)).toUtf8().constData());
    };
    // The float rows are where wrapping would hide. 2147483648 is exactly 2^31, one past the
    // largest int, and 1e10 cut to 32 bits would be 1410065408, which lies within the uids and
    // would pick some tracker. Clamping suits a duration but not a uid, because the nearest uid
    // names another tracker. The action parameter `level` has no narrower range of its own, so
    // -3e9 stops at the smallest int. 3.6 shows that floats are rounded to a uid, not cut.
    expectDispatched({
        {tracker, {arg("i", 0)}, {}, [](auto& r) { return r.alice->trackerUid() == 0u; }},
        {tracker, {arg("i", 2147483646)}, {}, [](auto& r) { return r.alice->trackerUid() == 2147483646u; }},
        {tracker, {arg("f", 3.6f)}, {}, [](auto& r) { return r.alice->trackerUid() == 4u; }},
        {tracker, {arg("i", -1)}, outside("-1"), nullptr},
        {tracker, {arg("i", most)}, outside("2147483647"), nullptr},
        {tracker, {arg("i", least)}, outside("-2147483648"), nullptr},
        {tracker, {arg("f", 2147483648.f)}, outside("2147483648"), nullptr},
        {tracker, {arg("f", 1e10f)}, outside("10000000000"), nullptr},
        {tracker, {}, handled(tracker, "Fail to get int from empty args"), nullptr},
        {tracker, {arg("T")}, handled(tracker, "Fail to cast osc args to int"), nullptr},
        {"/tesmir/targets/Alice/prediction", {arg("i", 5000)}, {}, [](auto& r) { return r.alice->prediction() == 5000; }},
        {"/tesmir/targets/Alice/prediction", {arg("i", 5001)}, {}, [](auto& r) { return r.alice->prediction() == 5000; }},
        {"/tesmir/targets/Alice/prediction", {arg("i", most)}, {}, [](auto& r) { return r.alice->prediction() == 5000; }},
        {"/tesmir/targets/Alice/smoothing", {arg("i", -1)}, {}, [](auto& r) { return r.alice->smoothingTime() == 0; }},
        {"/tesmir/targets/Alice/smoothing", {arg("i", least)}, {}, [](auto& r) { return r.alice->smoothingTime() == 0; }},
        {"/tesmir/targets/Alice/prediction_samples", {arg("i", 0)}, {},
            [](auto& r) { return r.alice->predictionSamples() == 0; }},
        {"/tesmir/targets/Alice/prediction_samples", {arg("i", 5001)}, {},
            [](auto& r) { return r.alice->predictionSamples() == 5000; }},
        {"/tesmir/action_groups/Lights/actions/Fade/parameters/level", {arg("i", most)}, {},
            [most](auto& r) { return r.named("level")->value() == QVariant(most); }},
        {"/tesmir/action_groups/Lights/actions/Fade/parameters/level", {arg("f", -3e9f)}, {},
            [least](auto& r) { return r.named("level")->value() == QVariant(least); }},
    });
}

// Sends several edits and takes them back one by one. The stack must hold exactly one command per
// real change, as undo would otherwise seem to do nothing or take back too much.
TEST(TesmirOscDispatcher, EachChangeIsOneUndoStepOnTheDesignatedUsersStack)
{
    DispatchRig rig;
    const auto send = [&](const char* address, const QVariantList& args) {
        rig.dispatcher.dispatch(message(QString::fromUtf8(address), args));
    };
    send("/tesmir/targets/Alice/prediction", {arg("i", 100)});
    send("/tesmir/action_areas/Front/position", {arg("f", 1.f), arg("f", 2.f), arg("f", 3.f)});
    // Repeats the value that the first message set; it must not add a command.
    send("/tesmir/targets/Alice/prediction", {arg("i", 100)});
    EXPECT_EQ(rig.stack().count(), 2) << "one step per change, none for a value already held";
    EXPECT_EQ(rig.stack().command(0)->text(), QStringLiteral("Set Target Prediction (Ms) 100"));

    // Undo runs backwards: the area's position, changed second, is restored first, and the
    // prediction is still set until the next call.
    rig.stack().undo();
    EXPECT_EQ(rig.area->position(), QVector3D());
    rig.stack().undo();
    EXPECT_EQ(rig.alice->prediction(), 0);

    send("/tesmir/targets/Alice/tracker", {arg("i", 4)});
    EXPECT_EQ(rig.alice->trackerUid(), 4u);
    rig.stack().undo();
    EXPECT_EQ(rig.alice->trackerUid(), 0u) << "the tracker, outside the catalogue, is undoable too";

    int triggered = 0;
    // A trigger has no value to compare, so its signal is counted to see that it fired, and fired
    // once.
    QObject::connect(rig.named("go"), &ActionParam::valueChanged, [&] { ++triggered; });
    send("/tesmir/action_groups/Lights/actions/Fade/parameters/go", {});
    EXPECT_EQ(triggered, 1) << "a trigger needs no argument";
    EXPECT_TRUE(rig.errors.isEmpty());
}

// Float components beyond 0..1 stop at its ends: Qt would store them as an extended colour
// whose components overflow to infinity, and the step could not be undone.
TEST(TesmirOscDispatcher, ColourComponentsStopAtTheEndsOfTheirRange)
{
    DispatchRig rig;
    const QColor before = rig.alice->color();
    const QString address = QStringLiteral("/tesmir/targets/Alice/color");
    // The first value is a tiny positive number that ends up as 0, the second stops at 1 and the
    // third, being negative, at 0. All three are finite, so they are clamped and not refused.
    rig.dispatcher.dispatch(message(address, {arg("f", 5e-43f), arg("f", 2.7e20f), arg("f", -1e27f)}));
    EXPECT_EQ(rig.alice->color(), QColor::fromRgbF(0, 1, 0));
    // Alpha follows the same rule: -2 gives a fully transparent colour. The 0.5 inside the range
    // passes unchanged.
    rig.dispatcher.dispatch(message(address, {arg("f", 0.5f), arg("f", 3.f), arg("f", 0.f), arg("f", -2.f)}));
    EXPECT_EQ(rig.alice->color(), QColor::fromRgbF(0.5, 1, 0, 0));
    EXPECT_TRUE(rig.errors.isEmpty());
    // Undoes until nothing is left and does not count steps, because two colour messages in a row
    // may have been merged into one.
    while (rig.stack().canUndo())
        rig.stack().undo();
    EXPECT_EQ(rig.alice->color(), before);
}

// A stream of values for one property is one step, as a drag in the views is; a switch, or
// another property, starts the next.
TEST(TesmirOscDispatcher, ContinuousValuesOfOnePropertyMergeIntoOneStep)
{
    DispatchRig rig;
    // Set directly on the area, so it adds no command. It is the state that undoing the whole
    // merged stream must bring back.
    rig.area->setScale({1, 1, 1});
    for (int i = 1; i <= 100; ++i) {
        // Runs from 0.5 to 50 in steps of a half. The last value is the upper limit of a scale, so
        // none of the hundred messages is refused.
        const float v = float(i) / 2;
        rig.dispatcher.dispatch(message(QStringLiteral("/tesmir/action_areas/Front/scale"), {arg("f", v), arg("f", v), arg("f", v)}));
    }
    // The merged step holds the last value for redo and has to keep the one from before the first
    // message for undo; the check after the undo loop relies on that.
    EXPECT_EQ(rig.stack().count(), 1);
    EXPECT_EQ(rig.area->scale(), QVector3D(50, 50, 50));
    for (int i = 1; i <= 10; ++i)
        rig.dispatcher.dispatch(message(QStringLiteral("/tesmir/action_groups/Lights/actions/Fade/parameters/ratio"), {arg("f", 0.1f * float(i))}));
    // Ten messages for another property add one step: they merge with each other but not with the
    // scale before them.
    EXPECT_EQ(rig.stack().count(), 2);
    // Two messages for the same property, and still two steps, as each flip of a switch is a
    // decision of its own. The count goes from 2 to 4.
    rig.dispatcher.dispatch(message(QStringLiteral("/tesmir/action_areas/Front/enabled"), {arg("F")}));
    rig.dispatcher.dispatch(message(QStringLiteral("/tesmir/action_areas/Front/enabled"), {arg("T")}));
    EXPECT_EQ(rig.stack().count(), 4) << "switches are single edits";
    while (rig.stack().canUndo())
        rig.stack().undo();
    // Undoing all four steps must lead back to the values before the streams, not to some value in
    // the middle of one.
    EXPECT_EQ(rig.area->scale(), QVector3D(1, 1, 1));
    EXPECT_EQ(rig.named("ratio")->value(), QVariant(0.5));
}

TEST(TesmirOscDispatcher, ManualModeAsksForThePositionEveryTime)
{
    DispatchRig rig;
    rig.alice->setPosition({1, 2, 3});
    // The request for a manual position is a signal of the target and not a stored value, so a spy
    // is the way to see it.
    QSignalSpy asked(rig.alice, &Target::setManualPositionDeprecated);
    for (int i = 0; i < 2; ++i)
        rig.dispatcher.dispatch(message(QStringLiteral("/tesmir/targets/Alice/manual"), {arg("T")}));
    ASSERT_EQ(asked.size(), 2) << "also when the target already was manual";
    // The second request is examined: it carries the position the target has now, so that
    // switching to manual does not move it.
    EXPECT_EQ(asked.at(1).at(0).value<QVector3D>(), QVector3D(1, 2, 3));
    EXPECT_FALSE(asked.at(1).at(1).toBool());
    // Switching manual mode off asks for no position. It does change the property, which makes the
    // second step: one for on, none for the repeated on, one for off.
    rig.dispatcher.dispatch(message(QStringLiteral("/tesmir/targets/Alice/manual"), {arg("F")}));
    EXPECT_EQ(asked.size(), 2);
    EXPECT_EQ(rig.stack().count(), 2);
}

TEST(TesmirOscDispatcher, WithoutAuthorityNothingChanges)
{
    // Authority is lost in two ways: the provider has no stack to give, or the station is not the
    // master. Both must look the same from outside.
    for (const bool unbound : {false, true}) {
        SCOPED_TRACE(unbound ? "no designated stack" : "not the master");
        DispatchRig rig;
        if (unbound)
            rig.dispatcher.setEditStackProvider([] { return nullptr; });
        else
            rig.station.setMaster(false);
        // The spies and the snapshot are set up after authority is taken away, so that step itself
        // is not counted as a change.
        QSignalSpy asked(rig.alice, &Target::setManualPositionDeprecated);
        QSignalSpy refused(&rig.stack(), &ShowCommandStack::editRefused);
        const auto before = rig.snapshot();
        rig.dispatcher.dispatch(message(QStringLiteral("/tesmir/targets/Alice/manual"), {arg("T")}));
        // A trigger changes no stored value, so the snapshot would not give away one that fired.
        // The error line shows that it was turned down before that.
        rig.dispatcher.dispatch(message(QStringLiteral("/tesmir/action_groups/Lights/actions/Fade/parameters/go")));
        EXPECT_EQ(rig.errors,
            QStringList({QStringLiteral("Fail to handle /tesmir/targets/Alice/manual: no authority"),
                QStringLiteral("Fail to handle /tesmir/action_groups/Lights/actions/Fade/parameters/go: no authority")}));
        EXPECT_EQ(rig.snapshot(), before);
        EXPECT_TRUE(asked.isEmpty());
        // The stack has a refusal signal of its own. That it stays silent shows the dispatcher
        // checks authority before it pushes a command.
        EXPECT_TRUE(refused.isEmpty()) << "nothing reaches the stack";
    }
}

TEST(TesmirOscDispatcher, MalformedMessagesAreLoggedOnly)
{
    // Captures the log from before the dispatcher is used. These messages have no usable address
    // to name in an error, so the log is where they show up.
    common::testing::LogCapture<ModuleLogger> log;
    DispatchRig rig;
    // Three ways to lack an address: the entry is missing, it is empty, or it consists of slashes
    // and leaves no part after splitting.
    rig.dispatcher.dispatch({{QStringLiteral("args"), QVariantList{arg("T")}}});
    rig.dispatcher.dispatch(message(QString()));
    rig.dispatcher.dispatch(message(QStringLiteral("///")));
    // A second dispatcher that was given no show. Its message is well formed, so the missing show
    // is the sole reason it goes nowhere.
    TesmirOscDispatcher showless;
    showless.dispatch(message(QStringLiteral("/tesmir/targets/Alice/enabled"), {arg("T")}));
    // None of these counts as a dispatch error, which would otherwise reach whoever listens to
    // that signal.
    EXPECT_TRUE(rig.errors.isEmpty());
    EXPECT_TRUE(log.contains("TesmirOscEngine : Receive osc message without address"));
    EXPECT_TRUE(log.contains("TesmirOscEngine : Receive empty address"));
    EXPECT_TRUE(log.contains("Fail to split address ///"));
    EXPECT_TRUE(log.contains("Fail to dispatch osc message, because no show is set"));
}

TEST(TesmirOscDispatcher, NameRule)
{
    // An underscore equals a space, outer blanks are dropped and a run of blanks counts as one, so
    // "main_stage" matches "  Main   Stage ". The number of words still matters: "mainstage" is
    // another name.
    TesmirOscDispatcher dispatcher;
    EXPECT_TRUE(dispatcher.stringEquals(QStringLiteral("main_stage"), QStringLiteral("  Main   Stage ")));
    EXPECT_TRUE(dispatcher.stringEquals(QStringLiteral("MANUALZ"), QStringLiteral("manualZ")));
    EXPECT_FALSE(dispatcher.stringEquals(QStringLiteral("main stage"), QStringLiteral("mainstage")));
    // Letter case is ignored until this is set; the same pair that matched above then differs.
    dispatcher.setCaseSensitive(true);
    EXPECT_FALSE(dispatcher.stringEquals(QStringLiteral("MANUALZ"), QStringLiteral("manualZ")));
}

// Received bytes: every cut of a valid datagram fails to decode and changes nothing; every
// changed byte is refused or applies as one undoable step, never more.
TEST(TesmirOscDispatcher, EveryTruncationAndCorruptionOfADatagram)
{
    // 256 bytes are plenty: the address takes 32 with its padding, the type tags 8 and the three
    // floats 12, together 52. resize() then cuts the buffer to that size, which makes 52
    // truncations and 156 changed datagrams.
    std::vector<std::uint8_t> good(256);
    QString error;
    good.resize(OscMessageConverter::makePacket(message(QStringLiteral("/tesmir/targets/Alice/position"),
                                              {arg("f", 1.f), arg("f", 2.f), arg("f", 3.f)}),
        good.data(), good.size(), error));
    ASSERT_TRUE(error.isEmpty());
    DispatchRig rig;
    // The intact datagram must decode and apply first; otherwise the refusals below would prove
    // nothing. The edit is then undone, so the loops start from the rig's initial state.
    ASSERT_TRUE(rig.dispatcher.dispatchPacket(good.data(), good.size()).isEmpty());
    ASSERT_EQ(rig.alice->position(), QVector3D(1, 2, 3));
    rig.stack().undo();

    const auto untouched = rig.snapshot();
    for (std::size_t size = 0; size < good.size(); ++size) {
        // Copied to a vector of exactly this size, so the bytes behind the cut are not there to be
        // read by mistake. Size 0 is included.
        const std::vector<std::uint8_t> cut(good.begin(), good.begin() + std::ptrdiff_t(size));
        EXPECT_FALSE(rig.dispatcher.dispatchPacket(cut.data(), cut.size()).isEmpty()) << size;
    }
    // Compared once after all the cuts: a change made by any of them would still be there.
    EXPECT_EQ(rig.snapshot(), untouched);
    for (std::size_t at = 0; at < good.size(); ++at) {
        for (const std::uint8_t replacement : {std::uint8_t{0x00}, std::uint8_t{0xFF}, std::uint8_t(good[at] + 1)}) {
            std::vector<std::uint8_t> changed = good;
            changed[at] = replacement;
            const int steps = rig.stack().count();
            // The result is not looked at, because a changed datagram may still decode and then be
            // refused for its address. The stack and the snapshot tell what happened in either
            // case.
            rig.dispatcher.dispatchPacket(changed.data(), changed.size());
            // At most one step, not exactly none: a changed float can be a valid position, and a
            // replacement may equal the byte it replaces, in which case the intact message
            // applies.
            ASSERT_LE(rig.stack().count(), steps + 1);
            // Taking back whatever applied has to restore the whole snapshot, which proves that
            // the step was complete. Clearing the stack also drops what could be redone, so each
            // change starts from the same state.
            while (rig.stack().canUndo())
                rig.stack().undo();
            rig.stack().clear();
            EXPECT_EQ(rig.snapshot(), untouched) << "byte " << at;
        }
    }
}

} // namespace
} // namespace tesmir
