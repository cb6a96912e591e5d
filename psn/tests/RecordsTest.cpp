/*
 * Checks that the replicated objects survive being written to FlatBuffers tables and to JSON and
 * read back. The parameterised tests run every entry of KINDS through the same round trip, wrong
 * identifiers and damaged buffers. The tests after them pin down single rules per record: which
 * parts an attribute mask writes, and what an absent part or field does to an object that already
 * holds values. For that, readers are often filled with other values first, since a fresh object
 * could not show whether a field was kept, reset or never touched.
 */
#include "psn/AbstractClient.h"
#include "psn/ClientList.h"
#include "psn/PacketCounter.h"
#include "psn/Server.h"
#include "psn/Tracker.h"
#include "psn/tests/Records.h"

#include "replication/testing/ReplicatedObject.h"

#include <QMetaProperty>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace psn {
namespace {

using test::Finished;
using test::readInto;

// Turns a group number into its bit in the attribute mask, so group(3) is 8.
constexpr netrep::Flags group(std::uint8_t n) { return netrep::Flags{1} << n; }

// Every readable property that is a plain value (no object pointer) reads the same on both.
void expectSameValues(const QObject& a, const QObject& b)
{
    const QMetaObject* meta = a.metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QVariant value = property.read(&a);
        // Each object has its own children, so their pointers differ even when all values agree.
        if (value.canConvert<QObject*>() || QByteArray(property.name()) == "path")
            continue;
        EXPECT_EQ(value, property.read(&b)) << property.name();
    }
}

// One record type under test. The name is both the four-character identifier in the buffer and the
// suffix of the test's name.
struct Kind {
    const char* name;
    std::function<std::unique_ptr<netrep::obj::ObjectNode>()> make;
    // Gives the object values other than its defaults.
    std::function<void(netrep::obj::ObjectNode&)> fill;
};

// The floats have exact binary forms, so they can be compared with == after a trip through text.
// Enabled and connected are set to the opposite of what absent status fields read as.
void fillTracker(netrep::obj::ObjectNode& object)
{
    // A cast to a reference throws std::bad_cast if an entry of KINDS pairs the wrong maker and
    // filler.
    auto& tracker = dynamic_cast<Tracker&>(object);
    tracker.setName(QStringLiteral("Lead"));
    tracker.setPosX(1.5f);
    tracker.setSpeedY(-2.f);
    tracker.setOriZ(0.25f);
    tracker.setAccelX(3.f);
    tracker.setTrgtPosY(4.f);
    tracker.setValidity(0.5f);
    tracker.setTimestamp(123456789012ull);
    tracker.setUsePos(true);
    tracker.setUseStatus(true);
    tracker.setUseTimestamp(true);
    tracker.setEnabled(false);
    tracker.setConnected(true);
}

// Neighbouring fields of the same type get different values, such as ports 5000 and 5001 or counts
// 10, 11 and 12, so that two fields swapped in writing or reading show up.
void fillServer(netrep::obj::ObjectNode& object)
{
    auto& server = dynamic_cast<Server&>(object);
    server.setName(QStringLiteral("Stage left"));
    server.setInputEnabled(true);
    server.setMulticastLoopback(true);
    server.setMulticastGroup(QStringLiteral("236.10.10.11"));
    server.setMulticastPort(5000);
    server.setMulticastTxPort(5001);
    server.setMulticastTtl(3);
    server.setMulticastMtu(1200);
    server.setProtocolMinorVersion(3);
    server.setInfoPacketFrequency(2);
    server.setDataPacketFrequency(30);
    server.setOptimizedDataPacketFrequency(5);
    server.setOptimizeDataPackets(true);
    server.setOptimizedMinimalSend(6);
    server.setStringMaxSize(20);
    server.setRunning(true);
    server.setRxBytesTotal(10);
    server.setTxPacketsPerSeconds(11);
    server.setRxInvalidPacketTotal(12);
    server.setSocketError(3);
    server.setSocketErrorDescription(QStringLiteral("refused"));
}

void fillClient(netrep::obj::ObjectNode& object)
{
    auto& client = dynamic_cast<AbstractClient&>(object);
    client.setName(QStringLiteral("Console"));
    client.setAddress(QStringLiteral("10.0.0.5"));
    // Above 32767, so the port has to travel as an unsigned 16-bit number.
    client.setPort(56566);
    client.setVersionMajor(2);
    client.setVersionMinor(1);
    client.setConnected(true);
}

