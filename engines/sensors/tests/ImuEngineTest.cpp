#include "engines/sensors/ImuEngine.h"

#include "sensors/nettcpjson/Server.h"

#include "net/tcp/Socket.h"
#include "net/tcp/Timestamp.h"

#include "model/show/ImuBeaconList.h"
#include "model/show/Show.h"
#include "model/testing/TestSupport.h"
#include "model/Logger.h"
#include "model/Timestamp.h"

#include "common/testing/FloodTally.h"
#include "common/testing/LogCapture.h"
#include "common/testing/ManualClock.h"
#include "common/testing/WaitFor.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace tesmir {
namespace {

using common::testing::waitFor;
using Clock = common::testing::ManualClock<Timestamp, std::uint64_t>;
using Log = common::testing::LogCapture<Logger>;

const char* const SAMPLE = R"({"MAC address":"a0:b1:c2:d3:e4:f5","accelerometer":[1,2,3],"gravity":[0,0,9.81],)"
                           R"("BMI160 gyroscope":[0.5,0.25,0.125],"linear acceleration":[1,"x",3],)"
                           R"("rotation vector":[1,2]})";

QByteArray sampleOf(const QString& mac)
{
    return QString(R"({"MAC address":"%1","accelerometer":[1,2,3]})").arg(mac).toUtf8();
}

struct ImuFixture : ::testing::Test {
    ImuFixture() { engine.setBeacons(&beacons); }

    const ImuBeacon* only() const { return beacons.count() == 1 ? beacons.rows().front().item : nullptr; }

