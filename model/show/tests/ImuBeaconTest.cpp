/*
 * Checks how an IMU beacon takes in readings, announces them, dates them and saves itself. A call
 * to `newMeasure` sets five vectors and the date one after another, each with its own change
 * signal, and then announces the measure as a whole with a timestamp. Identity and readings belong
 * to different replication groups, and a stored beacon brings back its identity but not its
 * readings. Time comes from a provider shared by the whole process, so tests that need known times
 * replace it before measuring.
 */
#include "model/show/ImuBeaconList.h"
#include "model/Timestamp.h"
#include "model/testing/ObjectTestSupport.h"

#include "common/testing/ManualClock.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace tesmir {
namespace {

using test::Bytes;

using test::NaN;

TEST(ImuBeacon, SettersFollowTheSetterRule)
{
    ImuBeacon b;
    // All the cases run in order on the one beacon, which the lambdas hold by reference. Each
    // therefore has to give its property a value that it does not have yet.
    const std::vector<test::SetterCase> cases = {
        {"name", [&] { return b.setName("phone"); }, ImuBeacon::IDENTITY_GROUP},
        {"identifier", [&] { return b.setIdentifier(0xAABBCCDDEEFFu); }, ImuBeacon::IDENTITY_GROUP},
        {"discovered", [&] { return b.setDiscovered(true); }, ImuBeacon::IDENTITY_GROUP},
        {"lastMessageDate", [&] { return b.setLastMessageDate(QDateTime::fromMSecsSinceEpoch(5)); }, ImuBeacon::MEASURE_GROUP},
        {"accelerometer", [&] { return b.setAccelerometer({1, 0, 0}); }, ImuBeacon::MEASURE_GROUP},
        {"gravity", [&] { return b.setGravity({0, 0, 9.81f}); }, ImuBeacon::MEASURE_GROUP},
        {"gyroscope", [&] { return b.setGyroscope({NaN, 0, 0}); }, ImuBeacon::MEASURE_GROUP, true},
        {"linearAcceleration", [&] { return b.setLinearAcceleration({1, 1, 0}); }, ImuBeacon::MEASURE_GROUP},
        {"rotationVector", [&] { return b.setRotationVector({0, 1, 0}); }, ImuBeacon::MEASURE_GROUP},
    };
    for (const auto& c : cases)
        test::expectSetter(b, b, c);
}

TEST(ImuBeacon, NewMeasureSetsInOrderAndAlwaysAnnounces)
{
    // Must exist before the first measure, since the timestamps checked below are read from it.
    common::testing::ManualClock<Timestamp, std::uint64_t> clock(1000);
    ImuBeacon beacon;
    std::vector<std::string> order;
    // Builds a slot that notes its signal's name. `order` is captured by reference, so clearing it
    // later starts a new recording without connecting again.
    const auto record = [&](const char* name) { return [&order, name] { order.push_back(name); }; };
    QObject::connect(&beacon, &ImuBeacon::accelerometerChanged, record("accelerometer"));
    QObject::connect(&beacon, &ImuBeacon::gravityChanged, record("gravity"));
    QObject::connect(&beacon, &ImuBeacon::gyroscopeChanged, record("gyroscope"));
    QObject::connect(&beacon, &ImuBeacon::linearAccelerationChanged, record("linearAcceleration"));
    QObject::connect(&beacon, &ImuBeacon::rotationVectorChanged, record("rotationVector"));
    QObject::connect(&beacon, &ImuBeacon::lastMessageDateChanged, record("date"));
    QSignalSpy available(&beacon, &ImuBeacon::measureAvailable);
    // Holds for the first measure only, while gravity is still the zero vector. The later calls
    // repeat the same accelerometer value, so this signal stays silent. If it fired then, gravity
    // would already be (0, 0, 1) and the check would fail.
    QObject::connect(&beacon, &ImuBeacon::accelerometerChanged,
        [&] { EXPECT_EQ(beacon.gravity(), QVector3D()) << "the next vector is not set yet"; });

    beacon.newMeasure({1, 0, 0}, {0, 0, 1}, {0, 1, 0}, {1, 1, 0}, {0, 1, 1});
    EXPECT_EQ(order, (std::vector<std::string>{
                         "accelerometer", "gravity", "gyroscope", "linearAcceleration", "rotationVector", "date"}));
    EXPECT_TRUE(beacon.lastMessageDate().isValid());
    // Exactly one bit is set, so the date is marked in the same group as the vectors and the
    // identity group stays unmarked.
    EXPECT_EQ(beacon.replicatedAttributesChanged(), std::uint64_t{1} << ImuBeacon::MEASURE_GROUP) << "readings mark their group";

    order.clear();
    // Moves the clock from 1000 to 1020. In the next call only the gyroscope differs, from (0, 1,
    // 0) to (0, 2, 0), so its signal comes first and the accelerometer and gravity say nothing.
    clock.advance(20);
    beacon.newMeasure({1, 0, 0}, {0, 0, 1}, {0, 2, 0}, {1, 1, 0}, {0, 1, 1});
    EXPECT_EQ(order.front(), "gyroscope");
    // Repeats the previous measure at the same time. No vector changes, yet `measureAvailable`
    // fires again and brings the count to 3, so listeners can count readings even when a sensor is
    // still.
    beacon.newMeasure({1, 0, 0}, {0, 0, 1}, {0, 2, 0}, {1, 1, 0}, {0, 1, 1});
    ASSERT_EQ(available.count(), 3);
    // The signal carries the clock's time: 1000 for the first measure and 1020 for the other two.
    EXPECT_EQ(available.at(0).at(0).toULongLong(), 1000u);
    EXPECT_EQ(available.at(2).at(0).toULongLong(), 1020u);
}

// A held application clock holds the date too: a run fed the same messages stamps the same dates.
TEST(ImuBeacon, TheLastMessageDateIsTheApplicationClocks)
{
    // The two times are far apart, so the result shows which one is used: the date comes from
    // `nowSystem()`, not from `now()`.
    struct Held : Timestamp::IProvider {
        std::uint64_t now() const override { return 1000; }
        std::uint64_t nowSystem() const override { return 1'700'000'000'123; }
    };
    Timestamp::setProvider(std::make_shared<Held>());
    ImuBeacon beacon;
    beacon.newMeasure({1, 0, 0}, {}, {}, {}, {});
    // The provider is global, so a regular one is put back before later tests run. The date was
    // stamped during `newMeasure` and does not change with the swap.
    Timestamp::setProvider(std::make_shared<StlTimestampProvider>());
    EXPECT_EQ(beacon.lastMessageDate().toMSecsSinceEpoch(), 1'700'000'000'123);
}

TEST(ImuBeacon, StoresItsIdentityOnly)
{
    ImuBeacon source;
    source.setName("left wrist");
    source.setIdentifier(0xAABBCCDDEEFFu);
    // Gives the source a reading and a date that differ from a new beacon's. Without them, the
    // checks for empty values below would pass even if readings were stored.
    source.newMeasure({1, 2, 3}, {}, {}, {}, {});
    ImuBeacon read;
    ASSERT_TRUE(test::readBytes(read, test::finishedBuffer(source)));
    EXPECT_EQ(read.name(), "left wrist");
    // Compares as hexadecimal, so a failure prints the identifier in readable form.
    // `QString::number` gives lower-case digits, hence `toUpper`.
    EXPECT_EQ(QString::number(read.identifier(), 16).toUpper(), "AABBCCDDEEFF");
    EXPECT_EQ(read.accelerometer(), QVector3D());
    EXPECT_FALSE(read.lastMessageDate().isValid());
}

// Whether the HyperIMU input made the beacon is stored, and a beacon of an earlier version's file,
// which has no such field, reads as made by it.
TEST(ImuBeacon, ItsOriginIsStoredAndOlderFilesReadAsMadeByTheInput)
{
    // The flag lies directly in the beacon's root table, in the field with index 2 counted from 0.
    const auto root = [](const Bytes& b) { return test::rootTable(b); };
    test::expectDefaultCase(test::DefaultCase<ImuBeacon>{"discovered", root, test::slot(2),
        [](ImuBeacon& b) { b.setDiscovered(true); }, [](const ImuBeacon& b) { return b.discovered(); }});
}

} // namespace
} // namespace tesmir
