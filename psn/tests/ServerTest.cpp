/*
 * Drives a Server through a real MulticastServer adapter and checks its timers, its start and
 * stop, the trackers that reach each DATA frame, and how settings are adjusted on their way to the
 * adapter. Sender ties server, adapter and tracker list together. Most frames are made by calling
 * the send slots directly and are read back from the adapter's builders, not from the wire.
 * ServerOnline tests use a port found inside a private network namespace and are skipped where
 * none can be entered. The settings test never starts its server, so it needs neither.
 */
#include "psn/ClientList.h"
#include "psn/Logger.h"
#include "psn/MulticastServer.h"
#include "psn/Server.h"
#include "psn/Timestamp.h"
#include "psn/TrackerList.h"
#include "psn/testing/Receiver.h"

#include "common/testing/FreePort.h"
#include "common/testing/LogCapture.h"
#include "common/testing/MallocCounter.h"
#include "common/testing/ManualClock.h"
#include "common/testing/WaitFor.h"
#include "common/testing/NetworkNamespace.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <set>

namespace psn {
namespace {

using common::testing::waitFor;

const QString GROUP = QStringLiteral("236.10.10.10");

// A sending server with its socket and tracker list. Tests that start it run in a network
// namespace of their own with only loopback, so nothing they send leaves the machine.
struct Sender {
    explicit Sender(ushort port)
    {
        server.setMulticastGroup(GROUP);
        server.setMulticastPort(port);
        server.setMulticastLoopback(true);
        server.setAdapter(&adapter);
        server.setTrackers(&trackers);
        // Output is only wanted at this point: the server is not started, so no socket opens until
        // a test calls start().
        server.setOutputEnabled(true);
    }
    // The body of a destructor runs before its members go, so the server stops while its adapter
    // and tracker list still exist.
    ~Sender() { server.stop(); }

    // Tracker ids in the DATA packets one tick makes.
    std::set<std::uint16_t> tick()
    {
        // The slot is called directly instead of waiting for the data timer, so the frame's
        // packets can be read from the builder as soon as it returns.
        server.onSendDataPacket();
        std::set<std::uint16_t> ids;
        for (const auto& packet : adapter.dataBuilder().packets()) {
            // A frame may be split over several packets, so the ids of all of them are merged into
            // one set.
            for (const auto& entry : packet->dataTrackerListChunk()->index())
                ids.insert(entry.first);
        }
        return ids;
    }
    Tracker* addTracker(std::uint32_t uid)
    {
        // Position is the only field in use, so it is what the DATA packets carry for this
        // tracker. The id on the wire is the uid less one: addTracker(2) shows up in tick() as 1.
        return trackers.insert(uid, [](Tracker* tracker) {
            tracker->setUsePos(true);
            tracker->setPosX(1);
        });
    }

    // The server holds pointers to the adapter and the list. Members are destroyed in reverse
    // order, so declaring it last makes it go first.
    MulticastServer adapter;
    TrackerList trackers;
    Server server;
};

class ServerOnline : public ::testing::Test {
protected:
    // GTEST_SKIP returns from SetUp and keeps the test body from running, so a test never starts a
    // server outside the private namespace.
    void SetUp() override
    {
        std::string why;
        if (!common::testing::NetworkNamespace::enterPrivate(why))
            GTEST_SKIP() << "no private network namespace for multicast: " << why;
        // Looked up after entering the namespace, because a port found free outside says nothing
        // about the ports inside.
        port = common::testing::freeUdpPort();
    }
    // Returns void because the ASSERT macros require it. Tests wait for the bound state as well,
    // since start() returning true does not show that the socket is bound yet.
    void startBound(Sender& sender)
    {
        ASSERT_TRUE(sender.server.start());
        ASSERT_TRUE(waitFor([&] { return sender.server.isBounded(); }));
    }