void fillClientList(netrep::obj::ObjectNode& object)
{
    auto& list = dynamic_cast<ClientList&>(object);
    // Both values lie above the minimums of 1000 and 50; smaller ones would be raised and no
    // longer be the values given here.
    list.setMinDeltaForNewClient(2000);
    list.setMaxFrameTime(70);
}

void fillCounter(netrep::obj::ObjectNode& object)
{
    auto& counter = dynamic_cast<PacketCounter&>(object);
    counter.setPacketTotal(99);
    counter.setPacketPerPeriod(7);
}

// Each call of the returned function makes a new default object, so writer and readers start out
// alike and share nothing.
template <class T>
std::function<std::unique_ptr<netrep::obj::ObjectNode>()> maker()
{
    return [] { return std::make_unique<T>(); };
}

// A new record type gets its entry here and then runs through every TEST_P below. Its name must
// have four characters, as the identifier test copies exactly that many, and only letters, digits
// or underscores, as GoogleTest requires.
const Kind KINDS[] = {
    { "PSIT", maker<Tracker>(), fillTracker },
    { "PSSR", maker<Server>(), fillServer },
    { "PSCT", maker<AbstractClient>(), fillClient },
    { "PSCL", maker<ClientList>(), fillClientList },
    { "PSPC", maker<PacketCounter>(), fillCounter },
};

class EveryRecord : public ::testing::TestWithParam<Kind> {};

INSTANTIATE_TEST_SUITE_P(Psn, EveryRecord, ::testing::ValuesIn(KINDS),
    [](const ::testing::TestParamInfo<Kind>& param) { return std::string(param.param.name); });

TEST_P(EveryRecord, RoundTripsThroughItsTableAndItsJson)
{
    auto written = GetParam().make();
    GetParam().fill(*written);
    EXPECT_STREQ(written->flatbuffersIdentifier(), GetParam().name);

    auto read = GetParam().make();
    // The temporary buffer lives until the end of the whole expression, so the view into it stays
    // valid during the read.
    ASSERT_TRUE(readInto(*read, Finished(*written).view()));
    expectSameValues(dynamic_cast<QObject&>(*written), dynamic_cast<QObject&>(*read));

    std::string json;
    ASSERT_TRUE(written->jsonWrite(json, netrep::ALL_ATTRIBUTES, 0));
    auto fromJson = GetParam().make();
    ASSERT_TRUE(fromJson->jsonRead(json, 0)) << json;
    expectSameValues(dynamic_cast<QObject&>(*written), dynamic_cast<QObject&>(*fromJson));
    // Writing the copy again must give the same text, which also covers written content that
    // expectSameValues() leaves out.
    std::string again;
    ASSERT_TRUE(fromJson->jsonWrite(again, netrep::ALL_ATTRIBUTES, 0));
    EXPECT_EQ(again, json);
}

TEST_P(EveryRecord, RefusesOtherIdentifiersShortBuffersAndEveryTruncation)
{
    auto object = GetParam().make();
    GetParam().fill(*object);
    const Finished valid(*object);

    for (const auto& other : KINDS) {
        if (std::string(other.name) == GetParam().name)
            continue;
        Finished renamed = valid;
        // A finished buffer starts with the 4-byte root offset, followed by the identifier in
        // bytes 4 to 7. Only the identifier changes, so nothing else can be the cause of the
        // refusal.
        std::copy(other.name, other.name + 4, renamed.bytes() + 4);
        EXPECT_EQ(object->flatbuffersReadRoot(renamed.view()), nullptr) << other.name;
    }
    Finished shortened = valid;
    // Eleven bytes still hold the root offset and the right identifier, so a check of the
    // identifier alone would let this buffer through.
    shortened.resize(11);
    EXPECT_EQ(object->flatbuffersReadRoot(shortened.view()), nullptr);
    EXPECT_EQ(object->flatbuffersReadRoot({}), nullptr);
    // The damaged buffers go into a separate object, since those that still verify are applied to
    // their reader.
    auto reader = GetParam().make();
    test::expectTruncationsRefusedAndCorruptionsSafe(*reader, valid);
}

// ---- PSIT

