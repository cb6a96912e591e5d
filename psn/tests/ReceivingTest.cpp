/*
 * Feeds hand-built DATA and INFO packets to a ClientList and checks which sources, trackers, log
 * lines and counts come out. The fixture's helpers send from one address, with the port telling
 * sources apart, and look the source up again after each step. Two things move time and must not
 * be mixed up: the sender's timestamps inside the packets, in microseconds, and the manual clock,
 * in milliseconds. Silence, frame ageing and log budgets are tested on the clock. Advancing it
 * does nothing by itself, so tests call tick() where the upkeep has to run.
 */
#include "psn/ClientList.h"
#include "psn/Logger.h"
#include "psn/Timestamp.h"
#include "psn/tests/Received.h"

#include "common/testing/LogCapture.h"
#include "common/testing/ManualClock.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace psn {
namespace {

using test::dataPacket;
using test::infoPacket;
using Clock = common::testing::ManualClock<Timestamp, std::uint64_t>;
using Log = common::testing::LogCapture<Logger>;

const QString SOURCE = QStringLiteral("10.0.0.5");
constexpr ushort PORT = 56565;

// A source list fed by hand, on a clock that moves only when the test says so.
class Receiving : public ::testing::Test {
protected:
    void data(const SharedDataPacketChunk& packet, ushort port = PORT) { list.onDataPacketReceived(packet, SOURCE, port); }
    void info(const SharedInfoPacketChunk& packet, ushort port = PORT) { list.onInfoPacketReceived(packet, SOURCE, port); }
    // Null when the list holds no source under this address and port, as after a refused or
    // replaced one.
    Client* source(ushort port = PORT) const { return list.get(SOURCE, port); }
    // Tracker ids of the source, in uid order.
    std::vector<std::uint32_t> trackerIds(ushort port = PORT) const
    {
        std::vector<std::uint32_t> ids;
        // A missing source gives an empty list, the same as a source without trackers; tests that
        // must tell them apart check source() as well.
        if (Client* client = source(port)) {
            for (const auto& row : client->trackers()->rows())
                ids.push_back(row.item->trackerId());
        }
        return ids;
    }
    // Needs an existing source: unlike trackerIds(), it follows the pointer without a null check.
    std::uint64_t dataPackets() const
    {
        source()->dataCounter()->update();
        return source()->dataCounter()->packetTotal();
    }