    ushort port = 0;
};

TEST_F(ServerOnline, TimersFollowTheFrequencies)
{
    Sender sender(port);
    startBound(sender);
    ASSERT_NE(sender.server.dataTimer(), nullptr);
    EXPECT_EQ(sender.server.dataTimer()->interval(), 16);
    EXPECT_EQ(sender.server.infoTimer()->interval(), 1000);
    // A frequency of 0 stops the info timer but keeps the object, which is queried again right
    // away; the data timer is not affected. A frequency above 0 starts it again.
    sender.server.setInfoPacketFrequency(0);
    EXPECT_FALSE(sender.server.infoTimer()->isActive());
    EXPECT_TRUE(sender.server.dataTimer()->isActive());
    sender.server.setInfoPacketFrequency(1);
    EXPECT_TRUE(sender.server.infoTimer()->isActive());
    EXPECT_EQ(sender.server.infoTimer()->interval(), 1000);

    // Lowering the data frequency to 30 pulls the optimized one, asked for at 50, down with it, so
    // full sends are never wanted more often than there are ticks. The interval is 1000 / 30 =
    // 33.3 ms, cut to 33.
    sender.server.setOptimizedDataPacketFrequency(50);
    sender.server.setDataPacketFrequency(30);
    EXPECT_EQ(sender.server.optimizedDataPacketFrequency(), 30.0);
    EXPECT_EQ(sender.server.dataTimer()->interval(), 33);
}

TEST_F(ServerOnline, StartAndStopApplyTheWantedState)
{
    common::testing::LogCapture<Logger> log;
    Sender sender(port);
    EXPECT_FALSE(sender.adapter.isRunning()) << "enabling the output of a stopped server starts nothing";
    EXPECT_EQ(sender.server.dataTimer(), nullptr);
    startBound(sender);
    EXPECT_TRUE(sender.adapter.isRunning());
    EXPECT_NE(sender.server.dataTimer(), nullptr);
    EXPECT_EQ(sender.adapter.rxAddress(), QStringLiteral("0.0.0.0"));
    // Cleared so that the message checked below can only come from the second start(), which is
    // refused because the server already runs.
    log.clear();
    EXPECT_FALSE(sender.server.start());
    EXPECT_TRUE(log.contains("Start Server"));

    // Turning the output off takes down the adapter and the data timer without a stop(); the
    // stop() that follows still succeeds.
    sender.server.setOutputEnabled(false);
    EXPECT_FALSE(sender.adapter.isRunning());
    EXPECT_EQ(sender.server.dataTimer(), nullptr);
    EXPECT_TRUE(sender.server.stop());
    EXPECT_FALSE(sender.server.isRunning());
    EXPECT_FALSE(sender.server.isBounded());
    // Set by hand, since a stopped server sends nothing that would make the counter differ from 0.
    sender.server.setTxBytesTotal(9);
    EXPECT_TRUE(sender.server.stop()) << "stopping a stopped server still clears its counters";
    EXPECT_EQ(sender.server.txBytesTotal(), 0u);
}

TEST_F(ServerOnline, OptimisedSendingSendsEverythingAtStartAndOncePerPeriod)
{
    common::testing::ManualClock<Timestamp, std::uint64_t> clock(50000);
    Sender sender(port);
    sender.server.setOptimizeDataPackets(true);
    // With a minimum of 1, a tracker that has not changed is left out of the ticks between full
    // sends.
    sender.server.setOptimizedMinimalSend(1);
    sender.addTracker(2);
    startBound(sender);
    const std::set<std::uint16_t> one { 1 };
    EXPECT_EQ(sender.tick(), one) << "the first tick is a full send";
    EXPECT_TRUE(sender.tick().empty());
    // The full send period is 1000 ms and has to be exceeded: at 51000, exactly 1000 after the
    // first tick, nothing is sent, and at 51001 everything is.
    clock.advance(1000);
    EXPECT_TRUE(sender.tick().empty());
    clock.advance(1);
    EXPECT_EQ(sender.tick(), one);
    EXPECT_TRUE(sender.tick().empty());

    // The clock stands still over both ticks, so a period of 0 cannot depend on time having
    // passed: 0 ms elapsed is not more than 0, yet everything is sent.
    sender.server.setOptimizedDataPacketFrequency(0);
    EXPECT_EQ(sender.server.fullSendPeriod(), 0);
    EXPECT_EQ(sender.tick(), one);
    EXPECT_EQ(sender.tick(), one) << "a period of 0 makes every tick a full send";
}

TEST_F(ServerOnline, TrackerChangesReachTheDataBuilder)
{
    Sender sender(port);
    sender.addTracker(2);
    startBound(sender);
    // Added while the server runs, so it has to reach the builder through the list's changes and
    // not through what start() found there. Uid 2 is untouched between ticks, yet its id 1 is
    // expected each time, as optimising is not turned on here.
    Tracker* added = sender.addTracker(4);
    EXPECT_EQ(sender.tick(), (std::set<std::uint16_t> { 1, 3 }));

    // Moving uid 4 to 6 changes the id from 3 to 5. The old id must leave the frame, or receivers
    // would see both.
    ASSERT_TRUE(sender.trackers.moveImpl(4, 6));
    EXPECT_EQ(sender.tick(), (std::set<std::uint16_t> { 1, 5 }));

    // The value changes after its use flag is cleared: a changed but unused field must not bring
    // the tracker back.
    added->setUsePos(false);
    added->setPosX(8);
    EXPECT_EQ(sender.tick(), (std::set<std::uint16_t> { 1 })) << "its only field, position, is gone";
    const auto& built = sender.adapter.dataBuilder().trackers();
    // The builder may either forget the tracker or keep it without its position. The find() comes
    // first because at() throws for a missing key.
    EXPECT_TRUE(built.find(5) == built.end() || !built.at(5).fields.test(Field::Position));

    sender.trackers.item(2)->setEnabled(false);
    EXPECT_EQ(sender.tick(), std::set<std::uint16_t> {});
    sender.server.onSendInfoPacket();
    EXPECT_EQ(sender.adapter.infoBuilder().trackers().count(1), 0u);

    // Enabled again, with its position marked changed meanwhile: sent and named again.
    sender.trackers.item(2)->setPosX(5);
    sender.trackers.item(2)->setEnabled(true);
    EXPECT_EQ(sender.tick(), (std::set<std::uint16_t> { 1 }));
    sender.server.onSendInfoPacket();
    EXPECT_EQ(sender.adapter.infoBuilder().trackers().count(1), 1u);
}

// A show's tick, every tracker changed: copied into the builder, built into the frame before's
// packets, written into recycled datagrams and sent, without one allocation, whatever the count.
TEST_F(ServerOnline, ASteadyDataTickAllocatesNothing)
{
    Sender sender(port);
    for (std::uint32_t uid = 1; uid <= 200; ++uid)
        sender.addTracker(uid);
    startBound(sender);
    const auto changeAll = [&](float step) {
        // The value depends on the round, so uid 7 goes from 7 to 8 to 9 and the measured tick
        // finds each tracker changed.
        for (const auto& row : sender.trackers.rows())
            row.item->setPosX(float(row.uid) + step);
    };
    // The first ticks may allocate packets and buffers; the measured one must get by with what
    // they left.
    for (int warm = 0; warm < 2; ++warm) {
        changeAll(float(warm));
        sender.tick();
    }
    changeAll(2);
    std::size_t allocations = 0;
    {
        // Counts only within this scope. The number is copied out first so that the checks' own
        // allocations stay out of it.
        const common::testing::MallocCounter counter;
        sender.server.onSendDataPacket();
        allocations = counter.allocations();
    }
    EXPECT_EQ(allocations, 0u);
    // A tracker with only a position takes 20 bytes, so 200 of them need 4000, beyond the largest
    // MTU of 1500.
    EXPECT_GT(sender.adapter.dataBuilder().packets().size(), 1u) << "trackers of more than one packet";
}

// Trackers a frame has no room for are said, once when their number changes, never dropped
// silently.
TEST_F(ServerOnline, TrackersLeftOutOfAFrameAreReported)
{
    common::testing::LogCapture<Logger> log;
    Sender sender(port);
    // Every field used: 104 bytes, more than the smallest packet holds beside its header.
    for (const std::uint32_t uid : { 2u, 3u, 4u }) {
        sender.trackers.insert(uid, [](Tracker* tracker) {
            tracker->setUsePos(true);
            tracker->setUseSpeed(true);
            tracker->setUseOri(true);
            tracker->setUseAccel(true);
            tracker->setUseTrgtPos(true);
            tracker->setUseStatus(true);
            tracker->setUseTimestamp(true);
        });
    }
    startBound(sender);
    QSignalSpy leftOut(&sender.adapter, &MulticastServer::trackersLeftOut);
    // A packet spends 24 bytes on its own headers: 4 for the packet, 16 for the header chunk and 4
    // for the tracker list. Of 120 bytes 96 remain, too few for a tracker of 104.
    sender.server.setMulticastMtu(MulticastServer::MIN_MTU);
    EXPECT_TRUE(sender.tick().empty());
    EXPECT_TRUE(sender.tick().empty());
    ASSERT_EQ(leftOut.count(), 1);
    EXPECT_EQ(leftOut.at(0).at(0).toString(), QStringLiteral("DATA"));
    EXPECT_EQ(leftOut.at(0).at(1).toInt(), 3);
    EXPECT_TRUE(log.contains("3 trackers do not fit in the DATA frame (1 packets of at most 120 bytes) and are not sent"));

    // All three now fit in one packet, 24 + 3 * 104 = 336 bytes. Going from 3 left out to 0 is a
    // change too, so it is signalled once more.
    sender.server.setMulticastMtu(1472);
    EXPECT_EQ(sender.tick(), (std::set<std::uint16_t> { 1, 2, 3 }));
    ASSERT_EQ(leftOut.count(), 2);
    EXPECT_EQ(leftOut.at(1).at(1).toInt(), 0);
    EXPECT_TRUE(log.contains("Every tracker fits in the DATA frame again"));
}

// Both sockets work in threads of their own: packets are built and read there.
TEST_F(ServerOnline, AnotherInstanceHearsTheSourceAndItsTrackers)
{
    Sender a(port);
    a.adapter.setUseWorkerThread(true);
    a.server.setName(QStringLiteral("Stage"));
    a.trackers.insert(2, [](Tracker* tracker) {
        tracker->setName(QStringLiteral("Lead"));
        tracker->setUsePos(true);
        tracker->setPosX(1.5f);
    });
    a.trackers.insert(9, [](Tracker* tracker) {
        tracker->setUsePos(true);
        tracker->setPosZ(-2.f);
    });

    // The receiver listens before the source starts, so the first packets are not missed.
    testing::Receiver b(GROUP, port);
    b.adapter.setUseWorkerThread(true);
    ASSERT_TRUE(b.start());
    ASSERT_TRUE(a.server.start());

    // source() is null until something was heard. Names travel in INFO packets and positions in
    // DATA packets, so waiting for the names alone would not do without the tracker count.
    const auto heard = [&] {
        const Client* source = b.source();
        return source && source->name() == QStringLiteral("Stage") && source->trackers()->count() == 2
               && source->trackers()->item(2)->name() == QStringLiteral("Lead");
    };
    ASSERT_TRUE(waitFor(heard));
    const Client* source = b.source();
    // The wire carries the id, uid less one, and the receiver files the tracker under id plus one,
    // so both sides use the same uid.
    EXPECT_EQ(source->trackers()->item(2)->trackerId(), 1u);
    EXPECT_EQ(source->trackers()->item(2)->posX(), 1.5f);
    EXPECT_EQ(source->trackers()->item(9)->trackerId(), 8u);
    EXPECT_EQ(source->trackers()->item(9)->posZ(), -2.f);
    EXPECT_EQ(source->versionMajor(), 2);
    EXPECT_EQ(source->versionMinor(), 0);
}

TEST(ServerSettings, ValuesAreAdjustedAndForwardedToTheAdapter)
{
    Sender sender(0);
    Server& server = sender.server;
    // 100 is lowered to 60 and still counts as a change. The period is 1000 / 60 = 16.7 ms, cut to
    // 16.
    EXPECT_TRUE(server.setOptimizedDataPacketFrequency(100));
    EXPECT_EQ(server.optimizedDataPacketFrequency(), 60.0);
    EXPECT_EQ(server.fullSendPeriod(), 16);
    // 1000 / 1e-300 is far beyond what 64 bits hold, so the period stops at the largest value
    // instead of overflowing.
    server.setOptimizedDataPacketFrequency(1e-300);
    EXPECT_EQ(server.fullSendPeriod(), std::numeric_limits<std::int64_t>::max());
    EXPECT_TRUE(server.setStringMaxSize(3));
    EXPECT_EQ(server.stringMaxSize(), 8);
    EXPECT_EQ(sender.adapter.infoBuilder().stringMaxSize(), 8);
    // 0 is raised to 1 before it is stored, so asking for 1 afterwards changes nothing and returns
    // false.
    EXPECT_TRUE(server.setOptimizedMinimalSend(0));
    EXPECT_EQ(server.optimizedMinimalSend(), 1);
    EXPECT_FALSE(server.setOptimizedMinimalSend(1));
    EXPECT_TRUE(server.setMulticastMtu(9000));
    EXPECT_EQ(server.multicastMtu(), 1500);
    EXPECT_EQ(sender.adapter.dataBuilder().mtu(), 1500);
    // The server takes the value, but the adapter keeps its last good one, so the two can differ.
    EXPECT_TRUE(server.setMulticastMtu(119));
    EXPECT_EQ(sender.adapter.dataBuilder().mtu(), 1500) << "the adapter ignores an MTU under 120";
    server.setMulticastMtu(120);
    EXPECT_EQ(sender.adapter.infoBuilder().mtu(), 120);
    // An empty group and a unicast address are both refused, and the earlier group stays.
    EXPECT_FALSE(server.setMulticastGroup(QString()));
    EXPECT_FALSE(server.setMulticastGroup(QStringLiteral("10.0.0.1")));
    EXPECT_EQ(server.multicastGroup(), GROUP);
}

} // namespace
} // namespace psn
