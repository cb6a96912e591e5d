/*
 * Checks a single target from its constructor values through its setters, its change marks and its
 * FlatBuffers form, then the naming rules and the roles of its list. Most serialisation tests fill
 * or adjust a target, turn it into bytes with finishedBuffer, and either read those into another
 * target or look at which table fields are present. The group mask passed to finishedBuffer
 * decides which parts are written, and bit turns a group number into such a mask. Signal tests
 * need a turn of the event loop before the combined update arrives.
 */
#include "model/show/TargetList.h"
#include "model/StringListFlatbuffers.h"
#include "model/show/TargetReference.h"
#include "model/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <utility>
#include <vector>

namespace tesmir {
namespace {

using test::Bytes;
using test::finishedBuffer;
using test::UNMARKED;

using test::NaN;

// Turns a group number into its place in the change mask: groups 9 and 10 together give 512 + 1024
// = 1536. The one is widened to 64 bits before the shift, since a plain int would overflow for
// groups from 31 up; the group must stay below 64.
std::uint64_t bit(std::uint8_t group)
{
    return std::uint64_t{1} << group;
}

// A target whose every property differs from both its defaults.
void fill(Target& t)
{
    t.setName("Ana");
    t.setColor(QColor(10, 20, 30));
    t.setAvatarPath("qrc:/avatar.png");
    t.setEnabled(true);
    t.setManual(true);
    // This flag and the two received-once flags below are local state. They are set here so that
    // the tests can show they do not reach the bytes.
    t.setPendingDragged(true);
    t.setTrackerUid(7);
    t.setUwbTagSerials({"A1", "B2"});
    t.setPrediction(100);
    t.setUseRawPrediction(true);
    t.setPredictionSamples(5);
    t.setMaxPredictionDistance(2.5);
    t.setResetPredictionDistanceJump(0.75);
    t.setSmoothingTime(40);
    t.setManualZ(1.7);
    t.setManualZFrom(-1.0);
    t.setManualZTo(4.0);
    t.setMode2D(true);
    t.setManualPosition({1, 2, 3});
    t.setPosition({4, 5, 6});
    t.setPredictedPosition({7, 8, 9});
    t.setSpeed({0.1f, 0.2f, 0.3f});
    t.setAcceleration({1, 1, 2});
    t.setOrientation({0, 0, 45});
    // Has no exact single-precision form, which makes the narrowing in the stored table visible.
    t.setValidity(0.1);
    t.setManualSmoothingEnabled(false);
    t.setAccelerationStandardDeviationManual({10, 11, 12});
    t.setManualStandardDeviation({2, 3, 4});
    t.setPredictionSmoothingEnabled(true);
    t.setAccelerationStandardDeviationPrediction({20, 21, 22});
    t.setPredictionStandardDeviation({0.25f, 0.5f, 0.75f});
    t.setMinPredictedSpeed(0.3);
    t.setMaxPredictedSpeed(3.5);
    t.setTrackerReceivedOnce(true);
    t.setTagReceivedOnce(true);
    t.setTagEnabled(true);
    t.setTagKalmanEnabled(true);
    t.setTagAccelerationStandardDeviation({9, 9, 3});
    t.setTagStandardDeviationOffset({0.1f, 0.1f, 0.2f});
    t.setTagStandardDeviationScale({2, 2, 2});
}

// The three flags at the end have to be listed because fill sets them to true while a target that
// was read still has them false.
const QSet<QByteArray> targetNotStored = {"objectName", "uid", "path", "jsonError", "pendingDragged", "trackerReceivedOnce",
    "tagReceivedOnce"};

// A new target starts with two groups already marked as changed, 9 and 10, so its filter settings
// go out without any setter having been called.
TEST(Target, NewTargetHasItsDefaultsAndFilterGroupsMarked)
{
    const Target target;
    EXPECT_EQ(target.predictionSamples(), 1);
    EXPECT_TRUE(target.manualSmoothingEnabled());
    EXPECT_EQ(target.predictionStandardDeviation(), QVector3D(0.5f, 0.5f, 1.0f));
    EXPECT_EQ(target.accelerationStandardDeviationManual(), QVector3D(50, 50, 50));
    EXPECT_EQ(target.tagAccelerationStandardDeviation(), QVector3D(8, 8, 2));
    EXPECT_EQ(target.tagStandardDeviationScale(), QVector3D(1, 1, 1));
    EXPECT_EQ(target.minPredictedSpeed(), 0.6);
    EXPECT_EQ(target.maxPredictedSpeed(), 2.0);
    EXPECT_EQ(target.manualZFrom(), -3.0);
    // An invalid colour stands for no colour chosen; the round trip below has to preserve it.
    EXPECT_FALSE(target.color().isValid());
    EXPECT_EQ(target.replicatedAttributesChanged(), bit(9) | bit(10));
}

// Each row names a property, a call that changes it and the group the change must mark, or
// UNMARKED for local state. The final true appears on the rows that pass NaN, which is unequal to
// itself and so defeats a plain comparison with the old value.
TEST(Target, SettersFollowTheSetterRule)
{
    Target t;
    // The rows share one target and run in order, so each must change what the rows before it
    // left. The second serials row goes from one entry to two, and the first position row moves by
    // a mere 1e-6, which still has to count as a change.
    const std::vector<test::SetterCase> cases = {
        {"name", [&] { return t.setName("x"); }, 0},
        {"color", [&] { return t.setColor(Qt::red); }, 0},
        {"avatarPath", [&] { return t.setAvatarPath("a.png"); }, 0},
        {"enabled", [&] { return t.setEnabled(true); }, 1},
        {"pendingDragged", [&] { return t.setPendingDragged(true); }, 1},
        {"uwbTagSerials", [&] { return t.setUwbTagSerials({"A"}); }, 1},
        {"uwbTagSerials", [&] { return t.setUwbTagSerials({"A", "B"}); }, 1},
        {"manualZ", [&] { return t.setManualZ(std::nan("")); }, 1, true},
        {"manualPosition", [&] { return t.setManualPosition({1, 0, 0}); }, 3},
        {"position", [&] { return t.setPosition({0, 0, 1e-6f}); }, 2},
        {"position", [&] { return t.setPosition({NaN, 0, 0}); }, 2, true},
        {"predictedPosition", [&] { return t.setPredictedPosition({1, 1, 1}); }, 4},
        {"speed", [&] { return t.setSpeed({1, 1, 1}); }, 5},
        {"acceleration", [&] { return t.setAcceleration({1, 1, 1}); }, 6},
        {"orientation", [&] { return t.setOrientation({1, 1, 1}); }, 7},
        {"validity", [&] { return t.setValidity(std::nan("")); }, 8, true},
        {"manualSmoothingEnabled", [&] { return t.setManualSmoothingEnabled(false); }, 9},
        {"predictionStandardDeviation", [&] { return t.setPredictionStandardDeviation({1, 1, 1}); }, 10},
        {"maxPredictedSpeed", [&] { return t.setMaxPredictedSpeed(5); }, 10},
        {"trackerReceivedOnce", [&] { return t.setTrackerReceivedOnce(true); }, UNMARKED},
        {"tagReceivedOnce", [&] { return t.setTagReceivedOnce(true); }, UNMARKED},
        {"tagStandardDeviationOffset", [&] { return t.setTagStandardDeviationOffset({1, 1, 1}); }, 11},
    };
    for (const auto& c : cases)
        test::expectSetter(t, t, c);
}

// Gives the root lookup the one-argument form that the default cases store next to the functions
// made by sub.
const flatbuffers::Table* root(const Bytes& bytes)
{
    return test::rootTable(bytes);
}

// Makes a lookup for a table nested in the root at the given vtable offset. The offset is captured
// by value because the returned function outlives this call.
std::function<const flatbuffers::Table*(const Bytes&)> sub(flatbuffers::voffset_t field)
{
    return [field](const Bytes& bytes) { return test::subTable(bytes, field); };
}

TEST(Target, SchemaDefaultsUnlikeConstructorDefaultsReadBackBothWays)
{
    using Case = test::DefaultCase<Target>;
    // Each row holds a name, the lookup for the table, the field in it, a setter call and a check.
    // The values set are those the schema assumes for an absent field, while the constructor picks
    // others: minPredictedSpeed starts at 0.6 and is set to 0.0 here. Reading must therefore
    // assign the schema value instead of keeping what the target held.
    const Case cases[] = {
        {"predictionSamples", sub(fbs::Target::VT_CONFIGURATION), fbs::TargetConfiguration::VT_PREDICTIONSAMPLES,
            [](Target& t) { t.setPredictionSamples(10); }, [](const Target& t) { return t.predictionSamples() == 10; }},
        {"manualZ", root, fbs::Target::VT_MANUALZ, [](Target& t) { t.setManualZ(0.0); },
            [](const Target& t) { return t.manualZ() == 0.0; }},
        {"minPredictedSpeed", sub(fbs::Target::VT_PREDICTIONSMOOTHING), fbs::TargetPredictionSmoothing::VT_MINPREDICTEDSPEED,
            [](Target& t) { t.setMinPredictedSpeed(0.0); }, [](const Target& t) { return t.minPredictedSpeed() == 0.0; }},
        {"maxPredictedSpeed", sub(fbs::Target::VT_PREDICTIONSMOOTHING), fbs::TargetPredictionSmoothing::VT_MAXPREDICTEDSPEED,
            [](Target& t) { t.setMaxPredictedSpeed(0.0); }, [](const Target& t) { return t.maxPredictedSpeed() == 0.0; }},
        {"manualSmoothingEnabled", sub(fbs::Target::VT_MANUALSMOOTHING),
            fbs::TargetManualSmoothing::VT_MANUALSMOOTHINGENABLED, [](Target& t) { t.setManualSmoothingEnabled(false); },
            [](const Target& t) { return !t.manualSmoothingEnabled(); }},
    };
    for (const auto& c : cases)
        test::expectDefaultCase(c);
}

// Each number of the target read as a negative zero writes alike from every target: a fresh one
// (height range -3 to 3) as one whose range ended at +0.0.
TEST(Target, ANegativeZeroReadsAlikeWhateverTheTargetHeld)
{
    using test::fieldRow;
    // Negative and positive zero compare equal but differ in their bits. A setter that relied on
    // equality alone would keep +0.0 in one target and take -0.0 in another, and the two would
    // then write different bytes. The explicit template arguments give the value type of each
    // setter.
    for (const auto& row : {fieldRow<Target, double>("manualZFrom", &Target::setManualZFrom),
             fieldRow<Target, double>("manualZTo", &Target::setManualZTo),
             fieldRow<Target, double>("maxPredictionDistance", &Target::setMaxPredictionDistance),
             fieldRow<Target, double>("resetPredictionDistanceJump", &Target::setResetPredictionDistanceJump),
             fieldRow<Target, double>("manualZ", &Target::setManualZ),
             fieldRow<Target, double>("validity", &Target::setValidity),
             fieldRow<Target, double>("minPredictedSpeed", &Target::setMinPredictedSpeed),
             fieldRow<Target, double>("maxPredictedSpeed", &Target::setMaxPredictedSpeed)})
        test::expectNegativeZeroReadAlike(row);
}

// Each text of a target cleared reads cleared into a target that held one.
TEST(Target, AClearedTextReadsClearedWhateverTheTargetHeld)
{
    using test::fieldRow;
    // A reader that took an empty text for nothing to do would leave the former name or path
    // standing.
    for (const auto& row :
        {fieldRow<Target, QString>("name", &Target::setName), fieldRow<Target, QString>("avatarPath", &Target::setAvatarPath)})
        test::expectClearedTextReadAlike(row);
}

// Goes through the whole target at once: what fill sets must come back equal, apart from the
// properties in targetNotStored.
TEST(Target, WrittenWithAllGroupsReadsBackEveryStoredProperty)
{
    Target source;
    fill(source);
    Target read;
    ASSERT_TRUE(test::readBytes(read, finishedBuffer(source)));
    auto expected = test::propertiesOf(source, targetNotStored);
    // Validity is stored in single precision, so 0.1 returns as the nearest float widened to
    // double. The other fractional doubles, such as 1.7 for manualZ, are expected back unchanged.
    expected["validity"] = 0.10000000149011612;
    EXPECT_EQ(test::propertiesOf(read, targetNotStored), expected);
    // The source has both flags true, so false here shows that they did not travel.
    EXPECT_FALSE(read.pendingDragged());
    EXPECT_FALSE(read.trackerReceivedOnce());

    const Target empty;
    Target again;
    ASSERT_TRUE(test::readBytes(again, finishedBuffer(empty)));
    EXPECT_FALSE(again.color().isValid()) << "the invalid colour stays invalid";
}

// All three flags are true after fill, so setting them to false is a real change, and equal bytes
// prove that none of them is part of the output.
TEST(Target, LocalPropertiesAreNeverWritten)
{
    Target target;
    fill(target);
    const Bytes before = finishedBuffer(target);
    target.setPendingDragged(false);
    target.setTrackerReceivedOnce(false);
    target.setTagReceivedOnce(false);
    EXPECT_EQ(finishedBuffer(target), before);
}

// Collects the vtable offsets of the root fields that are present. Offsets start at 4, after the
// two 16-bit entries for the vtable size and the table size, and rise by 2 per field. The scan
// ends at VT_MANUALZTO, so a field placed after it needs a new bound.
std::set<flatbuffers::voffset_t> presentRootFields(const Bytes& bytes)
{
    std::set<flatbuffers::voffset_t> present;
    for (flatbuffers::voffset_t field = 4; field <= fbs::Target::VT_MANUALZTO; field += 2)
        if (test::hasField(root(bytes), field))
            present.insert(field);
    return present;
}

// Asking for one group still writes a fixed set of root fields next to the position. Name, colour
// and the nested tables are absent although fill gave them values.
TEST(Target, PositionGroupAloneWritesTheUnconditionalRootFields)
{
    Target target;
    fill(target);
    const Bytes bytes = finishedBuffer(target, bit(Target::POSITION_GROUP));
    EXPECT_EQ(presentRootFields(bytes),
        (std::set<flatbuffers::voffset_t>{fbs::Target::VT_POSITION, fbs::Target::VT_VALIDITY, fbs::Target::VT_MANUAL,
            fbs::Target::VT_MANUALPOSITION, fbs::Target::VT_PREDICTEDPOSITION, fbs::Target::VT_MANUALZ,
            fbs::Target::VT_SMOOTHINGTIME, fbs::Target::VT_TRACKERUID, fbs::Target::VT_MODE2D,
            fbs::Target::VT_MANUALZFROM, fbs::Target::VT_MANUALZTO}));

    // A fresh target shows which of those fields depend on their value. The builder omits a scalar
    // equal to its schema default, so manualZFrom at -3 disappears, while manualZ stays because
    // the constructor's value is not the schema's. The three positions are written regardless.
    const Bytes none = finishedBuffer(Target(), bit(Target::POSITION_GROUP));
    EXPECT_EQ(presentRootFields(none),
        (std::set<flatbuffers::voffset_t>{fbs::Target::VT_POSITION, fbs::Target::VT_MANUALPOSITION,
            fbs::Target::VT_PREDICTEDPOSITION, fbs::Target::VT_MANUALZ}))
        << "scalars at their schema default are left out";
}

// Builds a target table by hand that holds nothing but the tags table, with or without a serials
// vector in it.
Bytes tableWithTags(bool withVector)
{
    flatbuffers::FlatBufferBuilder builder;
    // Stays a null offset when no vector is wanted, and the builder then leaves the field out
    // entirely.
    flatbuffers::Offset<StringVector> serials;
    if (withVector)
        serials = builder.CreateVectorOfStrings(std::vector<std::string>{"Z9"});
    // FlatBuffers cannot nest construction, so the vector and this child table must be complete
    // before the TargetBuilder below starts the root.
    const auto tags = fbs::CreateTargetTagsSmoothing(builder, serials);
    fbs::TargetBuilder table(builder);
    table.add_tagsSmoothing(tags);
    builder.Finish(table.Finish(), Target::IDENTIFIER);
    // Copies the bytes out, since the builder owns the buffer and is destroyed on return.
    return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

// Three inputs have three meanings. Without a tags table the serials stay, a table with a vector
// replaces them, and a table without a vector clears them. The steps build on each other: the last
// needs the Z9 from the second to have something to empty.
TEST(Target, TagSerialsFollowTheTagsTable)
{
    Target target;
    target.setUwbTagSerials({"A1"});
    ASSERT_TRUE(test::readBytes(target, test::finishedBuffer(Target(), bit(Target::POSITION_GROUP))));
    EXPECT_EQ(target.uwbTagSerials(), QStringList{"A1"}) << "no tags table leaves the serials";
    ASSERT_TRUE(test::readBytes(target, tableWithTags(true)));
    EXPECT_EQ(target.uwbTagSerials(), QStringList{"Z9"});
    ASSERT_TRUE(test::readBytes(target, tableWithTags(false)));
    EXPECT_TRUE(target.uwbTagSerials().isEmpty()) << "a tags table without serials empties them";
}

// Property signals are sent at once, one per change, while updated is held back and sent once for
// the whole burst.
TEST(Target, MotionBurstGivesOneUpdateOnTheNextTurn)
{
    Target target;
    QSignalSpy updated(&target, &Target::updated);
    QSignalSpy positions(&target, &Target::positionChanged);
    for (int i = 1; i <= 3; ++i)
        target.setPosition({float(i), 0, 0});
    target.setPredictedPosition({1, 1, 1});
    target.setSpeed({1, 0, 0});
    target.setAcceleration({1, 0, 0});
    target.setOrientation({1, 0, 0});
    target.setValidity(0.5);
    target.setManual(true);
    EXPECT_EQ(positions.count(), 3);
    EXPECT_EQ(updated.count(), 0);
    // Runs the event loop so that the pending update is delivered; before this the count is still
    // 0.
    test::nextTurn();
    EXPECT_EQ(updated.count(), 1);

    // Neither of these changes belongs to the motion, so the count stays at the 1 from the burst.
    target.setName("no motion");
    target.setEnabled(true);
    test::nextTurn();
    EXPECT_EQ(updated.count(), 1);
}

// The rule of names given in the views; the setter keeps any name, so stored shows open as saved.
TEST(Target, NameRuleRefusesWithItsReason)
{
    const QString longest(Target::MAX_NAME_LENGTH, QLatin1Char('x'));
    // An accepted name gives an empty reason. A single underscore between spaces is enough, and a
    // name of exactly the maximum length still passes.
    for (const QString& name : {QStringLiteral("Lead (2)"), QStringLiteral("a-b_c. d,e;[f]"), QStringLiteral(" _ "), longest})
        EXPECT_EQ(Target::nameRefusal(name), QString()) << name.toStdString();
    const QString rule = QStringLiteral(" cannot be in a target name: use letters, digits, spaces and - _ ( ) . , ; [ ]");
    const QString blank = QStringLiteral("A target name needs a letter, a digit or a sign besides spaces");
    // Half of a surrogate pair on its own is not a character that can be quoted, so the reason
    // names it by code. The slash after it shows that the first offending sign is the one
    // reported. The arrays have no terminator, hence the explicit length of 2 further down.
    static const char16_t loneHigh[] = {0xD800, u'/'};
    static const char16_t loneLow[] = {u'a', 0xDFFF};
    // A printable sign is quoted, and one outside the 16-bit range is quoted whole instead of as
    // two halves. A tab is given as U+0009. Empty and all-space names share one reason, and 32 + 1
    // characters give the length reason.
    const std::vector<std::pair<QString, QString>> refused = {
        {QStringLiteral("Lead/Solo"), QStringLiteral("\"/\"") + rule},
        {QStringLiteral("#1"), QStringLiteral("\"#\"") + rule},
        {QStringLiteral("Zo\u00e9"), QStringLiteral("\"\u00e9\"") + rule},
        {QStringLiteral("mask \U0001F3AD"), QStringLiteral("\"\U0001F3AD\"") + rule},
        {QStringLiteral("a\tb"), QStringLiteral("U+0009") + rule},
        {QString(reinterpret_cast<const QChar*>(loneHigh), 2), QStringLiteral("U+D800") + rule},
        {QString(reinterpret_cast<const QChar*>(loneLow), 2), QStringLiteral("U+DFFF") + rule},
        {QString(), blank},
        {QStringLiteral("   "), blank},
        {longest + QLatin1Char('x'), QStringLiteral("A target name has at most 32 characters, not 33")},
    };
    for (const auto& [name, refusal] : refused) {
        EXPECT_EQ(Target::nameRefusal(name), refusal) << name.toStdString();
        Target target;
        target.setName(name);
        EXPECT_EQ(target.name(), name);
    }
}

// A name whose OSC form another target's has would answer to that target's address: refused
// with the one it would share, in a rename and for a new target alike; the target's own name is
// never in its way.
TEST(Target, ANameInUseUnderItsOscFormIsRefused)
{
    TargetList targets;
    targets.insert(1, [](Target* t) { t->setName(QStringLiteral("Lead")); });
    Target* second = targets.insert(2, [](Target* t) { t->setName(QStringLiteral("Back Stage")); });
    // The OSC form ignores case and outer spaces and turns inner spaces into an underscore: "back
    // stage" with two spaces becomes back_stage, the same as "Back Stage". "Leads" differs from
    // "Lead" by a letter and is free.
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("lead"), QStringLiteral("Target \"Lead\" already answers to the OSC name lead")},
        {QStringLiteral(" LEAD "), QStringLiteral("Target \"Lead\" already answers to the OSC name lead")},
        {QStringLiteral("back  stage"), QStringLiteral("Target \"Back Stage\" already answers to the OSC name back_stage")},
        {QStringLiteral("Back_Stage"), QStringLiteral("Target \"Back Stage\" already answers to the OSC name back_stage")},
        {QStringLiteral("Leads"), QString()},
    };
    for (const auto& [name, refusal] : cases) {
        SCOPED_TRACE(name.toStdString());
        // No target in the list has uid 0 or 3, so neither call exempts an entry from the
        // comparison.
        EXPECT_EQ(Target::nameRefusal(name, &targets, 0), refusal);
        EXPECT_EQ(Target::nameRefusal(name, &targets, 3), refusal);
    }
    EXPECT_EQ(second->renameRefusal(QStringLiteral("lead")), cases[0].second);
    EXPECT_EQ(second->renameRefusal(QStringLiteral("BACK stage")), QString()) << "its own name in another case";
    // A rename also goes through the rule on characters and returns the same reason as
    // nameRefusal.
    EXPECT_EQ(second->renameRefusal(QStringLiteral("Back/Stage")), Target::nameRefusal(QStringLiteral("Back/Stage")));
    EXPECT_EQ(Target().renameRefusal(QStringLiteral("lead")), QString()) << "in no list, no other";
}

TEST(TargetList, HasEveryPropertyAsRoleAndNoDisplay)
{
    TargetList list;
    const auto roles = test::rolesOf(list);
    // Role 0 is Qt::DisplayRole, which the list does not offer.
    EXPECT_EQ(roles.count(0), 0u);
    EXPECT_EQ(roles.at(256), "qtObject");
    EXPECT_EQ(roles.at(261), "name");
    EXPECT_EQ(roles.at(300), "tagStandardDeviationScale");
    // Roles run without a gap from 256, which is Qt::UserRole, to 300, and that makes 45. A
    // property added or moved shifts the numbers after it.
    EXPECT_EQ(roles.size(), 45u);
}

} // namespace
} // namespace tesmir