TEST(TrackerRecord, WritesOnlyTheGroupsAskedFor)
{
    Tracker tracker;
    fillTracker(tracker);
    // Back to zero, so that the position group has no x to write although the group itself is
    // asked for.
    tracker.setPosX(0);

    const Finished positionOnly(tracker, group(Tracker::POSITION_GROUP));
    const auto* table = flatbuffers::GetRoot<fbs::Tracker>(positionOnly.bytes());
    ASSERT_NE(table->values(), nullptr);
    ASSERT_NE(table->values()->position(), nullptr);
    EXPECT_EQ(table->values()->speed(), nullptr);
    EXPECT_EQ(table->values()->timestamp(), nullptr);
    EXPECT_EQ(table->name(), nullptr);
    EXPECT_EQ(table->status(), nullptr);
    // A position of zeros is a present table without fields.
    EXPECT_FALSE(test::hasField(table->values()->position(), fbs::Position::VT_X));

    // An empty mask still gives a valid root table, only with no parts in it.
    const Finished nothing(tracker, 0);
    const auto* empty = flatbuffers::GetRoot<fbs::Tracker>(nothing.bytes());
    EXPECT_EQ(empty->name(), nullptr);
    EXPECT_EQ(empty->values(), nullptr);
    EXPECT_EQ(empty->status(), nullptr);

    Tracker reader;
    fillTracker(reader);
    // Clears the change bits left by filling, so any bit found after the read comes from the read.
    reader.resetReplicatedAttributesChanged();
    QSignalSpy anySignal(&reader, &Tracker::posXChanged);
    EXPECT_TRUE(readInto(reader, nothing.view()));
    EXPECT_EQ(reader.replicatedAttributesChanged(), 0u);
    EXPECT_EQ(anySignal.count(), 0);
}

TEST(TrackerRecord, ReadsAbsentFieldsOfPresentPartsAsTheirDefaults)
{
    flatbuffers::FlatBufferBuilder builder;
    // Only x is given. The builder leaves out y and z, because their zeros equal the schema's
    // defaults.
    const auto position = fbs::CreatePosition(builder, 1.5f);
    const auto values = fbs::CreateTrackerValues(builder, position);
    // A status table that is present but has no fields, unlike an absent one, which would leave
    // the tracker's status alone.
    fbs::TrackerStatusBuilder status(builder);
    const auto statusOffset = status.Finish();
    builder.Finish(fbs::CreateTracker(builder, 0, values, statusOffset), "PSIT");

    Tracker tracker;
    fillTracker(tracker);
    // Values that have to disappear: the position part is present, so its absent y and z read as 0
    // instead of keeping 3.
    tracker.setPosY(3);
    tracker.setPosZ(3);
    tracker.setUseSpeed(true);
    ASSERT_TRUE(readInto(tracker, Finished(builder).view()));
    EXPECT_EQ(tracker.posX(), 1.5f);
    EXPECT_EQ(tracker.posY(), 0.f);
    EXPECT_EQ(tracker.posZ(), 0.f);
    EXPECT_EQ(tracker.speedY(), -2.f) << "an absent part keeps its values";
    EXPECT_EQ(tracker.fieldUsage().bits(), 0) << "an absent fieldUsage turns every flag off";
    EXPECT_TRUE(tracker.isEnabled());
    EXPECT_FALSE(tracker.isConnected());
    EXPECT_EQ(tracker.name(), QStringLiteral("Lead"));
    // A missing table is reported as a failure, even with an empty mask.
    EXPECT_FALSE(tracker.flatbuffersRead(nullptr, 0));
}

// ---- PSSR

TEST(ServerRecord, FreshObjectWritesItsOptimisedFrequencyAndReadsBackEqual)
{
    Server written;
    // Defaults are not forced into the buffer, so a field is present only where the object's value
    // differs from the schema's default. For a fresh server that holds for the optimised frequency
    // but not for the plain DATA frequency.
    const Finished all(written);
    const auto* protocol = flatbuffers::GetRoot<fbs::Server>(all.bytes())->protocol();
    ASSERT_NE(protocol, nullptr);
    EXPECT_TRUE(test::hasField(protocol, fbs::ServerProtocolConfiguration::VT_OPTIMIZEDDATAPACKETFREQUENCY));
    EXPECT_FALSE(test::hasField(protocol, fbs::ServerProtocolConfiguration::VT_DATAPACKETFREQUENCY));
    Server read;
    // Moves the reader off the default, so the field left out of the buffer has to bring the
    // default back.
    read.setDataPacketFrequency(10);
    ASSERT_TRUE(readInto(read, all.view()));
    expectSameValues(written, read);
}

