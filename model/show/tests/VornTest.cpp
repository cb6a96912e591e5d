/*
 * Pins down the Vorn settings object: its defaults, what reset restores, which group each setter
 * marks, and how the groups travel as sub-tables. DEFAULTS is the shared reference, compared whole
 * or as a copy with a few entries changed. zeroEveryScalar builds the opposite state and
 * fieldCount looks into the raw buffer for what was really written. Together the tests hold one
 * rule: in a sub-table that is present, a missing scalar means zero, while a missing sub-table or
 * struct leaves the object's value alone.
 */
#include "model/show/Vorn.h"
#include "model/testing/ObjectTestSupport.h"
#include "model/testing/TestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>

namespace tesmir {
namespace {

using test::Bytes;
using test::finishedBuffer;
using test::UNMARKED;

// Compared as a whole map, so a property added to Vorn fails the tests until it is listed here.
// The last three entries are status: reset keeps them and no buffer carries them.
const std::map<std::string, QVariant> DEFAULTS = {
    {"thermalBackgroundSubtractorFrameHistoryCount", 100000u},
    {"thermalBlobDetectorMinAreaPx", 200u},
    {"thermalBlobDetectorMaxAreaPx", 1000u},
    {"thermalCnnDetectorNmsThreshold", 0.3},
    {"thermalCnnDetectorConfidenceThreshold", 0.5},
    {"visibleCnnDetectorNmsThreshold", 0.3},
    {"visibleCnnDetectorConfidenceThreshold", 0.5},
    {"thermalMergerCnnBoxMeanBgsThreshold", 25.0},
    {"thermalMergerCnnToBlobMinDistancePx", 80u},
    {"matcherZOrphanProjection", 1.0},
    {"matcherDistanceToEpipolarLineThresholdPx", 50u},
    {"trackerEngineAssociationMaxDistance", 20.0},
    {"trackerEngineDisappearedMaxTime", 3000u},
    {"trackerEngineSpawningDisappearedMaxTime", 100u},
    {"trackerEngineTimeToSpawn", 3000u},
    {"trackerEngineFrequency", 60.0},
    {"trackerEngine2dMode", false},
    {"trackerEngine2dModeZProjection", 0.0},
    {"actionAreaMatcherWorldScale", QVector3D(1.1f, 1.1f, 1.5f)},
    {"actionAreaTrackerEngineWorldScale", QVector3D(1.1f, 1.1f, 1.5f)},
    {"actionAreaKillingAreaWorldScale", QVector3D(0.9f, 0.9f, 0.9f)},
    {"address", QString("127.0.0.1")},
    {"port", QVariant::fromValue<quint16>(9997)},
    {"enableUwbTags", true},
    {"connected", false},
    {"simulated", false},
    {"socketError", QString()},
};

// Every saved scalar at zero, the schema's default, which most constructor defaults are not.
void zeroEveryScalar(Vorn& vorn)
{
    // The vectors and the address are left as they are. A new saved scalar needs a line here too,
    // or a non-zero default of it would be written and upset the field counts below.
    vorn.setThermalBackgroundSubtractorFrameHistoryCount(0);
    vorn.setThermalBlobDetectorMinAreaPx(0);
    vorn.setThermalBlobDetectorMaxAreaPx(0);
    vorn.setThermalCnnDetectorNmsThreshold(0);
    // Negative zero equals 0 under ==, so the builder treats it as the schema default and leaves
    // it out. The sign is lost on the way: 0.5 becomes -0.0 here, and a reader gets 0.0.
    vorn.setThermalCnnDetectorConfidenceThreshold(-0.0);
    vorn.setVisibleCnnDetectorNmsThreshold(0);
    vorn.setVisibleCnnDetectorConfidenceThreshold(0);
    vorn.setThermalMergerCnnBoxMeanBgsThreshold(0);
    vorn.setThermalMergerCnnToBlobMinDistancePx(0);
    vorn.setMatcherZOrphanProjection(0);
    vorn.setMatcherDistanceToEpipolarLineThresholdPx(0);
    vorn.setTrackerEngineAssociationMaxDistance(0);
    vorn.setTrackerEngineDisappearedMaxTime(0);
    vorn.setTrackerEngineSpawningDisappearedMaxTime(0);
    vorn.setTrackerEngineTimeToSpawn(0);
    vorn.setTrackerEngineFrequency(0);
    vorn.setPort(0);
    vorn.setEnableUwbTags(false);
}

// How many fields the sub-table at `group` holds.
int fieldCount(const Bytes& bytes, flatbuffers::voffset_t group)
{
    // A group's number is also the index of its field in the root table; index 0, for example, has
    // vtable offset 4.
    const auto* table = test::subTable(bytes, flatbuffers::FieldIndexToOffset(group));
    int count = 0;
    // Eight slots cover the largest group, the tracker engine with its seven values; a slot past
    // the end of the vtable counts as absent. A null table also gives 0, so callers must check
    // that the sub-table exists before they trust a count of 0.
    for (flatbuffers::voffset_t field = 0; field < 8; ++field)
        count += test::hasField(table, flatbuffers::FieldIndexToOffset(field));
    return count;
}

TEST(Vorn, StartsAtItsDefaultsAndResetKeepsTheUwbSwitchAndTheStatus)
{
    Vorn vorn;
    EXPECT_EQ(test::ownPropertiesOf(vorn), DEFAULTS);
    vorn.setThermalBlobDetectorMinAreaPx(5);
    // NaN is unequal to the default 60.0, so reset has to replace it like any other changed value.
    vorn.setTrackerEngineFrequency(std::nan(""));
    vorn.setActionAreaKillingAreaWorldScale({0.9f, 0.9f, 1.0f});
    vorn.setAddress("10.0.0.2");
    vorn.setPort(0);
    vorn.setEnableUwbTags(false);
    vorn.setConnected(true);
    vorn.setSimulated(true);
    vorn.setSocketError("refused");
    vorn.reset();
    auto expected = DEFAULTS;
    // The UWB switch is a saved setting, yet reset keeps it just as it keeps the three status
    // values.
    expected["enableUwbTags"] = false;
    expected["connected"] = true;
    expected["simulated"] = true;
    expected["socketError"] = QString("refused");
    EXPECT_EQ(test::ownPropertiesOf(vorn), expected);
}

TEST(Vorn, ResetAtDefaultsEmitsAndMarksNothing)
{
    Vorn vorn;
    QSignalSpy frequency(&vorn, &Vorn::trackerEngineFrequencyChanged);
    QSignalSpy address(&vorn, &Vorn::addressChanged);
    QSignalSpy scale(&vorn, &Vorn::actionAreaKillingAreaWorldScaleChanged);
    vorn.reset();
    // Counts can't be negative, so a sum of 0 means that none of the three signals fired.
    EXPECT_EQ(frequency.count() + address.count() + scale.count(), 0);
    EXPECT_EQ(vorn.replicatedAttributesChanged(), 0u);
}

TEST(Vorn, SettersFollowTheSetterRule)
{
    Vorn vorn;
    // Each group has at least one case, and each value differs from the constructor default, since
    // setting an equal value would be no change. The killing area scale differs in z alone (0.9 to
    // 1.0), so a comparison that skips a component would miss it.
    const std::vector<test::SetterCase> cases = {
        {"thermalBackgroundSubtractorFrameHistoryCount",
            [&] { return vorn.setThermalBackgroundSubtractorFrameHistoryCount(1); },
            Vorn::THERMAL_BACKGROUND_SUBTRACTOR_GROUP},
        {"thermalBlobDetectorMaxAreaPx", [&] { return vorn.setThermalBlobDetectorMaxAreaPx(10); },
            Vorn::THERMAL_BLOB_DETECTOR_GROUP},
        {"thermalCnnDetectorConfidenceThreshold", [&] { return vorn.setThermalCnnDetectorConfidenceThreshold(2.0); },
            Vorn::THERMAL_CNN_DETECTOR_GROUP},
        {"visibleCnnDetectorNmsThreshold", [&] { return vorn.setVisibleCnnDetectorNmsThreshold(0.1); },
            Vorn::VISIBLE_CNN_DETECTOR_GROUP},
        {"thermalMergerCnnToBlobMinDistancePx", [&] { return vorn.setThermalMergerCnnToBlobMinDistancePx(0); },
            Vorn::THERMAL_MERGER_GROUP},
        {"matcherZOrphanProjection", [&] { return vorn.setMatcherZOrphanProjection(-1.0); }, Vorn::MATCHER_GROUP},
        {"trackerEngineFrequency", [&] { return vorn.setTrackerEngineFrequency(std::nan("")); },
            Vorn::TRACKER_ENGINE_GROUP, true},
        {"trackerEngine2dMode", [&] { return vorn.setTrackerEngine2dMode(true); }, Vorn::TRACKER_ENGINE_GROUP},
        {"actionAreaKillingAreaWorldScale", [&] { return vorn.setActionAreaKillingAreaWorldScale({0.9f, 0.9f, 1.0f}); },
            Vorn::ACTION_AREA_GROUP},
        {"port", [&] { return vorn.setPort(0); }, Vorn::NETWORK_GROUP},
        {"enableUwbTags", [&] { return vorn.setEnableUwbTags(false); }, Vorn::UWB_TAGS_GROUP},
        {"connected", [&] { return vorn.setConnected(true); }, UNMARKED},
        {"simulated", [&] { return vorn.setSimulated(true); }, UNMARKED},
        {"socketError", [&] { return vorn.setSocketError("down"); }, UNMARKED},
    };
    for (const auto& c : cases)
        test::expectSetter(vorn, vorn, c);
}

// Saved values at the schema's zero are left out and read back as zero into a fresh object whose
// constructor defaults are not zero; the constructor defaults are written and read back into an
// object holding zeros.
TEST(Vorn, SchemaZerosAndConstructorDefaultsBothReadBack)
{
    Vorn zeros;
    zeroEveryScalar(zeros);
    const Bytes zeroBytes = finishedBuffer(zeros);
    for (flatbuffers::voffset_t group = 0; group <= Vorn::UWB_TAGS_GROUP; ++group) {
        SCOPED_TRACE(group);
        // An empty sub-table still has to be written. Without it the reader would take the group
        // as absent and a fresh object would keep, say, a minimum area of 200 instead of 0.
        ASSERT_NE(test::subTable(zeroBytes, flatbuffers::FieldIndexToOffset(group)), nullptr) << "every group written";
        // Structs and strings are not dropped for being at a default, so the action area keeps its
        // three vectors. The network group keeps the address only, as port 0 equals the schema
        // default.
        const int kept = group == Vorn::ACTION_AREA_GROUP ? 3 : group == Vorn::NETWORK_GROUP ? 1 : 0;
        EXPECT_EQ(fieldCount(zeroBytes, group), kept) << "only the vectors and the address";
    }
    Vorn fresh;
    ASSERT_TRUE(test::readBytes(fresh, zeroBytes));
    EXPECT_EQ(test::ownPropertiesOf(fresh), test::ownPropertiesOf(zeros));
    // Needs its own check, because the map comparison above can't tell -0.0 from 0.0.
    EXPECT_FALSE(std::signbit(fresh.thermalCnnDetectorConfidenceThreshold())) << "a negative zero reads back positive";

    const Vorn defaults;
    // The opposite direction: values such as 60.0 differ from the schema's zero, so they are
    // written and overwrite the zeros.
    ASSERT_TRUE(test::readBytes(zeros, finishedBuffer(defaults)));
    EXPECT_EQ(test::ownPropertiesOf(zeros), DEFAULTS);
}

TEST(Vorn, EachGroupWritesAndReadsAlone)
{
    Vorn source;
    zeroEveryScalar(source);
    source.setAddress("");
    source.setPort(4242);
    source.setConnected(true);
    // The mask has one bit per group, so this writes the network sub-table and no other.
    const Bytes network = finishedBuffer(source, netrep::Flags{1} << Vorn::NETWORK_GROUP);
    for (flatbuffers::voffset_t group = 0; group <= Vorn::UWB_TAGS_GROUP; ++group)
        EXPECT_EQ(test::hasField(network, flatbuffers::FieldIndexToOffset(group)), group == Vorn::NETWORK_GROUP);

    Vorn read;
    ASSERT_TRUE(test::readBytes(read, network));
    // The source's other scalars are all zero, but their groups are not in the buffer, so the
    // reader keeps its own defaults, such as a frequency of 60.0.
    auto expected = DEFAULTS;
    expected["address"] = QString("");
    expected["port"] = QVariant::fromValue<quint16>(4242);
    EXPECT_EQ(test::ownPropertiesOf(read), expected) << "an empty address is written; the status never";
}

TEST(Vorn, PresentSubTableSetsItsAbsentScalarsToZero)
{
    flatbuffers::FlatBufferBuilder builder;
    // Only the fifth argument, the frequency, differs from its schema default and is stored. The
    // association distance passed as 0 is left out, so on reading it goes from 20.0 to 0.0.
    const auto engine = fbs::CreateVornTrackerEngine(builder, 0, 0, 0, 0, 30.0);
    const auto uwb = fbs::CreateVornUwbTags(builder);
    const auto area = fbs::CreateVornActionArea(builder);
    // Sub-tables must be finished before the root that points to them. Each 0 is a null offset,
    // meaning that the group is absent.
    builder.Finish(fbs::CreateVorn(builder, 0, 0, 0, 0, 0, 0, engine, area, 0, uwb), Vorn::IDENTIFIER);
    Vorn vorn;
    // Its constructor default is already false, so it is turned on first to make the reset to zero
    // visible.
    vorn.setTrackerEngine2dMode(true);
    ASSERT_TRUE(test::readBytes(vorn, Bytes(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize())));
    EXPECT_EQ(vorn.trackerEngineFrequency(), 30.0);
    EXPECT_EQ(vorn.trackerEngineAssociationMaxDistance(), 0.0);
    EXPECT_EQ(vorn.trackerEngineDisappearedMaxTime(), 0u);
    EXPECT_EQ(vorn.trackerEngineSpawningDisappearedMaxTime(), 0u);
    EXPECT_EQ(vorn.trackerEngineTimeToSpawn(), 0u);
    EXPECT_FALSE(vorn.trackerEngine2dMode());
    EXPECT_FALSE(vorn.enableUwbTags());
    EXPECT_EQ(vorn.actionAreaMatcherWorldScale(), DEFAULTS.at("actionAreaMatcherWorldScale").value<QVector3D>())
        << "an absent struct is left alone";
    EXPECT_EQ(vorn.thermalBlobDetectorMinAreaPx(), 200u) << "an absent group is left alone";
}

TEST(Vorn, RequestsAreSignalsOnly)
{
    Vorn vorn;
    QSignalSpy kill(&vorn, &Vorn::killTracker);
    // Calls the signal by name through the meta-object; invokeMethod returns false when no method
    // matches the name and arguments.
    ASSERT_TRUE(QMetaObject::invokeMethod(&vorn, "killTracker", Q_ARG(quint32, 7)));
    ASSERT_TRUE(QMetaObject::invokeMethod(&vorn, "reset"));
    ASSERT_EQ(kill.count(), 1);
    EXPECT_EQ(kill.at(0).at(0).toUInt(), 7u);
    // Neither call marks a group: the signal stores nothing, and reset finds the object at its
    // defaults.
    EXPECT_EQ(vorn.replicatedAttributesChanged(), 0u);
}

} // namespace
} // namespace tesmir
