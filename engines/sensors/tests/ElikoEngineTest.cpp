/*
 * Runs the engine against an RTLS server on the loopback and checks both ends: the lines the
 * server got, and the tags and anchors the show holds. A test waits until sentences have reached
 * the engine, then calls onUpdate itself, which handles them and sends the polls that are due.
 * Poll times thus follow the ticks a test gives, while reconnections follow a real timer of one
 * second. The connect sequence is read before anything else, as later line counts build on its
 * five lines.
 */
#include "engines/sensors/ElikoEngine.h"
#include "engines/sensors/testing/FakeRtlsServer.h"

#include "model/show/Show.h"
#include "model/show/Uwb.h"
#include "model/show/UwbAnchorList.h"
#include "model/show/UwbTagList.h"

#include "common/testing/WaitFor.h"

#include <QTimer>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tesmir {
namespace {

using common::testing::waitFor;

// The 66 is the interval in ms for 15 updates a second: 1000 / 15 = 66.7, cut to 66. The order
// matters, since the answers are matched to the requests by position.
const QStringList CONNECT_SEQUENCE = {"$PEKIO,GET_INFO", "$PEKIO,SET_TAG_SAMPLE_INTERVALS,ALL,66,66",
    "$PEKIO,SET_REPORT_LIST,COORD_E", "$PEKIO,DC_COMMAND,ALL,LEND,ON", "$PEKIO,NOTIFICATIONS,ON"};
const QStringList FIRST_POLLS = {"$PEKIO,GET_TAGS", "$PEKIO,GET_BATTERIES", "$PEKIO,GET_ANCHORS", "$PEKIO,GET_INFO"};

// `timeNow` is the server's clock in seconds. The age of a tag is measured against it, not against
// the clock of the machine that runs the test.
QString info(const char* timeNow)
{
    return QString("INFO,VERS,2.4.1,3,TIME_STARTED,Mon Jan 02 15:04:05 2023,RUNNING_TIME,600,RRS,10,COORDS,20,"
                   "COMMANDS,30,TIME_NOW,%1")
        .arg(timeNow);
}

// An engine running on a show whose UWB input points at the fake server.
struct ElikoFixture : ::testing::Test {
    // Address and port are set before the start, so the first connection already goes to the fake
    // server, and the errors are collected from the start on.
    ElikoFixture()
    {
        show.setServerMainElikoAddress("127.0.0.1");
        show.setEnableEliko(true);
        engine.setPort(server.port());
        QObject::connect(&engine, &ElikoEngine::consoleError, [this](const QString& text) { errors << text; });
        engine.setShow(&show);
        engine.start();
    }
    // Stopped while all members still exist: `errors`, which the console handler writes to, is
    // declared after the engine and so destroyed before it.
    ~ElikoFixture() override { engine.stop(); }

    bool connectAndReadSequence()
    {
        // Connected alone is not enough: the lines may still be on their way to the server.
        return waitFor([&] { return engine.isConnected(); }) && server.waitForLines(CONNECT_SEQUENCE.size());
    }

    // Answers the connect sequence, then handles the answers in one tick (which sends the polls).
    void answerSequence(const char* timeNow = "1672671845.5")
    {
        // An assertion that fails in this helper leaves the helper only; the test that called it
        // goes on.
        ASSERT_TRUE(connectAndReadSequence());
        server.send({info(timeNow), "OK", "OK", "OK"});
        tickWhenReceived(4);
        // 5 + 4 = 9 lines. Waiting for the polls here keeps them from arriving in the middle of
        // what a test counts later.
        ASSERT_TRUE(server.waitForLines(CONNECT_SEQUENCE.size() + FIRST_POLLS.size()));
    }

    void tickWhenReceived(std::size_t sentences, qulonglong dt = 33)
    {
        // Waits for the whole batch, so that a single tick handles it and a test can count the
        // signals of that tick.
        ASSERT_TRUE(waitFor([&] { return engine.pendingSentenceCount() >= sentences; }));
        engine.onUpdate(dt);
    }

    // The comparison heeds case, so "twice" and "Twice" are two tags. Null when no tag has the
    // serial.
    UwbTag* tag(const QString& serial) const
    {
        for (const auto& row : show.uwbObject()->tags()->rows()) {
            if (row.item->serial() == serial)
                return row.item;
        }
        return nullptr;
    }