    // Declared before the list, so the clock and the log capture are constructed before it and
    // destroyed after it.
    Clock clock { 100000 };
    Log log;
    ClientList list;
};

TEST_F(Receiving, OnePacketFrameIsProcessedAtOnceAndItsRepeatRefused)
{
    data(dataPacket(1000, 7, 1, { 0, 65535 }));
    ASSERT_NE(source(), nullptr);
    EXPECT_EQ(trackerIds(), (std::vector<std::uint32_t> { 0, 65535 }));
    // Trackers are stored under their id plus one: id 65535 is item 65536, a key that no longer
    // fits in 16 bits.
    EXPECT_NE(source()->trackers()->item(65536), nullptr);
    EXPECT_TRUE(source()->isConnected());
    EXPECT_EQ(source()->versionMajor(), 2);
    EXPECT_EQ(source()->versionMinor(), 0);
    log.clear();
    // The repeat carries another tracker, 3, so the list would grow to three if the packet were
    // processed after all.
    data(dataPacket(1000, 7, 1, { 3 }));
    EXPECT_EQ(log.count("Receive non valid packet : "), 1);
    EXPECT_EQ(trackerIds().size(), 2u);
}

TEST_F(Receiving, ThreePacketFrameIsProcessedWhenCompleteInArrivalOrder)
{
    data(dataPacket(1000, 1, 3, { 1 }));
    data(dataPacket(1000, 1, 3, { 2 }));
    EXPECT_TRUE(trackerIds().empty());
    EXPECT_EQ(list.bufferedPackets(), 2u);
    // Collected through the insertion callback because trackerIds() goes by uid and would give 0,
    // 1, 2 whatever the order of processing.
    std::vector<std::uint32_t> order;
    // The source exists from its first packet on, even while its whole frame is still waiting and
    // it has no trackers.
    source()->trackers()->onInserted(&list, [&](Tracker* tracker) { order.push_back(tracker->trackerId()); });
    data(dataPacket(1000, 1, 3, { 0 }));
    EXPECT_EQ(order, (std::vector<std::uint32_t> { 1, 2, 0 }));
    EXPECT_EQ(list.bufferedPackets(), 0u);
    EXPECT_EQ(dataPackets(), 3u);
}

TEST_F(Receiving, IncompleteFramesGoOutWithTheNextFrameOrTheUpkeep)
{
    data(dataPacket(1000, 1, 3, { 1 }));
    data(dataPacket(1000, 1, 3, { 2 }));
    // Frame 2 pushes out the two waiting packets of frame 1 first, then is processed at once,
    // being a frame of one packet.
    data(dataPacket(2000, 2, 1, { 3 }));
    EXPECT_EQ(trackerIds(), (std::vector<std::uint32_t> { 1, 2, 3 }));

    data(dataPacket(3000, 3, 3, { 4 }));
    data(dataPacket(3000, 3, 3, { 5 }));
    // Exactly the default maxFrameTime of 100 ms. The limit is exclusive, so the frame is let go
    // only at 101 ms.
    clock.advance(100);
    list.tick();
    EXPECT_EQ(trackerIds().size(), 3u) << "not before maxFrameTime has passed";
    clock.advance(1);
    list.tick();
    EXPECT_EQ(trackerIds(), (std::vector<std::uint32_t> { 1, 2, 3, 4, 5 }));
}

TEST_F(Receiving, SameFrameIdLongAfterStartsANewFrame)
{
    data(dataPacket(1000, 1, 3, { 1 }));
    // Sent 100001 us after the first packet, just over the 100 ms a frame may last. It therefore
    // opens a new frame 1 instead of clashing with the old one's packet count, and the old partial
    // frame is still delivered.
    data(dataPacket(1000 + 100 * 1000 + 1, 1, 1, { 2 }));
    EXPECT_EQ(trackerIds(), (std::vector<std::uint32_t> { 1, 2 }));
}

TEST_F(Receiving, RefusalsAreLoggedAndChangeNothing)
{
    // Has a tracker list but no packet header, so it carries no timestamp or frame id to sort it
    // by.
    DataPacketChunk headerless;
    headerless.createTrackerList();
    // The start of the expected log line, with the packet that must cause it.
    struct Case {
        const char* line;
        SharedDataPacketChunk packet;
    };
    // 2000 ms are 2000000 us. The last case is 5000000 - 2999999 = 2000001 us away from the frame,
    // one past the limit.
    list.setMinDeltaForNewClient(2000);
    // Leaves one packet of three waiting. The count of 1 checked after each refusal shows that the
    // refused packet was not added and that the open frame was not flushed.
    data(dataPacket(5000000, 1, 3, { 1 }));
    const Case cases[] = {
        { "Discard packet because no header : ", test::received(headerless) },
        { "Discard because framePacketCount is 0 : ", dataPacket(5000000, 1, 0, { 2 }) },
        { "Receive non valid packet : ", dataPacket(5000000, 1, 2, { 2 }) },
        // More than minDeltaForNewClient (in ms, so times 1000 in us) away from the frame's time.
        { "Received packet with expected frameId (1) for but timestamp (2999999 us) is too different from last "
          "receive timestamp (5000000 us) : ",
            dataPacket(2999999, 1, 3, { 2 }) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The four cases advance the clock by 1600 ms in total, below the 2000 ms set above. A
        // refused packet must not renew this time, or a stream of bad packets would keep a source
        // looking alive.
        const auto before = source()->lastReceiveTime();
        // The source's lines share a budget of a few a second: spread over more than a second,
        // every refusal has its line, and the silence stays short of a restart.
        clock.advance(400);
        log.clear();
        data(c.packet);
        EXPECT_EQ(log.count(c.line), 1) << log.text();
        EXPECT_EQ(source()->lastReceiveTime(), before);
        EXPECT_EQ(list.bufferedPackets(), 1u);
    }
}

TEST_F(Receiving, RestartIsDetectedOnlyAfterTheSilence)
{
    data(dataPacket(5000000, 10, 1, { 1 }));
    clock.advance(1000);
    log.clear();
    // Both the frame id and the timestamp go backwards, as from a sender that has started again.
    data(dataPacket(100, 0, 1, { 2 }));
    EXPECT_EQ(log.count("Receive non valid packet"), 1) << "a restart within minDeltaForNewClient is refused";
    EXPECT_EQ(trackerIds().size(), 1u);

    // Refused packets do not end the silence: it is now 1000 + 15000 = 16000 ms, over the default
    // limit of 15000, and the very packet refused before is accepted.
    clock.advance(15000);
    log.clear();
    data(dataPacket(100, 0, 1, { 2 }));
    const auto lines = log.lines();
    // The count is asserted first because the checks below index into the lines.
    ASSERT_EQ(lines.size(), 2u) << log.text();
    EXPECT_NE(lines[0].find("Client  (10.0.0.5:56565) reboot detected with packet : "), std::string::npos);
    EXPECT_NE(lines[1].find("Detect first packet PSN_DATA_PACKET for client  (10.0.0.5:56565)"), std::string::npos);
    EXPECT_EQ(trackerIds().size(), 2u);
}

TEST_F(Receiving, SilentSourcesDisconnectAndTheTickStopsThenBothResume)
{
    data(dataPacket(1000, 1, 1, { 1 }));
    EXPECT_TRUE(list.isTickRunning());
    // Item 2 is tracker id 1. The pointer is kept across the silence to show that the same object
    // is disconnected and later connected again, not replaced.
    Tracker* tracker = source()->trackers()->item(2);
    // A silence of exactly 15000 ms still counts as connected; the next millisecond ends it.
    clock.advance(15000);
    list.tick();
    EXPECT_TRUE(source()->isConnected());
    EXPECT_TRUE(list.isTickRunning());
    clock.advance(1);
    list.tick();
    EXPECT_FALSE(source()->isConnected());
    EXPECT_FALSE(tracker->isConnected());
    // With no connected source left the tick stops, so the next accepted packet has to start it
    // again.
    EXPECT_FALSE(list.isTickRunning());

    clock.advance(20000);
    data(dataPacket(2000, 2, 1, { 1 }));
    EXPECT_TRUE(source()->isConnected());
    EXPECT_TRUE(tracker->isConnected());
    EXPECT_TRUE(list.isTickRunning());
}

TEST_F(Receiving, InfoNamesTheSourceOnlyWhenItCarriesAName)
{
    info(infoPacket(1000, 1, "Console", { { 4, "Lead" } }));
    EXPECT_EQ(source()->name(), QStringLiteral("Console"));
    // The tracker comes from the INFO packet alone; no DATA packet was sent for it.
    EXPECT_EQ(source()->trackers()->item(5)->name(), QStringLiteral("Lead"));
    info(infoPacket(2000, 2, ""));
    EXPECT_EQ(source()->name(), QStringLiteral("Console"));
}

// A sender puts at most 32 bytes of each name on the wire, cut after a whole character; the
// receiver keeps the system name and every tracker name by that one rule, whatever it is sent.
TEST_F(Receiving, SystemAndTrackerNamesAreCutByTheSendersRule)
{
    struct Case {
        std::string sent;
        QString kept;
    };
    const Case cases[] = {
        {std::string(32, 'a'), QString(32, QLatin1Char('a'))},
        {std::string(200, 'b'), QString(32, QLatin1Char('b'))},
        // Twenty 2-byte characters: sixteen fit in 32 bytes.
        {QString(20, QChar(0xE9)).toStdString(), QString(16, QChar(0xE9))},
        // A 4-byte character across the limit goes whole.
        {std::string(30, 'c') + "\xF0\x9F\x8E\xAD", QString(30, QLatin1Char('c'))},
    };
    // Sent as frames 1 to 4 at times 1000 to 4000, so each case is a new frame from the same
    // source and its name has to replace the previous one.
    std::uint8_t frame = 1;
    for (const Case& c : cases) {
        info(infoPacket(1000 * frame, frame, c.sent, {{4, c.sent}}));
        ++frame;
        EXPECT_EQ(source()->name(), c.kept) << c.sent;
        EXPECT_EQ(source()->trackers()->item(5)->name(), c.kept) << c.sent;
    }
}

TEST_F(Receiving, SourcesAreKeyedByExactAddressTextAndPort)
{
    log.clear();
    data(dataPacket(1000, 1, 1, { 1 }), 56565);
    data(dataPacket(1000, 1, 1, { 1 }), 56566);
    // Goes to the first source again, so the count stays at two.
    data(dataPacket(2000, 2, 1, { 1 }), 56565);
    EXPECT_EQ(list.count(), 2);
    // The address is compared as text: another spelling of the same number is another key.
    EXPECT_EQ(list.get(QStringLiteral("10.0.0.05"), 56565), nullptr);
    const auto lines = log.lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NE(lines[0].find("Append Client 10.0.0.5:56565"), std::string::npos);
    EXPECT_NE(lines[1].find("for client  (10.0.0.5:56565)"), std::string::npos) << lines[1];
}

TEST_F(Receiving, DisabledTrackersKeepTheirValuesWhilePacketsStillCount)
{
    data(dataPacket(1000, 1, 1, { 1 }));
    Tracker* tracker = source()->trackers()->item(2);
    tracker->setEnabled(false);
    // A mark that the next packet for this tracker must leave alone.
    tracker->setPosX(-1);
    data(dataPacket(2000, 2, 1, { 1 }));
    EXPECT_EQ(tracker->posX(), -1.f);
    EXPECT_EQ(dataPackets(), 2u);
    EXPECT_TRUE(source()->isConnected());
}

TEST_F(Receiving, SettingsHaveMinimums)
{
    QSignalSpy changed(&list, &ClientList::minDeltaForNewClientChanged);
    // 500 is raised to the minimum of 1000. That differs from the default of 15000, so the call
    // returns true and the signal carries the value stored, not the one asked for.
    EXPECT_TRUE(list.setMinDeltaForNewClient(500));
    EXPECT_EQ(list.minDeltaForNewClient(), 1000u);
    EXPECT_EQ(changed.at(0).at(0).toULongLong(), 1000u);
    // 200 is raised to 1000 as well, which is already set: no change, no second signal.
    EXPECT_FALSE(list.setMinDeltaForNewClient(200));
    EXPECT_EQ(changed.count(), 1);
    list.setMaxFrameTime(0);
    EXPECT_EQ(list.maxFrameTime(), 50u);
}

TEST_F(Receiving, CapsHaveTheirDefaults)
{
    EXPECT_EQ(list.maxClients(), 64u);
    EXPECT_EQ(list.maxTrackersPerClient(), 1024u);
    EXPECT_EQ(list.maxBufferedPackets(), 1024u);
}

TEST_F(Receiving, NewSourceOverTheCapReplacesTheLongestSilentDisconnectedOne)
{
    list.setMaxClients(3);
    // Staggers the sources by 10 ms, so that port 1 is the one silent longest.
    for (ushort port : { 1, 2, 3 }) {
        data(dataPacket(1000, 1, 1, { 1 }), port);
        clock.advance(10);
    }
    // All three sources are still connected, so none may be replaced and the packet of the fourth
    // is dropped.
    data(dataPacket(1000, 1, 1, { 1 }), 4);
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(source(4), nullptr);
    EXPECT_EQ(list.droppedPacketTotal(), 1u);

    clock.advance(15000);
    // Has to come before the tick. Port 3 has been silent for 15010 ms and would otherwise be
    // disconnected along with ports 1 and 2.
    data(dataPacket(2000, 2, 1, { 1 }), 3);
    list.tick();
    EXPECT_FALSE(source(1)->isConnected());
    EXPECT_TRUE(source(3)->isConnected());
    data(dataPacket(1000, 1, 1, { 1 }), 4);
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(source(1), nullptr) << "the one silent longest goes";
    EXPECT_NE(source(2), nullptr);
    EXPECT_NE(source(4), nullptr);
}

TEST_F(Receiving, TrackersOverTheCapAreSkipped)
{
    list.setMaxTrackersPerClient(4);
    data(dataPacket(1000, 1, 1, { 0, 1, 2, 3, 4, 5 }));
    EXPECT_EQ(trackerIds(), (std::vector<std::uint32_t> { 0, 1, 2, 3 }));
    EXPECT_EQ(list.skippedTrackerTotal(), 2u);
    // The cap holds back new trackers only: 3 is known and updated, 9 is skipped and brings the
    // total from 2 to 3.
    data(dataPacket(2000, 2, 1, { 3, 9 }));
    EXPECT_EQ(source()->trackers()->item(4)->lastUpdate(), clock.now()) << "known trackers are still updated";
    EXPECT_EQ(list.skippedTrackerTotal(), 3u);
}

TEST_F(Receiving, PacketsWaitingInFramesAreCappedAcrossSourcesAndDropsLoggedOnceASecond)
{
    list.setMaxBufferedPackets(5);
    // Three sources with two packets each make six for five slots, so the second packet of port 3
    // is dropped.
    for (ushort port : { 1, 2, 3 }) {
        for (int i = 0; i < 2; ++i)
            data(dataPacket(1000, 1, 10, { std::uint16_t(i) }), port);
    }
    EXPECT_EQ(list.bufferedPackets(), 5u);
    EXPECT_EQ(list.droppedPacketTotal(), 1u);
    // The second drop falls within the same second: it counts in the total but writes no line. The
    // log is not cleared in this test, so the line counts add up.
    data(dataPacket(1000, 1, 10, { 7 }), 1);
    EXPECT_EQ(log.count("Dropped "), 1) << "one line a second";
    clock.advance(1000);
    data(dataPacket(1000, 1, 10, { 8 }), 2);
    EXPECT_EQ(log.count("Dropped "), 2);
    EXPECT_EQ(list.droppedPacketTotal(), 3u);

    // Accepted although all slots are taken, since a complete frame need not wait. It flushes the
    // two packets of port 1's frame 1, leaving 5 - 2 = 3.
    data(dataPacket(2000, 2, 1, { 0 }), 1);
    EXPECT_EQ(list.bufferedPackets(), 3u) << "a flushed frame gives its slots back";
}

} // namespace
} // namespace psn
