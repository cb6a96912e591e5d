/*
 * Drives the data and info packet builders frame by frame: a test queues values, names or
 * removals, calls update once per frame, and checks the packets, the trackers left out or the
 * shared header. The helpers reduce a frame to something easy to compare, such as tracker counts
 * per packet, tracker ids or a string of names. Expected counts follow from chunk sizes: a data
 * packet without trackers takes 24 bytes, a tracker with all fields 104, one with only a position
 * 20. State carries over between updates, so the order of calls matters.
 */
#include "PacketSamples.h"

#include "psn/LockableDataPacketBuilder.h"
#include "psn/LockableInfoPacketBuilder.h"

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <string>

namespace psn::test {
namespace {

// The seven fields make up the 104 bytes the packing tests count on: 4 for the tracker's chunk
// header, 16 for each of five vectors, 8 for the status and 12 for the timestamp. Position, target
// and timestamp vary with the id, so mixed-up trackers show in the bytes.
void setAllFields(DataPacketBuilder& builder, std::uint16_t id)
{
    const float f = float(id);
    builder.setDataPos(id, f, f, f);
    builder.setDataSpeed(id, 1, 2, 3);
    builder.setDataOri(id, 0, 1, 0);
    builder.setDataStatus(id, 1);
    builder.setDataAccel(id, 0, -9.8f, 0);
    builder.setDataTrgtPos(id, f, 0, f);
    builder.setDataTimestamp(id, 1000 + id);
}

std::size_t listSize(const InfoPacketChunk& packet)
{
    return packet.infoTrackerListChunk() ? packet.infoTrackerListChunk()->index().size() : 0;
}

std::size_t listSize(const DataPacketChunk& packet)
{
    // No null check here: the tests expect a list even in a data packet without trackers, where
    // this gives 0.
    return packet.dataTrackerListChunk()->index().size();
}

// Trackers per packet of the current frame; also checks what every frame must hold: packets
// within the MTU, sharing the header, which counts them.
template <class Builder>
std::vector<std::size_t> trackersPerPacket(const Builder& builder)
{
    std::vector<std::size_t> counts;
    for (const auto& packet : builder.packets()) {
        EXPECT_LE(packet->size(true), builder.mtu());
        // Comparing pointers shows that the packet holds the builder's own header and not a copy,
        // so one stamp reaches the whole frame.
        EXPECT_EQ(packet->subChunks().find(0), builder.header().get());
        EXPECT_EQ(serialized(*packet).size(), packet->size(true));
        counts.push_back(listSize(*packet));
    }
    // A frame without packets is not checked, since dropping the packets leaves the header's count
    // as it was.
    if (!counts.empty()) {
        EXPECT_EQ(builder.header()->framePacketCount(), counts.size());
    }
    return counts;
}

std::vector<std::uint16_t> dataTrackerIds(const DataPacketBuilder& builder)
{
    // Ids are gathered packet by packet in index order, so comparing the result with a list checks
    // the order too.
    std::vector<std::uint16_t> ids;
    for (const auto& packet : builder.packets()) {
        for (const auto& [id, tracker] : packet->dataTrackerListChunk()->index())
            ids.push_back(id);
    }
    return ids;
}

TEST(DataPacketBuilder, PacksTrackersUpToTheMtu)
{
    enum Fields { All, PositionOnly };
    struct Case {
        const char* name;
        std::uint16_t mtu;
        std::vector<Fields> trackers;
        std::vector<std::size_t> perPacket;
        std::size_t leftOut;
    };
    const auto many = [](std::size_t n, Fields f) { return std::vector<Fields>(n, f); };
    // At 1472 bytes, 1448 remain beside the 24 of the empty packet: 13 full trackers (1352) or 72
    // positions (1440). At 120 only 96 remain, too few for a full tracker but enough for 4
    // positions, so 255 packets take 1020 of 1100 and leave 80. Of 4000 full trackers 3315 fit and
    // 685 are left out. Where nothing fits, the first packet stays, hence the single count of 0.
    const Case cases[] = {
        { "13 full trackers to a packet", 1472, many(14, All), { 13, 1 }, 0 },
        { "72 position-only trackers to a packet", 1472, many(73, PositionOnly), { 72, 1 }, 0 },
        { "a packet of exactly the MTU", 24 + 2 * 104, many(3, All), { 2, 1 }, 0 },
        { "one byte under", 24 + 2 * 104 - 1, many(3, All), { 1, 1, 1 }, 0 },
        { "too big for any packet is left out", 120, { All, PositionOnly, All, PositionOnly }, { 2 }, 2 },
        { "nothing fits", 120, many(2, All), { 0 }, 2 },
        { "255 packets at most, the rest counted", 120, many(1100, PositionOnly), std::vector<std::size_t>(255, 4), 80 },
        { "4000 full trackers", 1472, many(4000, All), std::vector<std::size_t>(255, 13), 4000 - 255 * 13 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataPacketBuilder builder;
        builder.setMtu(c.mtu);
        for (std::size_t i = 0; i < c.trackers.size(); ++i) {
            if (c.trackers[i] == All)
                setAllFields(builder, std::uint16_t(i));
            else
                builder.setDataPos(std::uint16_t(i), 1, 2, 3);
        }
        // The result and the count must agree: update returns false just when a tracker was left
        // out.
        EXPECT_EQ(builder.update(1), c.leftOut == 0);
        EXPECT_EQ(builder.leftOut(), c.leftOut);
        EXPECT_EQ(trackersPerPacket(builder), c.perPacket);
    }
}

// Packets of earlier frames are reused: each frame must write the bytes a builder that never
// built a packet writes, whether the frame grows, shrinks or leaves trackers out.
TEST(DataPacketBuilder, ReusedPacketsWriteTheBytesOfNewOnes)
{
    struct Frame {
        std::uint16_t trackers;
        std::uint16_t mtu;
    };
    // The frame of 3 trackers at 120 bytes leaves them all out, so the frame of 30 after it must
    // recover from that; the last frame has no trackers at all.
    const Frame frames[] = { { 40, 1472 }, { 5, 1472 }, { 60, 1472 }, { 3, 120 }, { 30, 1472 }, { 0, 1472 } };
    const auto fill = [](DataPacketBuilder& builder, const Frame& frame, std::uint16_t step) {
        builder.setMtu(frame.mtu);
        // 70 ids cover every window, as the furthest ends before 2 + 60 = 62. Ids outside the
        // window are removed, even those a fresh builder never held.
        for (std::uint16_t id = 0; id < 70; ++id) {
            if (id >= step && id < step + frame.trackers)
                setAllFields(builder, id);
            else
                builder.removeTracker(id);
        }
    };
    DataPacketBuilder reused;
    std::uint16_t step = 0;
    for (const auto& frame : frames) {
        SCOPED_TRACE(frame.trackers);
        // Ids shift each frame, so trackers also leave and join the middle of the packets.
        fill(reused, frame, step);
        DataPacketBuilder fresh;
        // Every update uses up a frame id, so the new builder needs as many empty updates as the
        // reused one has had frames; otherwise the headers would differ in that byte.
        for (std::uint16_t earlier = 0; earlier < step; ++earlier)
            fresh.update(std::uint64_t(earlier));
        fill(fresh, frame, step);
        EXPECT_EQ(reused.update(std::uint64_t(step)), fresh.update(std::uint64_t(step)));
        ASSERT_EQ(reused.packets().size(), fresh.packets().size());
        for (std::size_t i = 0; i < fresh.packets().size(); ++i)
            EXPECT_EQ(serialized(*reused.packets()[i]), serialized(*fresh.packets()[i])) << "packet " << i;
        trackersPerPacket(reused);
        ++step;
    }
}

TEST(DataPacketBuilder, MtuAboveFifteenHundredIsStoredAsFifteenHundred)
{
    DataPacketBuilder builder;
    builder.setMtu(9000);
    EXPECT_EQ(builder.mtu(), 1500);
    for (std::uint16_t id = 0; id < 20; ++id)
        setAllFields(builder, id);
    builder.update(1);
    // 1500 - 24 leaves 1476 bytes, room for 14 full trackers (1456), and the other 6 of the 20
    // follow. Had 9000 been kept, one packet would hold them all.
    EXPECT_EQ(trackersPerPacket(builder), (std::vector<std::size_t> { 14, 6 }));
}

TEST(DataPacketBuilder, FrameIdsWrapPerBuilder)
{
    DataPacketBuilder data;
    InfoPacketBuilder info;
    info.update(0);
    // 257 frames go one past the 8-bit range: frame 255 carries id 255 and frame 256 carries 0.
    for (int frame = 0; frame < 257; ++frame) {
        data.setDataPos(1, 0, 0, 0);
        data.update(std::uint64_t(frame));
        ASSERT_EQ(data.packets().front()->dataPacketHeaderChunk()->frameId(), std::uint8_t(frame));
        EXPECT_EQ(data.header()->timestamp(), std::uint64_t(frame));
    }
    // The info builder had one update before the loop, so this second one gets id 1, whatever the
    // data builder counted in between.
    info.update(1);
    EXPECT_EQ(info.header()->frameId(), 1);
}

TEST(DataPacketBuilder, OptimisedSendRepeatsAChangeMinimalSendTimes)
{
    DataPacketBuilder builder;
    builder.setOptimizedSend(true);
    // Each change is worth three frames. Tracker 2 goes out in updates 1 to 3. Tracker 1 changes
    // before update 3, which starts its count anew, so it goes on through updates 4 and 5.
    builder.setOptimizedMinimalSend(3);
    builder.setDataPos(1, 0, 0, 0);
    builder.setDataPos(2, 0, 0, 0);
    const std::vector<std::uint16_t> both { 1, 2 };
    const std::vector<std::uint16_t> one { 1 };
    builder.update(1);
    EXPECT_EQ(dataTrackerIds(builder), both);
    builder.update(2);
    EXPECT_EQ(dataTrackerIds(builder), both);
    builder.setDataPos(1, 5, 5, 5);
    builder.update(3);
    EXPECT_EQ(dataTrackerIds(builder), both);
    builder.update(4);
    EXPECT_EQ(dataTrackerIds(builder), one);
    builder.update(5);
    EXPECT_EQ(dataTrackerIds(builder), one);
    builder.update(6);
    EXPECT_TRUE(builder.packets().empty());
    // Forcing is good for a single frame, not for another three.
    builder.forceAllSend();
    builder.update(7);
    EXPECT_EQ(dataTrackerIds(builder), both);
    builder.update(8);
    EXPECT_TRUE(builder.packets().empty());
    // Eight updates use the ids 0 to 7: frames without packets count as well.
    EXPECT_EQ(builder.header()->frameId(), 7);
}

TEST(DataPacketBuilder, OptimisedSendOfZeroSendsOnlyWhenForced)
{
    DataPacketBuilder builder;
    builder.setOptimizedSend(true);
    builder.setOptimizedMinimalSend(0);
    builder.setDataPos(1, 0, 0, 0);
    builder.update(1);
    // No tracker is due, yet the first frame has a packet with an empty list; the next update,
    // with nothing changed, has no packets.
    EXPECT_EQ(trackersPerPacket(builder), (std::vector<std::size_t> { 0 }));
    builder.update(2);
    EXPECT_TRUE(builder.packets().empty());
    builder.forceAllSend();
    builder.update(3);
    EXPECT_EQ(trackersPerPacket(builder), (std::vector<std::size_t> { 1 }));
}

TEST(DataPacketBuilder, ForceAllSendWithoutOptimisingChangesNothing)
{
    DataPacketBuilder builder;
    builder.setDataPos(1, 0, 0, 0);
    builder.update(1);
    // Without optimised sending an unchanged tracker stays in the frame, so a forced send has
    // nothing to add.
    builder.update(2);
    EXPECT_EQ(trackersPerPacket(builder), (std::vector<std::size_t> { 1 }));
    builder.forceAllSend();
    builder.update(3);
    EXPECT_EQ(trackersPerPacket(builder), (std::vector<std::size_t> { 1 }));
}

TEST(DataPacketBuilder, SetAndRemoveApplyInTheirOrder)
{
    struct Case {
        const char* name;
        std::function<void(DataPacketBuilder&)> between;
        bool sent;
        bool hasSpeed;
    } const cases[] = {
        { "set then removed", [](auto& b) { b.setDataPos(2, 1, 1, 1); b.removeDataPos(2); }, false, false },
        { "removed then set", [](auto& b) { b.removeDataPos(2); b.setDataPos(2, 4, 5, 6); }, true, false },
        { "two fields", [](auto& b) { b.setDataPos(2, 4, 5, 6); b.setDataSpeed(2, 1, 1, 1); },
            true, true },
        { "removed with a change", [](auto& b) { b.setDataPos(2, 1, 1, 1); b.removeTracker(2); }, false, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataPacketBuilder builder;
        // Tracker 1 is there in every case, so the frame has a packet even when tracker 2 is
        // dropped.
        builder.setDataStatus(1, 1);
        c.between(builder);
        builder.update(1);
        const auto ids = dataTrackerIds(builder);
        EXPECT_EQ(ids.size(), c.sent ? 2u : 1u);
        EXPECT_EQ(builder.trackers().count(2), c.sent ? 1u : 0u);
        if (!c.sent)
            continue;
        const auto* tracker = builder.packets().front()->dataTracker(2);
        // The cases that send tracker 2 all end with the position 4, 5, 6, so one expectation
        // serves them.
        EXPECT_EQ(tracker->dataTrackerPosChunk()->values(), (DataTrackerPosChunk::Values { 4, 5, 6 }));
        EXPECT_EQ(tracker->dataTrackerSpeedChunk() != nullptr, c.hasSpeed);
    }
}

TEST(DataPacketBuilder, RemovingEveryFieldDropsTheTrackerUntilSetAgain)
{
    DataPacketBuilder builder;
    builder.setDataPos(1, 1, 2, 3);
    builder.setDataStatus(1, 1);
    builder.update(1);
    builder.removeDataPos(1);
    builder.update(2);
    EXPECT_EQ(builder.packets().front()->dataTracker(1)->getSubChunkCount(), 1u);
    builder.removeDataStatus(1);
    // With its last field gone the tracker leaves the builder's map too, and the frame has no
    // packets.
    builder.update(3);
    EXPECT_TRUE(builder.packets().empty());
    EXPECT_TRUE(builder.trackers().empty());
    // The tracker comes back with the new field alone: the position and status removed earlier
    // must not reappear.
    builder.setDataTimestamp(1, 9);
    builder.update(4);
    ASSERT_EQ(dataTrackerIds(builder), (std::vector<std::uint16_t> { 1 }));
    const auto* tracker = builder.packets().front()->dataTracker(1);
    EXPECT_EQ(tracker->getSubChunkCount(), 1u);
    EXPECT_NE(tracker->dataTrackerTimestampChunk(), nullptr);
    EXPECT_EQ(tracker->dataTrackerPosChunk(), nullptr);
    EXPECT_EQ(tracker->dataTrackerStatusChunk(), nullptr);
    builder.clearTrackers();
    builder.update(5);
    EXPECT_TRUE(builder.packets().empty());
}

TEST(DataPacketBuilder, DestinationAppliesAtTheNextUpdate)
{
    LockableDataPacketBuilder builder;
    builder.setNewDestinationAddress("236.10.10.10");
    builder.setNewDestinationPort(56565);
    builder.setNewTtl(8);
    // The setters only queue the destination; the getters keep the old one until update applies
    // it.
    EXPECT_EQ(builder.destinationAddress(), "");
    {
        // The builder is itself the lockable the guard takes: update runs under it, while the
        // setters above are called without it.
        std::lock_guard<LockableDataPacketBuilder> lock(builder);
        builder.update(1);
    }
    EXPECT_EQ(builder.destinationAddress(), "236.10.10.10");
    EXPECT_EQ(builder.destinationPort(), 56565);
    EXPECT_EQ(builder.ttl(), 8);
}

// A system name sys and a tracker 1 named one read as [sys:1=one ]. The colon appears whenever the
// system name chunk exists, which tells an empty name from none. Texts are cut to size(false), the
// chunk's own data length.
std::string infoNames(const InfoPacketBuilder& builder)
{
    std::string names;
    for (const auto& packet : builder.packets()) {
        names += '[';
        if (packet->infoSystemNameChunk())
            names += packet->infoSystemNameChunk()->text().substr(0, packet->infoSystemNameChunk()->size(false)) + ':';
        if (packet->infoTrackerListChunk()) {
            for (const auto& [id, tracker] : packet->infoTrackerListChunk()->index()) {
                const auto* name = tracker->infoTrackerNameChunk();
                names += std::to_string(id) + '=' + name->text().substr(0, name->size(false)) + ' ';
            }
        }
        names += ']';
    }
    return names;
}

TEST(InfoPacketBuilder, PacksNamesWithTheSystemNameFirst)
{
    InfoPacketBuilder builder;
    builder.setNewSystemName(std::string(32, 's'));
    for (std::uint16_t id = 0; id < 71; ++id)
        builder.addTrackerName(id, std::string(32, 'n'));
    EXPECT_TRUE(builder.update(1));
    // The first packet starts at 60 bytes, as the system name adds a 4-byte chunk header and 32
    // bytes to the usual 24. A named tracker takes 4 + 4 + 32 = 40, so 35 fit (1460) and the other
    // 36 make 1464 in the second.
    EXPECT_EQ(trackersPerPacket(builder), (std::vector<std::size_t> { 35, 36 }));
    EXPECT_NE(builder.packets()[0]->infoSystemNameChunk(), nullptr);
    EXPECT_EQ(builder.packets()[1]->infoSystemNameChunk(), nullptr);
}

TEST(InfoPacketBuilder, RebuildsOnlyWhenSomethingChanged)
{
    InfoPacketBuilder builder;
    builder.setNewSystemName("sys");
    builder.addTrackerName(1, "one");
    builder.update(1);
    const auto* packet = builder.packets().front().get();
    builder.update(2);
    // The same address means that the packet was kept; only the shared header got a new stamp.
    EXPECT_EQ(builder.packets().front().get(), packet);
    EXPECT_EQ(builder.header()->timestamp(), 2u);
    builder.addTrackerName(1, "uno");
    builder.update(3);
    EXPECT_EQ(infoNames(builder), "[sys:1=uno ]");
}

TEST(InfoPacketBuilder, StringMaximumAppliesToEveryName)
{
    InfoPacketBuilder builder;
    builder.setNewSystemName("system name of 24 bytes.");
    builder.addTrackerName(3, "twenty bytes of name");
    builder.update(1);
    EXPECT_EQ(infoNames(builder), "[system name of 24 bytes.:3=twenty bytes of name ]");
    builder.setStringMaxSize(16);
    builder.update(2);
    // Sixteen bytes end after the 2 of 24 in one name and after the space behind "of" in the
    // other; the second space there is the separator of infoNames.
    EXPECT_EQ(infoNames(builder), "[system name of 2:3=twenty bytes of  ]");
    // Raising the limit brings the full names back, so a cut must not touch the stored text.
    builder.setStringMaxSize(32);
    builder.update(3);
    EXPECT_EQ(infoNames(builder), "[system name of 24 bytes.:3=twenty bytes of name ]");
}

TEST(InfoPacketBuilder, FramesWithoutTrackersOrSystemName)
{
    InfoPacketBuilder builder;
    builder.setStringMaxSize(8);
    builder.update(1);
    // With no name and no tracker the frame still has one packet, unlike a data builder whose
    // trackers are gone.
    EXPECT_EQ(infoNames(builder), "[]");
    // An empty system name still has its chunk, hence the colon below; it takes removeSystemName
    // to lose it.
    builder.setNewSystemName("");
    builder.addTrackerName(1, "a");
    builder.addTrackerName(2, "b");
    builder.update(2);
    EXPECT_EQ(infoNames(builder), "[:1=a 2=b ]");
    builder.removeTracker(1);
    builder.update(3);
    EXPECT_EQ(infoNames(builder), "[:2=b ]");
    builder.setNewSystemName("sys");
    builder.clearTrackers();
    builder.update(4);
    EXPECT_EQ(infoNames(builder), "[sys:]");
    EXPECT_EQ(builder.header()->framePacketCount(), 1);
    builder.addTrackerName(5, "e");
    builder.removeSystemName();
    builder.update(5);
    EXPECT_EQ(infoNames(builder), "[5=e ]");
    // Added and removed between two updates, tracker 6 never reaches a frame.
    builder.addTrackerName(6, "f");
    builder.removeTracker(6);
    builder.update(6);
    EXPECT_EQ(infoNames(builder), "[5=e ]");
}

// The trackers of the current frame as a receiver reads them from the datagrams: id -> name.
std::map<std::uint16_t, std::string> receivedTrackers(const InfoPacketBuilder& builder)
{
    // Reading back the serialized bytes, not the builder's own chunks, checks what a receiver
    // would get. A tracker without a name chunk is kept with an empty name.
    std::map<std::uint16_t, std::string> trackers;
    for (const auto& packet : builder.packets()) {
        int result = -1;
        const auto read = received<InfoPacketChunk>(serialized(*packet), result);
        EXPECT_EQ(result, OK);
        if (!read->infoTrackerListChunk())
            continue;
        for (const auto& [id, tracker] : read->infoTrackerListChunk()->index())
            trackers[id] = tracker->infoTrackerNameChunk() ? tracker->infoTrackerNameChunk()->text() : "";
    }
    return trackers;
}

// A tracker hidden and shown again between two INFO updates, or the other way round: the later
// of the two calls decides, for a tracker the frame holds and for one it does not yet.
TEST(InfoPacketBuilder, TheLaterOfRemovalAndNameWins)
{
    using Trackers = std::map<std::uint16_t, std::string>;
    struct Case {
        const char* name;
        void (*calls)(InfoPacketBuilder&);
        Trackers expected;
    };
    const Case cases[] = {
        {"removed then named", [](InfoPacketBuilder& b) { b.removeTracker(2); b.addTrackerName(2, "b"); },
            {{1, "a"}, {2, "b"}}},
        {"named then removed", [](InfoPacketBuilder& b) { b.addTrackerName(2, "b"); b.removeTracker(2); }, {{1, "a"}}},
        {"new, removed then named", [](InfoPacketBuilder& b) { b.removeTracker(3); b.addTrackerName(3, "c"); },
            {{1, "a"}, {2, "b"}, {3, "c"}}},
        {"new, named then removed", [](InfoPacketBuilder& b) { b.addTrackerName(3, "c"); b.removeTracker(3); },
            {{1, "a"}, {2, "b"}}},
        {"removed, named, removed", [](InfoPacketBuilder& b) { b.removeTracker(2); b.addTrackerName(2, "b"); b.removeTracker(2); },
            {{1, "a"}}},
    };
    for (const Case& c : cases) {
        // Each case gets its own builder, so no queued call or earlier frame reaches the next.
        InfoPacketBuilder builder;
        builder.setNewSystemName("sys");
        builder.addTrackerName(1, "a");
        builder.addTrackerName(2, "b");
        builder.update(1);
        ASSERT_EQ(receivedTrackers(builder), (Trackers {{1, "a"}, {2, "b"}}));
        // In the case of three calls the last removal has to win over the name before it, which
        // leaves only tracker 1.
        c.calls(builder);
        builder.update(2);
        EXPECT_EQ(receivedTrackers(builder), c.expected) << c.name;
        // Nothing queued since: the next frame says the same.
        builder.update(3);
        EXPECT_EQ(receivedTrackers(builder), c.expected) << c.name;
    }
}

} // namespace
} // namespace psn::test