// Each frequency read as a negative zero writes alike from every server: a fresh one (data at 60 Hz)
// as one that held +0.0.
TEST(ServerRecord, ANegativeZeroReadsAlikeWhateverTheServerHeld)
{
    using netrep::testing::fieldRow;
    // Minus zero compares equal to plus zero, so an ordinary comparison cannot tell which of the
    // two a server holds.
    for (const auto& row : {fieldRow<Server, double>("infoPacketFrequency", &AbstractServer::setInfoPacketFrequency),
             fieldRow<Server, double>("dataPacketFrequency", &AbstractServer::setDataPacketFrequency),
             fieldRow<Server, double>("optimizedDataPacketFrequency", &AbstractServer::setOptimizedDataPacketFrequency)})
        netrep::testing::expectNegativeZeroReadAlike(row);
}

// Each text of a server cleared reads cleared into a server that held one.
TEST(ServerRecord, AClearedTextReadsClearedWhateverTheServerHeld)
{
    using netrep::testing::fieldRow;
    // Each row pairs a property's name with its setter.
    for (const auto& row : {fieldRow<Server, QString>("name", &AbstractServer::setName),
             fieldRow<Server, QString>("multicastGroup", &AbstractServer::setMulticastGroup),
             fieldRow<Server, QString>("socketErrorDescription", &AbstractServer::setSocketErrorDescription)})
        netrep::testing::expectClearedTextReadAlike(row);
}

// Two places in the buffer can carry the switches. The config table, when present, decides alone;
// without it the flags decide, and absent flags mean off.
TEST(ServerRecord, SwitchesComeFromTheConfigTableElseFromTheFlags)
{
    struct Case {
        const char* what;
        bool withFlags;
        bool withConfig;
        bool expectedInput;
    };
    for (const Case c : { Case { "group only", false, false, false }, Case { "flags only", true, false, true },
             Case { "config wins over flags", true, true, false } }) {
        SCOPED_TRACE(c.what);
        flatbuffers::FlatBufferBuilder builder;
        // FlatBuffers cannot nest builds: strings and inner tables have to be finished before the
        // builder of the outer table is opened.
        const auto group = builder.CreateString("236.10.10.12");
        // Input off and output on, the reverse of the flags, so the result shows which of the two
        // was used.
        const auto config = c.withConfig ? fbs::CreateMulticastServerSettingsConfig(builder, false, true)
                                         : flatbuffers::Offset<fbs::MulticastServerSettingsConfig>();
        fbs::ServerConfigurationBuilder configuration(builder);
        configuration.add_multicastGroup(group);
        if (c.withFlags)
            configuration.add_flags(fbs::ServerConfigurationBits::InputEnabled);
        if (c.withConfig)
            configuration.add_config(config);
        const auto configurationOffset = configuration.Finish();
        builder.Finish(fbs::CreateServer(builder, 0, configurationOffset), "PSSR");

        Server server;
        // All three switches start on, so any that ends up off was turned off by the read.
        server.setInputEnabled(true);
        server.setOutputEnabled(true);
        server.setMulticastLoopback(true);
        ASSERT_TRUE(readInto(server, Finished(builder).view()));
        EXPECT_EQ(server.multicastGroup(), QStringLiteral("236.10.10.12"));
        EXPECT_EQ(server.inputEnabled(), c.expectedInput);
        // Only the config table turns output on here; the flags name input alone.
        EXPECT_EQ(server.outputEnabled(), c.withConfig);
        EXPECT_FALSE(server.multicastLoopback());
    }
}