    FakeRtlsServer server;
    Show show;
    ElikoEngine engine;
    QStringList errors;
};

TEST_F(ElikoFixture, ConnectSequenceThenTheFourPollsOfTheFirstTick)
{
    ASSERT_TRUE(connectAndReadSequence());
    EXPECT_EQ(server.lines(), CONNECT_SEQUENCE);
    // No poll has gone out yet, so all four are due at the first tick, however short it is.
    engine.onUpdate(33);
    ASSERT_TRUE(server.waitForLines(9));
    EXPECT_EQ(server.lines().mid(5), FIRST_POLLS);
}

TEST_F(ElikoFixture, PollsFollowTheTickTimeStrictlyAndKeepItAcrossReconnections)
{
    ASSERT_TRUE(connectAndReadSequence());
    // Sends the four polls, and the time of each runs from here.
    engine.onUpdate(33);
    ASSERT_TRUE(server.waitForLines(9));
    engine.onUpdate(2000); // info at 2000: not yet
    // 2000 + 1 = 2001 ms is past the 2000 ms of the info poll; exactly 2000 was not.
    engine.onUpdate(1);
    ASSERT_TRUE(server.waitForLines(10));
    EXPECT_EQ(server.lines().last(), "$PEKIO,GET_INFO");
    engine.onUpdate(2999); // tags at 5000, info at 2999
    ASSERT_TRUE(server.waitForLines(11));
    EXPECT_EQ(server.lines().size(), 11);

    // The server drops the link; the engine is back a second later, tags still at 5000 ms.
    const int before = server.connections();
    server.peer.abortClient();
    // Both are needed: the engine may still count as connected just after the drop, and only a
    // higher count at the server shows a new link.
    ASSERT_TRUE(waitFor([&] { return server.connections() > before && engine.isConnected(); }));
    // The server keeps the lines per connection, so the count starts again at 0 and the five are
    // the new connect sequence.
    ASSERT_TRUE(server.waitForLines(5));
    // 5000 + 1 ms is past the period of the tag poll. Had the reconnection set the poll times
    // back, either no poll or all four would come here.
    engine.onUpdate(1);
    ASSERT_TRUE(server.waitForLines(6));
    EXPECT_EQ(server.lines().mid(5), QStringList{"$PEKIO,GET_TAGS"});
}

TEST_F(ElikoFixture, UpdateRateGivesTheSampleInterval)
{
    ASSERT_TRUE(connectAndReadSequence());
    int lines = CONNECT_SEQUENCE.size();
    // 1000 / rate, cut to whole ms: 30 gives 33. A rate of 0.5 would give 2000 but yields 1000,
    // the same as a rate of 1. Those two stand apart, so each new line differs from the one before
    // it.
    const std::pair<double, const char*> cases[] = {{0.5, "1000"}, {15.0, "66"}, {1.0, "1000"}, {30.0, "33"}};
    for (const auto& [rate, interval] : cases) {
        show.setElikoUpdateRate(rate);
        ASSERT_TRUE(server.waitForLines(++lines)) << rate;
        EXPECT_EQ(server.lines().last(), QString("$PEKIO,SET_TAG_SAMPLE_INTERVALS,ALL,%1,%1").arg(interval)) << rate;
    }
}

TEST_F(ElikoFixture, CoordEReportMakesAConnectedTagWithTheOffset)
{
    show.setElikoXYZOffset({1, 2, 0});
    answerSequence();
    // Made after the connect sequence was answered, so it counts only the ticks below.
    QSignalSpy updated(show.uwbObject(), &Uwb::updated);
    server.send({"COORD_E,7,T1,0.5,0.5,1.2,ok,1700000000,x,0.1,0.2,0.3"});
    tickWhenReceived(1);
    UwbTag* t1 = tag("T1");
    ASSERT_NE(t1, nullptr);
    EXPECT_TRUE(t1->connected());
    EXPECT_TRUE(t1->measureReceivedOnce());
    // The reported 0.5, 0.5, 1.2 plus the offset 1, 2, 0. The deviations are a spread, not a
    // place, and take no offset.
    EXPECT_EQ(t1->position(), QVector3D(1.5f, 2.5f, 1.2f));
    EXPECT_EQ(t1->standardDeviation(), QVector3D(0.1f, 0.2f, 0.3f));
    EXPECT_EQ(t1->information(), "ok");
    EXPECT_EQ(t1->sequenceNumber(), 7);
    EXPECT_EQ(updated.count(), 1);
    engine.onUpdate(33);
    EXPECT_EQ(updated.count(), 1) << "a tick without sentences";
}

// A number that is not finite is refused like any field that does not read: the tag keeps its
// last measure and battery level.
TEST_F(ElikoFixture, NonFiniteNumbersAreRefusedAndChangeNoTag)
{
    answerSequence();
    // Gives the tag a known measure and a level of 0.5 that each refused sentence below has to
    // leave alone.
    server.send({"COORD_E,7,0102,0.5,0.5,1.2,ok,1700000000,x,0.1,0.2,0.3", "TAG_BATTERY,0102,t,7,50%,0"});
    tickWhenReceived(2);
    const UwbTag* before = tag("0102");
    ASSERT_NE(before, nullptr);
    // 1e39 is a well-formed number but lies above the largest float, about 3.4e38, hence the other
    // reason. In both reports the fields after the bad one are fine, so a position set field by
    // field would show below.
    const std::pair<const char*, const char*> cases[] = {
        {"COORD_E,8,0102,nan,-2.5,0.75,ok,1700000000,x,0.1,0.2,0.3", "parsing failure Invalid argument"},
        {"COORD_E,8,0102,1e39,-2.5,0.75,ok,1700000000,x,0.1,0.2,0.3", "parsing failure Numerical result out of range"},
        {"TAG_BATTERY,0102,t,7,nan%,0", "parsing failure Invalid argument"},
    };
    for (const auto& [sentence, refusal] : cases) {
        SCOPED_TRACE(sentence);
        server.send({sentence});
        tickWhenReceived(1);
        ASSERT_FALSE(errors.isEmpty());
        EXPECT_TRUE(errors.last().startsWith("Fail parsing NMEA message \"$PEKIO,")) << errors.last().toStdString();
        EXPECT_TRUE(errors.last().endsWith(refusal)) << errors.last().toStdString();
        const UwbTag* after = tag("0102");
        // The same object, not a new tag under the same serial.
        ASSERT_EQ(after, before);
        EXPECT_EQ(after->position(), QVector3D(0.5f, 0.5f, 1.2f));
        EXPECT_EQ(after->standardDeviation(), QVector3D(0.1f, 0.2f, 0.3f));
        EXPECT_EQ(after->sequenceNumber(), 7);
        EXPECT_FLOAT_EQ(float(after->battery()), 0.5f);
        // The refused sentence dropped the link; it comes back a second later.
        ASSERT_TRUE(connectAndReadSequence());
        server.send({info("1672671845.5"), "OK", "OK", "OK"});
        tickWhenReceived(4);
    }
}

TEST_F(ElikoFixture, AnswersToThePollsKeepTagsAndAnchors)
{
    answerSequence("1672671845.5");
    // The three EOF lines end the answers to the tag, battery and anchor polls, in the order in
    // which those were sent. The two reports before them make FRESH and STALE connected tags, so
    // that the tag answer has a connection to keep or to end.
    server.send({"COORD_E,1,FRESH,0,0,0,ok,0,x,0,0,0", "COORD_E,1,STALE,0,0,0,ok,0,x,0,0,0",
        // tags: 5.0 s behind stays, 5.1 s behind is stale, the same serial twice, the second wins
        "TAG,FRESH,Fresh,3D,0,0,1672671840.5,1,1,1", "TAG,STALE,Stale,3D,0,0,1672671840.4,2,2,2",
        "TAG,twice,A,3D,0,0,1672671845,0,0,0", "TAG,twice,B,3D,0,0,1672671845,0,0,0", "EOF",
        "TAG_BATTERY,FRESH,t,7,120%,0", "TAG_BATTERY,STALE,t,7,-5%,0", "TAG_BATTERY,Twice,t,7,55%,0", "EOF",
        "ANCHOR_COORD,1A,a,A1,1,2,3,0,0,3", "ANCHOR_COORD,1B,a,A2,4,5,6,0,0,2", "EOF"});
    // 2 reports, 4 tags, 3 batteries, 2 anchors and 3 EOF lines: 14 sentences in one tick.
    tickWhenReceived(14);

    struct Expected {
        const char* serial;
        const char* name;
        bool connected;
        double battery;
    };
    // 120% is held at 1 and -5% at 0. "twice" is only half a second old but never reported a
    // position, so it is not connected. "Twice" is known from its battery line alone, which makes
    // a tag without a name.
    const Expected expected[] = {
        {"FRESH", "Fresh", true, 1.0}, {"STALE", "Stale", false, 0.0}, {"twice", "B", false, 0.0}, {"Twice", "", false, 0.55}};
    EXPECT_EQ(show.uwbObject()->tags()->count(), 4);
    for (const Expected& e : expected) {
        const UwbTag* t = tag(e.serial);
        ASSERT_NE(t, nullptr) << e.serial;
        EXPECT_EQ(t->name(), e.name) << e.serial;
        EXPECT_EQ(t->connected(), e.connected) << e.serial;
        EXPECT_NEAR(t->battery(), e.battery, 1e-6) << e.serial;
    }
    // The two anchors differ in their last field: with 3 it counts as connected, with 2 it does
    // not. Both keep their place in the list.
    const auto& anchors = show.uwbObject()->anchors()->rows();
    ASSERT_EQ(anchors.size(), 2u);
    EXPECT_EQ(anchors[0].item->name(), "A1");
    EXPECT_TRUE(anchors[0].item->connected());
    EXPECT_EQ(anchors[1].item->name(), "A2");
    EXPECT_FALSE(anchors[1].item->connected());
    EXPECT_EQ(anchors[1].item->position(), QVector3D(4, 5, 6));
}

TEST_F(ElikoFixture, ForeignTalkerDropsTheLinkAndReconnectsASecondLater)
{
    answerSequence();
    const int before = server.connections();
    // Written to the peer directly, since send() would put the expected talker in front.
    server.peer.write("$GPGGA,1\t*00\r\n");
    ASSERT_TRUE(waitFor([&] { return engine.pendingSentenceCount() == 1; }));
    engine.onUpdate(33);
    // The bytes that came, with the checksum the server sent, not one made up here.
    EXPECT_EQ(errors.last(), "Fail parsing NMEA message \"$GPGGA,1\\x09*00\" : Expect \"PEKIO\" commands, got GPGGA");
    EXPECT_FALSE(engine.isConnected());
    const auto* restart = engine.findChild<QTimer*>(QStringLiteral("restartElikoTimer"));
    ASSERT_NE(restart, nullptr);
    EXPECT_TRUE(restart->isActive());
    EXPECT_EQ(restart->interval(), 1000);
    // The tick has just dropped the link; a connection already made here would mean that the delay
    // was passed over.
    EXPECT_EQ(server.connections(), before) << "no reconnection before the delay";
    ASSERT_TRUE(waitFor([&] { return server.connections() > before; }));
}

TEST_F(ElikoFixture, ErrorAnswerToAConfigurationRequestRepeatsTheConnectSequence)
{
    ASSERT_TRUE(connectAndReadSequence());
    const int before = server.connections();
    // The third answer belongs to the third request, SET_REPORT_LIST, which is why the error below
    // names COORD_E.
    server.send({info("1672671845.5"), "OK", "NOT_GOOD,busy"});
    tickWhenReceived(3);
    EXPECT_EQ(errors.last(), "Fail to enable report for COORD_E : NOT_GOOD: busy");
    ASSERT_TRUE(waitFor([&] { return server.connections() > before; }));
    // These lines are those of the new connection, so the sequence was sent again in full and not
    // from the failed request on.
    ASSERT_TRUE(server.waitForLines(CONNECT_SEQUENCE.size()));
    EXPECT_EQ(server.lines(), CONNECT_SEQUENCE);
}

// Why no server answers stands on the show's UWB while it lasts: the front end shows it.
TEST_F(ElikoFixture, AServerThatIsDownIsReportedUntilItAnswers)
{
    ASSERT_TRUE(connectAndReadSequence());
    const Uwb* uwb = show.uwbObject();
    EXPECT_EQ(uwb->serverError(), "");
    const QString server127 = QString("127.0.0.1:%1: ").arg(server.port());

    // With no one listening on the port the system refuses the connection, and that reason has to
    // reach the show, behind the address and port.
    server.peer.stop();
    ASSERT_TRUE(waitFor([&] { return uwb->serverError().contains("refused"); })) << uwb->serverError().toStdString();
    EXPECT_TRUE(uwb->serverError().startsWith(server127)) << uwb->serverError().toStdString();
    ASSERT_TRUE(server.peer.restart());
    ASSERT_TRUE(waitFor([&] { return engine.isConnected(); }));
    EXPECT_EQ(uwb->serverError(), "");

    server.peer.stop();
    ASSERT_TRUE(waitFor([&] { return !uwb->serverError().isEmpty(); }));
    // The server is still down here: it is turning the input off that clears the message.
    show.setEnableEliko(false);
    EXPECT_EQ(uwb->serverError(), "") << "no server is asked for";
}

// The operator's console hears of a server that is down once, with the reason, and once when it is
// back, with the count of the attempts between; each attempt alone says nothing.
TEST_F(ElikoFixture, AServerThatIsDownIsToldOnceAndWhenItIsBack)
{
    QStringList logs;
    QObject::connect(&engine, &ElikoEngine::consoleLog, [&](const QString& text) { logs << text; });
    ASSERT_TRUE(connectAndReadSequence());
    const auto* restart = engine.findChild<QTimer*>(QStringLiteral("restartElikoTimer"));
    ASSERT_NE(restart, nullptr);
    // Each timeout of the restart timer is one attempt to connect, which gives the number the
    // message has to name.
    QSignalSpy attempts(restart, &QTimer::timeout);
    // The first connection has left its own messages, which are not part of what is counted.
    errors.clear();
    logs.clear();

    server.peer.stop();
    // Several attempts, so that an error told at each of them would show as more than one entry.
    ASSERT_TRUE(waitFor([&] { return attempts.size() >= 3; }));
    ASSERT_TRUE(server.peer.restart());
    ASSERT_TRUE(waitFor([&] { return engine.isConnected(); }));
    ASSERT_EQ(errors.size(), 1) << errors.join('\n').toStdString();
    EXPECT_TRUE(errors.first().startsWith("Eliko Socket Error : ")) << errors.first().toStdString();
    // The last attempt is the one that connects.
    const QStringList expected = {QString("Eliko server is back after %1 failed attempts").arg(attempts.size() - 1),
        "Success connect to eliko server"};
    // Only the first two lines are compared, as more may follow once the link is up.
    EXPECT_EQ(logs.mid(0, 2), expected) << logs.join('\n').toStdString();
    EXPECT_EQ(logs.filter("Try to connect").size(), 0);
}

TEST_F(ElikoFixture, RemovalAsksTheServerAndClearsTheList)
{
    answerSequence();
    server.send({"COORD_E,1,T1,0,0,0,ok,0,x,0,0,0", "ANCHOR_COORD,1A,a,A1,1,2,3,0,0,3"});
    tickWhenReceived(2);
    ASSERT_EQ(show.uwbObject()->tags()->count(), 1);
    const int lines = server.lines().size();
    emit show.removeElikoTags();
    emit show.removeElikoAnchors();
    // No tick and no answer lies between: the lists are emptied at once, without waiting for the
    // server.
    EXPECT_EQ(show.uwbObject()->tags()->count(), 0);
    EXPECT_EQ(show.uwbObject()->anchors()->count(), 0);
    ASSERT_TRUE(server.waitForLines(lines + 2));
    // Both requests went out on the open link, in the order of the signals.
    EXPECT_EQ(server.lines().mid(lines), QStringList({"$PEKIO,REMOVE_ALL_TAGS", "$PEKIO,REMOVE_ALL_ANCHORS"}));
}

TEST(ElikoEngine, DisabledEngineOpensNoSocket)
{
    FakeRtlsServer server;
    Show show;
    // Address and port are valid, so only the input, which is off unless a test turns it on, keeps
    // the engine from connecting.
    show.setServerMainElikoAddress("127.0.0.1");
    ElikoEngine engine;
    engine.setPort(server.port());
    engine.setShow(&show);
    engine.start();
    EXPECT_FALSE(engine.enableEliko());
    // Looked up by object name: null means that no socket was made at all, not just that none is
    // connected.
    EXPECT_EQ(engine.findChild<QTcpSocket*>("elikoClient"), nullptr);
    EXPECT_FALSE(engine.isConnected());
}

} // namespace
} // namespace tesmir
