/*
 * Sends raw UDP datagrams to a listening MulticastServer and checks which ones come out as
 * packets, which are dropped, and how packet objects are kept and reused. The worker shares the
 * test's thread, so datagrams wait in the socket until waitFor() lets them be handled, and the
 * handlers need no locking. Received INFO packets are stored in a list, while DATA packets go
 * through a handler that a test can replace. Holding or releasing those packets is what steers the
 * reuse.
 */
#include "fuzz/psn/FuzzDeserialize.h"
#include "psn/MulticastServer.h"
#include "psn/tests/Received.h"

#include "common/testing/WaitFor.h"
#include "common/testing/FreePort.h"

#include <QUdpSocket>

#include <gtest/gtest.h>

#include <set>

namespace psn {
namespace {

using common::testing::waitFor;

// The socket listening on a free loopback port, its worker in the test's thread; a plain UDP
// socket sends to it.
class Worker : public ::testing::Test {
protected:
    void SetUp() override
    {
        port = common::testing::freeUdpPort();
        socket.setRxAddress(QStringLiteral("127.0.0.1"));
        socket.setRxPort(port);
        socket.setInputEnabled(true);
        // Connected before the socket starts, so no packet can arrive unseen.
        QObject::connect(&socket, &MulticastServer::infoPacketReceived, &socket,
            [this](const SharedInfoPacketChunk& packet, const QString& address, ushort from) {
                infos.push_back(packet);
                EXPECT_EQ(address, QStringLiteral("127.0.0.1"));
                EXPECT_EQ(from, sender.localPort());
            });
        QObject::connect(&socket, &MulticastServer::dataPacketReceived, &socket,
            [this](const SharedDataPacketChunk& packet, const QString&, ushort) { onData(packet); });
        // Port 0 lets the system pick a port; binding now fixes it, so the handler can compare it
        // with the port each packet came from.
        ASSERT_TRUE(sender.bind(QHostAddress(QHostAddress::LocalHost), 0));
        ASSERT_TRUE(socket.start());
        ASSERT_TRUE(waitFor([this] { return socket.isBounded(); }));
    }

    void send(const std::vector<std::uint8_t>& bytes)
    {
        ASSERT_EQ(sender.writeDatagram(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()),
                      QHostAddress::LocalHost, port),
            qint64(bytes.size()));
    }

    // The default keeps a reference to each packet, which stops its object from being reused. The
    // signal's handler looks this up on each call, so a test may replace it after SetUp.
    std::function<void(const SharedDataPacketChunk&)> onData = [this](const SharedDataPacketChunk& packet) {
        datas.push_back(packet);
    };
    ushort port = 0;
    MulticastServer socket;
    QUdpSocket sender;
    std::vector<SharedInfoPacketChunk> infos;
    std::vector<SharedDataPacketChunk> datas;
};

TEST_F(Worker, ReadsWhatTheWireEntryReadsAndDropsTheRest)
{
    // One byte over the 1504 that are accepted. It starts like an INFO packet, so its size is what
    // rules it out.
    std::vector<std::uint8_t> oversize(1505, 0);
    oversize[0] = 0x56;
    oversize[1] = 0x67;
    // In order: shorter than a chunk header of 4 bytes, an id that is neither INFO nor DATA, too
    // long, an empty INFO packet, an empty DATA packet, and a DATA packet with two trackers.
    const std::vector<std::vector<std::uint8_t>> datagrams {
        { 0x56, 0x67, 0x00 },
        { 0x57, 0x67, 0x00, 0x00 },
        oversize,
        { 0x56, 0x67, 0x00, 0x00 },
        { 0x55, 0x67, 0x00, 0x00 },
        test::bytesOf(*test::dataPacket(1000, 3, 1, { 1, 2 })),
    };
    std::size_t expectedInfos = 0;
    std::size_t expectedDatas = 0;
    for (const auto& datagram : datagrams) {
        send(datagram);
        // The expectation comes from running the same bytes through fuzzDeserialize, so the socket
        // and that entry must agree. Ids are little-endian: a first byte of 0x56 stands for INFO
        // (0x6756) and 0x55 for DATA (0x6755).
        const bool parsed = datagram.size() <= 1504 && fuzzDeserialize(datagram.data(), datagram.size()) == 0;
        if (parsed && datagram[0] == 0x56)
            ++expectedInfos;
        if (parsed && datagram[0] == 0x55)
            ++expectedDatas;
    }
    // Pins one count by hand, since both sides rejecting everything would also agree.
    EXPECT_EQ(expectedInfos, 1u);
    // The last datagram is a DATA packet, so once all of those are in, the ones sent before it
    // have been handled too.
    ASSERT_TRUE(waitFor([&] { return datas.size() == expectedDatas; }));
    EXPECT_EQ(infos.size(), expectedInfos);
    EXPECT_EQ(infos.front()->dataLen(), 0);
    EXPECT_EQ(infos.front()->getSubChunkCount(), 0u);
    EXPECT_EQ(datas.back()->dataTrackerListChunk()->index().size(), 2u);
}

TEST_F(Worker, WrongPortFilterDropsBeforeParsing)
{
    // The sender uses a port of its own, not the one listened on, so its packets count as coming
    // from the wrong port.
    socket.setIgnoreWrongPortPackets(true);
    send({ 0x56, 0x67, 0x00, 0x00 });
    // Counted as received before the worker looks at it; the count is published once a second.
    ASSERT_TRUE(waitFor([&] { return socket.rxPacketsTotal() == 1; }));
    // Meaningful only after the wait above: the datagram did arrive, so an empty list means it was
    // dropped.
    EXPECT_TRUE(infos.empty());
    socket.setIgnoreWrongPortPackets(false);
    send({ 0x56, 0x67, 0x00, 0x00 });
    EXPECT_TRUE(waitFor([&] { return infos.size() == 1; }));
}

TEST_F(Worker, DataRingKeepsThirtyTwoPacketsAndReplacesItsOldestInTurn)
{
    const auto bytes = test::bytesOf(*test::dataPacket(1000, 3, 1, { 1 }));
    for (int i = 0; i < 33; ++i)
        send(bytes);
    ASSERT_TRUE(waitFor([&] { return datas.size() == 33; }));
    std::set<const DataPacketChunk*> distinct;
    for (const auto& packet : datas)
        distinct.insert(packet.get());
    // Every packet is still held in datas, so none may be overwritten; the 33rd needs a new object
    // although the ring has 32 slots.
    EXPECT_EQ(distinct.size(), 33u);
    EXPECT_EQ(datas[0].use_count(), 1) << "the 33rd took the oldest slot";
    // One reference is held by datas and one by the ring. Only packet 0 has lost the ring's.
    for (std::size_t i = 1; i < 33; ++i)
        EXPECT_EQ(datas[i].use_count(), 2) << i;
}

TEST_F(Worker, ReleasedPacketsAreReusedFromTheFirstSlot)
{
    std::vector<const DataPacketChunk*> seen;
    // Keeps bare addresses, for comparison only, so each packet is released when its handler
    // returns and the next one can use the same object.
    onData = [&](const SharedDataPacketChunk& packet) { seen.push_back(packet.get()); };
    for (std::uint8_t frame = 0; frame < 10; ++frame)
        send(test::bytesOf(*test::dataPacket(1000, frame, 1, { frame })));
    ASSERT_TRUE(waitFor([&] { return seen.size() == 10; }));
    EXPECT_EQ(std::set<const DataPacketChunk*>(seen.begin(), seen.end()).size(), 1u);
}

} // namespace
} // namespace psn