TEST(ServerRecord, RunningStateComesOnlyFromTheFlagsAndAnEmptyStatusTableStaysEmpty)
{
    flatbuffers::FlatBufferBuilder builder;
    // Says true twice, yet the reader must end up stopped and unbound, because the status table
    // has no flags.
    const auto state = fbs::CreateServerNetworkStatusState(builder, true, true);
    fbs::ServerNetworkStatusBuilder status(builder);
    status.add_state(state);
    const auto statusOffset = status.Finish();
    builder.Finish(fbs::CreateServer(builder, 0, 0, 0, statusOffset), "PSSR");
    Server server;
    server.setRunning(true);
    ASSERT_TRUE(readInto(server, Finished(builder).view()));
    EXPECT_FALSE(server.isRunning());
    EXPECT_FALSE(server.isBounded());

    // A fresh server is not running, so its flags are zero and are left out. The status table is
    // written all the same, as its group was asked for.
    const Finished runningOnly(Server(), group(Server::RUNNING_GROUP));
    const auto* table = flatbuffers::GetRoot<fbs::Server>(runningOnly.bytes());
    ASSERT_NE(table->networkStatus(), nullptr);
    EXPECT_EQ(table->configuration(), nullptr);
    EXPECT_EQ(table->networkStatus()->rxRate(), nullptr);
    EXPECT_EQ(table->networkStatus()->error(), nullptr);
    EXPECT_FALSE(test::hasField(table->networkStatus(), fbs::ServerNetworkStatus::VT_FLAGS));
}

TEST(ServerRecord, ResetCounterLeavesZerosUntouched)
{
    Server server;
    server.resetReplicatedAttributesChanged();
    QSignalSpy total(&server, &Server::rxBytesTotalChanged);
    // The counters are already zero, so neither a signal nor a change bit may result; otherwise
    // each reset would replicate values that did not change.
    server.resetCounter();
    EXPECT_EQ(total.count(), 0);
    EXPECT_EQ(server.replicatedAttributesChanged(), 0u);
    server.setRxBytesTotal(5);
    server.setSocketError(2);
    server.resetCounter();
    EXPECT_EQ(server.rxBytesTotal(), 0u);
    // The last socket error is a state, not a count, and outlives the reset.
    EXPECT_EQ(server.socketError(), 2);
}

// ---- PSCT, PSCL, PSPC

TEST(ClientRecord, EmptyMaskWritesOnlyPortAndConnectedAndReadsBackNothingElse)
{
    AbstractClient written;
    fillClient(written);
    // Port and connected are written whatever the mask says, so even this buffer changes them in
    // its reader.
    const Finished portOnly(written, 0);
    const auto* table = flatbuffers::GetRoot<fbs::Client>(portOnly.bytes());
    EXPECT_EQ(table->name(), nullptr);
    EXPECT_EQ(table->address(), nullptr);
    EXPECT_EQ(table->version(), nullptr);
    EXPECT_EQ(table->port(), 56566);
    EXPECT_TRUE(table->connected());

    AbstractClient read;
    read.setName(QStringLiteral("kept"));
    ASSERT_TRUE(readInto(read, portOnly.view()));
    EXPECT_EQ(read.name(), QStringLiteral("kept"));
    EXPECT_EQ(read.address(), QString());
    EXPECT_EQ(read.versionMajor(), 0);
    EXPECT_EQ(read.port(), 56566);
    EXPECT_TRUE(read.isConnected());
}

TEST(ClientListRecord, DefaultsAreWrittenAndAbsentFieldsReadAsTheMinimums)
{
    // Braces are needed: with ClientList() the line would declare a function instead of an object.
    const Finished defaults(ClientList {});
    const auto* table = flatbuffers::GetRoot<fbs::ClientList>(defaults.bytes());
    EXPECT_EQ(table->minDeltaForNewClient(), 15000u);
    EXPECT_EQ(table->maxFrameTime(), 100u);

    flatbuffers::FlatBufferBuilder builder;
    // An empty table does not restore the object's own defaults of 15000 and 100; the read ends at
    // the lowest values allowed, 1000 and 50.
    builder.Finish(fbs::CreateClientList(builder), "PSCL");
    ClientList list;
    ASSERT_TRUE(readInto(list, Finished(builder).view()));
    EXPECT_EQ(list.maxFrameTime(), 50u);
    EXPECT_EQ(list.minDeltaForNewClient(), 1000u);
}

TEST(PacketCounterRecord, ZerosWriteNoField)
{
    // An absent counter field therefore stands for zero.
    const Finished zeros(PacketCounter {});
    const auto* table = flatbuffers::GetRoot<fbs::PacketCounter>(zeros.bytes());
    EXPECT_FALSE(test::hasField(table, fbs::PacketCounter::VT_PACKETTOTAL));
    EXPECT_FALSE(test::hasField(table, fbs::PacketCounter::VT_PACKETPERPERIOD));
}

} // namespace
} // namespace psn