    Clock clock{5000};
    Log log;
    ImuBeaconList beacons;
    ImuEngine engine;
};

TEST_F(ImuFixture, PhoneOnLoopbackMakesOneBeaconWithItsVectors)
{
    engine.setJsonServerPort(0);
    engine.start();
    const auto* listener = engine.server()->findChild<QTcpServer*>(QStringLiteral("worker"));
    ASSERT_TRUE(waitFor([&] { return listener && listener->isListening(); }));
    QTcpSocket phone;
    phone.connectToHost(QHostAddress::LocalHost, listener->serverPort());
    ASSERT_TRUE(waitFor([&] { return phone.state() == QAbstractSocket::ConnectedState; }));
    phone.write(SAMPLE);
    phone.write(SAMPLE);
    ASSERT_TRUE(waitFor([&] { return beacons.count() == 1 && only()->accelerometer() == QVector3D(1, 2, 3); }));

    const ImuBeacon* beacon = only();
    EXPECT_EQ(beacon->identifier(), 176685338322165ull);
    EXPECT_EQ(beacon->gravity(), QVector3D(0, 0, 9.81f));
    EXPECT_EQ(beacon->gyroscope(), QVector3D(0.5f, 0.25f, 0.125f)) << "key found by its sensor name";
    EXPECT_EQ(beacon->linearAcceleration(), QVector3D(1, 0, 3)) << "a non-number reads 0";
    EXPECT_EQ(beacon->rotationVector(), QVector3D()) << "two elements read as none";
    engine.stop();
}

// Clients fill every place of the server and keep writing, more often than a client may be silent
// before it gives way, texts that are no phone's sample: a phone that comes still finds a place,
// and the client the longest without a sample gives it up.
TEST_F(ImuFixture, ChattyClientsFillingTheServerGiveWayToAPhone)
{
    common::testing::ManualClock<net::tcp::Timestamp, std::uint64_t> connectionClock {1000};
    nettcpjson::ReadBudget budget;
    // Every place is taken within an interval.
    budget.serverAccepts = std::numeric_limits<std::uint32_t>::max();
    engine.server()->setReadBudget(budget);
    engine.setJsonServerPort(0);
    for (const QByteArray& chatter : {QByteArray("{}"), QByteArray("[]"), QByteArray(R"({"x":1})")}) {
        SCOPED_TRACE(chatter.constData());
        beacons.clear();
        engine.start();
        auto* server = engine.server();
        const auto* listener = server->findChild<QTcpServer*>(QStringLiteral("worker"));
        ASSERT_TRUE(waitFor([&] { return listener && listener->isListening(); }));
        std::vector<std::unique_ptr<QTcpSocket>> chatty;
        for (int i = 0; i < server->maxClientCount(); ++i) {
            chatty.push_back(std::make_unique<QTcpSocket>());
            chatty.back()->connectToHost(QHostAddress::LocalHost, listener->serverPort());
        }
        ASSERT_TRUE(waitFor([&] { return server->count() == server->maxClientCount(); }));
        const auto chatterRead = [&] {
            std::uint64_t read = 0;
            for (int row = 0; row < server->count(); ++row)
                read += server->get(row)->rxBytesTotal();
            return read;
        };
        for (int round = 1; round <= 2; ++round) {
            for (auto& client : chatty)
                client->write(chatter);
            // The transport counts the bytes read once a second.
            ASSERT_TRUE(waitFor([&] { return chatterRead() == std::uint64_t(round * chatter.size() * server->count()); }));
            if (round == 1)
                connectionClock.advance(std::uint64_t(nettcpjson::Server::DEFAULT_GIVE_WAY_SILENCE.count()));
        }

        QTcpSocket phone;
        phone.connectToHost(QHostAddress::LocalHost, listener->serverPort());
        phone.write(SAMPLE);
        ASSERT_TRUE(waitFor([&] { return only() || phone.state() == QAbstractSocket::UnconnectedState; }));
        EXPECT_NE(only(), nullptr) << "the phone is served";
        EXPECT_TRUE(waitFor([&] { return chatty.front()->state() == QAbstractSocket::UnconnectedState; }));
        EXPECT_EQ(server->count(), server->maxClientCount());
        engine.stop();
    }
}

TEST_F(ImuFixture, MacAddressForms)
{
    const std::pair<const char*, std::optional<std::uint64_t>> cases[] = {
        {"a0:b1:c2:d3:e4:f5", 0xA0B1C2D3E4F5ull},
        {"A:b:0:1:2:FF", 0x0A0B000102FFull},
        {"1ff:0:0:0:0:0", std::nullopt},
        {"a0:b1:c2:d3:e4", std::nullopt},
        {"a0:b1:c2:d3:e4:f5:", std::nullopt},
        {"a0:b1:c2:d3:e4:f5 ", std::nullopt},
        {" a0:b1:c2:d3:e4:f5", std::nullopt},
        {"a0:b1::d3:e4:f5", std::nullopt},
        {"0x:b1:c2:d3:e4:f5", std::nullopt},
        {"-1:b1:c2:d3:e4:f5", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ImuEngine::parseMacAddress(text), expected) << text;
}

TEST_F(ImuFixture, RefusedMessagesChangeNothingAndSayWhy)
{
    const std::pair<QByteArray, const char*> cases[] = {
        {"{", "Fail to parse json error"},
        {R"({"mac address":"a0:b1:c2:d3:e4:f5"})", "Receive packet without 'MAD address field'"},
        {"[1,2]", "Receive packet without 'MAD address field'"},
        {R"({"MAC address":"a0:b1:c2:d3:e4:zz"})", "Fail to parse mac address"},
        {R"({"MAC address":5})", "Fail to parse mac address"},
        {R"({"MAC address":"a0:b1:c2:d3:e4:f5","gravity":[1,2,3],"gravity":[1,2,3]})", "repeated or escaped key"},
        {R"({"MAC addr\u0065ss":"a0:b1:c2:d3:e4:f5"})", "repeated or escaped key"},
        // Qt would end both keys at the zero byte and read them as one repeated key.
        {QByteArray("{\"MAC address\":\"a0:b1:c2:d3:e4:f5\",\"r\0" "a\":[1,2,3],\"r\0" "b\":[1,2,3]}", 63),
            "control character in a string"},
        {R"({"MAC address":"a0:b1:c2:d3:e4:f5","gravity":[0,1e39,0]})", "Value of 'gravity' is not a finite number"},
        {R"({"MAC address":"a0:b1:c2:d3:e4:f5","my gyroscope":[-1e300,0,0]})", "Value of 'gyroscope' is not a finite number"},
        {R"({"MAC address":"a0:b1:c2:d3:e4:f5","accelerometer":[1e400,0,0]})", "Fail to parse json error"},
    };
    for (const auto& [json, message] : cases) {
        // Past the refusals' budget: each case's line passes.
        clock.advance(2 * common::LogRateLimiter::Budget {}.intervalMs);
        engine.handleHyperIMUBytes(json);
        EXPECT_TRUE(log.contains(message)) << json.constData();
    }
    EXPECT_EQ(beacons.count(), 0);

    clock.advance(2 * common::LogRateLimiter::Budget {}.intervalMs);
    engine.setBeacons(nullptr);
    engine.handleHyperIMUBytes(SAMPLE);
    EXPECT_TRUE(log.contains("Please set a beacons list to ImuEngine"));
}

// A host floods the HyperIMU port with refused messages while a phone keeps sending: the phone's
// measures still arrive, and the log holds the first refusals and one counted summary per second.
TEST_F(ImuFixture, AFloodOfRefusedMessagesGivesAFewLinesAndCountedSummaries)
{
    auto flooded = std::make_unique<ImuEngine>();
    flooded->setBeacons(&beacons);
    // The transport's budget lets every message through: each one costs its refusal line.
    nettcpjson::ReadBudget everything;
    everything.readBytes = std::numeric_limits<std::uint64_t>::max();
    everything.texts = std::numeric_limits<std::uint32_t>::max();
    everything.bytes = std::numeric_limits<std::uint64_t>::max();
    everything.serverReadBytes = everything.readBytes;
    everything.serverTexts = everything.texts;
    everything.serverBytes = everything.bytes;
    flooded->server()->setReadBudget(everything);
    flooded->setJsonServerPort(0);
    flooded->start();
    const auto* listener = flooded->server()->findChild<QTcpServer*>(QStringLiteral("worker"));
    ASSERT_TRUE(waitFor([&] { return listener && listener->isListening(); }));
    QTcpSocket host;
    QTcpSocket phone;
    for (QTcpSocket* peer : {&host, &phone}) {
        peer->connectToHost(QHostAddress::LocalHost, listener->serverPort());
        ASSERT_TRUE(waitFor([&] { return peer->state() == QAbstractSocket::ConnectedState; }));
    }
    const int chunks = 10;
    const int perChunk = 10000;
    QByteArray chunk;
    for (int i = 0; i < perChunk / 2; ++i)
        chunk += R"({"x":1}{"MAC address":"zz"})";
    const auto latest = [&](const char* mac) -> const ImuBeacon* {
        for (const auto& row : beacons.rows()) {
            if (row.item->identifier() == *ImuEngine::parseMacAddress(mac))
                return row.item;
        }
        return nullptr;
    };
    for (int c = 1; c <= chunks; ++c) {
        host.write(chunk);
        // The host's own valid message closes its chunk: once it is read, so is the chunk.
        host.write(QString(R"({"MAC address":"1:1:1:1:1:1","gravity":[%1,0,0]})").arg(c).toUtf8());
        phone.write(QString(R"({"MAC address":"2:2:2:2:2:2","gravity":[%1,0,0]})").arg(c).toUtf8());
        ASSERT_TRUE(waitFor([&] {
            const auto* marker = latest("1:1:1:1:1:1");
            const auto* measured = latest("2:2:2:2:2:2");
            return marker && marker->gravity().x() == float(c) && measured && measured->gravity().x() == float(c);
        })) << "chunk " << c;
        clock.advance(500);
    }
    flooded->stop();
    flooded.reset();

    const auto tally = common::testing::tallyFlood(log.lines(),
        "Fail to handle HyperIMU message: ([0-9]+) more lines dropped over [0-9]+ ms", {"Fail to handle HyperIMU message"});
    EXPECT_EQ(tally.accounted, std::uint64_t(chunks * perChunk));
    EXPECT_EQ(tally.emptySummaries, 0);
    EXPECT_LE(tally.shown, 15) << log.text();
}

ImuBeacon* beaconOf(const ImuBeaconList& list, std::uint64_t identifier)
{
    for (const auto& row : list.rows()) {
        if (row.item->identifier() == identifier)
            return row.item;
    }
    return nullptr;
}

QString burstMac(int i) { return QString("2:0:0:0:%1:%2").arg(i / 256, 0, 16).arg(i % 256, 0, 16); }

// Beacons the operator uses fill the list: new phones are dropped, each drop said within the rate
// limit, the first lines in full and then a count a second.
TEST_F(ImuFixture, AListFullOfBeaconsInUseDropsNewPhonesInAFewLinesAndCountedSummaries)
{
    const std::pair<const char*, std::function<void(int)>> cases[] = {
        {"named by the operator",
            [&](int i) {
                engine.handleHyperIMUBytes(sampleOf(QString("0:0:0:0:0:%1").arg(i, 0, 16)));
                beaconOf(beacons, std::uint64_t(i))->setName(QString("dancer %1").arg(i));
            }},
        {"added by hand", [&](int i) { beacons.append([i](ImuBeacon* b) { b->setIdentifier(std::uint64_t(i)); }); }},
    };
    const auto interval = std::uint64_t(ImuEngine::DROP_LINE_BUDGET.intervalMs);
    const int drops = ImuEngine::DROP_LINE_BUDGET.burst + 10;
    for (const auto& [label, fill] : cases) {
        SCOPED_TRACE(label);
        beacons.clear();
        for (int i = 0; i < ImuEngine::MAX_BEACONS; ++i)
            fill(i);
        ASSERT_EQ(beacons.count(), ImuEngine::MAX_BEACONS);
        clock.advance(interval);
        log.clear();
        for (int i = 0; i < drops; ++i)
            engine.handleHyperIMUBytes(sampleOf(burstMac(i)));
        EXPECT_EQ(log.count("Drop HyperIMU message of 020000000000: the list holds 64 beacons already"), 1);
        EXPECT_EQ(log.count("Drop HyperIMU message of"), ImuEngine::DROP_LINE_BUDGET.burst);
        // The next interval's first line comes after the count of the one before.
        clock.advance(interval);
        engine.handleHyperIMUBytes(sampleOf(burstMac(drops)));
        const auto tally = common::testing::tallyFlood(log.lines(),
            "Messages of new phones dropped: ([0-9]+) more lines dropped over [0-9]+ ms", {"Drop HyperIMU message of"});
        EXPECT_EQ(tally.accounted, std::uint64_t(drops + 1)) << log.text();
        EXPECT_EQ(tally.shown, ImuEngine::DROP_LINE_BUDGET.burst + 2) << log.text();
        EXPECT_TRUE(log.contains("Drop HyperIMU message of 02000000001a"));
        EXPECT_FALSE(log.contains("gives way"));
        EXPECT_EQ(beacons.count(), ImuEngine::MAX_BEACONS);
        EXPECT_NE(beaconOf(beacons, ImuEngine::MAX_BEACONS - 1), nullptr);
        // A known phone still updates.
        engine.handleHyperIMUBytes(R"({"MAC address":"0:0:0:0:0:0","gravity":[0,0,1]})");
        EXPECT_EQ(beacons.rows().front().item->gravity(), QVector3D(0, 0, 1));
    }
}

// A burst of 100 addresses comes once the list is full of silent beacons: each one past it takes
// the place of an earlier one, in lines the rate limit bounds. Saved and opened again, as the cache
// is at the next start, the list still takes the real phone in.
TEST_F(ImuFixture, ABurstKeptByTheShowGivesWayToTheRealPhoneAtTheNextStart)
{
    const int burst = 100;
    Show first;
    auto flooded = std::make_unique<ImuEngine>();
    flooded->setBeacons(first.imuBeaconList());
    for (int i = 0; i < burst; ++i) {
        if (i == ImuEngine::MAX_BEACONS)
            clock.advance(ImuEngine::GIVE_WAY_SILENCE_MS);
        flooded->handleHyperIMUBytes(sampleOf(burstMac(i)));
    }
    flooded.reset();
    ASSERT_EQ(first.imuBeaconList()->count(), ImuEngine::MAX_BEACONS);
    const auto tally = common::testing::tallyFlood(
        log.lines(), "Beacons giving way: ([0-9]+) more lines dropped over [0-9]+ ms", {"gives way to"});
    EXPECT_EQ(tally.accounted, std::uint64_t(burst - ImuEngine::MAX_BEACONS));
    EXPECT_LE(tally.shown, common::LogRateLimiter::Budget {}.burst + 1) << log.text();

    Show next;
    ASSERT_TRUE(test::loadTree(next, test::saveTree(first)));
    next.sanitize();
    engine.setBeacons(next.imuBeaconList());
    log.clear();
    engine.handleHyperIMUBytes(sampleOf("a0:b1:c2:d3:e4:f5"));
    EXPECT_NE(beaconOf(*next.imuBeaconList(), 0xA0B1C2D3E4F5ull), nullptr);
    EXPECT_EQ(next.imuBeaconList()->count(), ImuEngine::MAX_BEACONS);
    EXPECT_EQ(log.count("gives way to a0b1c2d3e4f5: the list holds 64 beacons already"), 1) << log.text();
    EXPECT_FALSE(log.contains("Drop HyperIMU message"));
}

// Of the beacons nobody uses and whose phones are silent long enough, the one silent longest gives
// way, one this engine never heard before any; a named one stays however long it is silent, and
// one heard a moment too recently keeps its place.
TEST_F(ImuFixture, TheUnusedBeaconSilentLongestGivesWay)
{
    {
        ImuEngine before;
        before.setBeacons(&beacons);
        for (int i = 0; i < ImuEngine::MAX_BEACONS; ++i)
            before.handleHyperIMUBytes(sampleOf(burstMac(i)));
    }
    const auto beacon = [&](int i) { return beaconOf(beacons, *ImuEngine::parseMacAddress(burstMac(i).toUtf8())); };
    beacon(0)->setName("wrist");
    const auto hear = [&](int i) { engine.handleHyperIMUBytes(sampleOf(burstMac(i))); };
    hear(7);
    clock.advance(1);
    hear(1);
    clock.advance(2);
    for (int i = 2; i < ImuEngine::MAX_BEACONS; ++i) {
        if (i != 7 && i != 9)
            hear(i);
    }
    // Beacon 1 silent for the give-way time, the others since 2 ms later.
    clock.advance(ImuEngine::GIVE_WAY_SILENCE_MS - 1);

    engine.handleHyperIMUBytes(sampleOf("1:0:0:0:0:1"));
    EXPECT_EQ(beacon(9), nullptr) << "never heard by this engine";
    engine.handleHyperIMUBytes(sampleOf("1:0:0:0:0:2"));
    EXPECT_EQ(beacon(7), nullptr);
    engine.handleHyperIMUBytes(sampleOf("1:0:0:0:0:3"));
    EXPECT_NE(beacon(0), nullptr) << "named";
    EXPECT_EQ(beacon(1), nullptr);
    engine.handleHyperIMUBytes(sampleOf("1:0:0:0:0:4"));
    EXPECT_NE(beacon(2), nullptr) << "silent 2 ms too briefly";
    EXPECT_TRUE(log.contains("Drop HyperIMU message of 010000000004"));
    EXPECT_EQ(beacons.count(), ImuEngine::MAX_BEACONS);
    for (const char* mac : {"1:0:0:0:0:1", "1:0:0:0:0:2", "1:0:0:0:0:3"})
        EXPECT_NE(beaconOf(beacons, *ImuEngine::parseMacAddress(mac)), nullptr) << mac;
}

// More phones than the list holds, all streaming at 20 Hz: the first ones keep their beacons and
// the others' messages are dropped in the rate-limited line, until a phone with a beacon falls
// silent for the give-way time; then the next newcomer takes its place, once.
TEST_F(ImuFixture, PhonesPastTheCapWaitForABeaconToFallSilent)
{
    const std::uint64_t period = 50;
    const int rounds = int(ImuEngine::GIVE_WAY_SILENCE_MS / period);
    const auto interval = std::uint64_t(ImuEngine::DROP_LINE_BUDGET.intervalMs);
    for (const int phones : {ImuEngine::MAX_BEACONS + 1, 200}) {
        SCOPED_TRACE(phones);
        beacons.clear();
        clock.advance(interval);
        log.clear();
        const int leaving = 5;
        int sent = 0;
        const auto round = [&](bool withLeaving) {
            clock.advance(period);
            for (int i = 0; i < phones; ++i) {
                if (withLeaving || i != leaving) {
                    engine.handleHyperIMUBytes(sampleOf(burstMac(i)));
                    ++sent;
                }
            }
        };
        for (int r = 0; r < 10; ++r)
            round(true);
        // The last round before the leaving phone has been silent for the give-way time.
        for (int r = 0; r < rounds - 1; ++r) {
            round(false);
            ASSERT_FALSE(log.contains("gives way")) << "round " << r << "\n" << log.text();
        }
        for (int i = 0; i < ImuEngine::MAX_BEACONS; ++i)
            ASSERT_NE(beaconOf(beacons, *ImuEngine::parseMacAddress(burstMac(i).toUtf8())), nullptr) << i;

        round(false);
        EXPECT_EQ(log.count("gives way to 020000000040"), 1) << log.text();
        EXPECT_EQ(log.count("gives way"), 1);
        EXPECT_EQ(beaconOf(beacons, *ImuEngine::parseMacAddress(burstMac(leaving).toUtf8())), nullptr);
        EXPECT_NE(beaconOf(beacons, *ImuEngine::parseMacAddress(burstMac(ImuEngine::MAX_BEACONS).toUtf8())), nullptr);
        EXPECT_EQ(beacons.count(), ImuEngine::MAX_BEACONS);
        // A drop in the next interval brings the count of the one before.
        clock.advance(interval);
        engine.handleHyperIMUBytes(sampleOf("3:0:0:0:0:0"));
        const auto tally = common::testing::tallyFlood(log.lines(),
            "Messages of new phones dropped: ([0-9]+) more lines dropped over [0-9]+ ms", {"Drop HyperIMU message of"});
        const int fed = 10 * ImuEngine::MAX_BEACONS + rounds * (ImuEngine::MAX_BEACONS - 1) + 1;
        EXPECT_EQ(tally.accounted, std::uint64_t(sent + 1 - fed)) << log.text();
    }
}

TEST_F(ImuFixture, EveryTruncationAndByteCorruptionOfASampleIsSafe)
{
    const QByteArray sample(SAMPLE);
    const auto check = [&](const QByteArray& input) {
        engine.handleHyperIMUBytes(input);
        ASSERT_LE(beacons.count(), 1);
        if (beacons.count() == 1)
            beacons.clear();
    };
    for (int size = 0; size < sample.size(); ++size)
        check(sample.left(size));
    for (int at = 0; at < sample.size(); ++at) {
        for (const char value : {'\0', '"', '{', ':', '\xff', 'z'}) {
            QByteArray corrupt = sample;
            corrupt[at] = value;
            check(corrupt);
        }
    }
}

} // namespace
} // namespace tesmir
