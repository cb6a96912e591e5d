/*
 * Checks the rules of a single session without waiting for real time: which datagrams enter the
 * list, when records expire, how often it announces and who outranks whom. Tests pass built or
 * damaged datagrams to receiveDatagram(), move the fake clocks and then call the update step under
 * test, since nothing happens by itself when a fake clock moves. Rules with many cases are
 * parameterised suites derived from the same fixture. Only the announcement rate test starts a
 * socket, and it stops the timers so that its own calls set the pace.
 */
#include "net/session/Logger.h"
#include "net/session/Session.h"
#include "net/session/State.h"
#include "net/session/tests/Datagrams.h"
#include "net/session/tests/FakeClocks.h"
#include "common/testing/FreePort.h"

#include "common/testing/LogCapture.h"
#include "common/testing/WaitFor.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace netsession {
namespace {

using testing::Bytes;
using testing::Fields;

const QString OTHER = QStringLiteral("{00000000-0000-0000-0000-000000000001}");

using LogCapture = common::testing::LogCapture<Logger>;

// A session without socket, driven by hand: datagrams in, clock forward, one update step.
class SessionTest : public ::testing::Test {
protected:
    SessionTest()
    {
        session.setAppName(QStringLiteral("tesmir"));
        session.setSessionName(QStringLiteral("stage"));
        // Should anything start the socket, it stays on loopback.
        session.setNotifyAddress(QStringLiteral("127.0.0.1"));
    }

    void hear(const Fields& fields = {}) { hearBytes(testing::announcement(fields)); }
    void hearBytes(const Bytes& datagram) { session.receiveDatagram(datagram.data(), datagram.size()); }
    Application* record(const QString& uid = OTHER) const { return session.applications()->getApplicationFromUid(uid); }
    int listed() const { return session.applications()->count(); }
    int liveRecords() const
    {
        // Records released with deleteLater() stay children of the list until their deferred
        // delete event is handled. Flushing those events first means only records that are really
        // kept get counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return session.applications()->findChildren<Application*>(QString(), Qt::FindDirectChildrenOnly).size();
    }
    // The default timestamp is the same for each uid, so a second announcement from one station
    // needs a larger one to count as new.
    static Fields from(const QString& uid, std::uint64_t timestamp = 1000)
    {
        Fields fields;
        fields.uid = uid;
        fields.timestamp = timestamp;
        return fields;
    }

    // Must stay declared before the session: members are built in order and destroyed in reverse,
    // so the fake clocks are in place for the whole life of the session.
    testing::FakeClocks clocks;
    Session session;
};

// The limit is exclusive. Silence is 1001 + 3999 = 5000 ms at the first check, which keeps the
// station, and 5001 ms at the second, which drops it. Losing the master also clears the master
// pointer and sends the slave back to Joining.
TEST_F(SessionTest, StationIsLostAfterMoreThanLostTimeoutAndItsSlaveRejoins)
{
    session.setState(Joining);
    Fields master;
    master.state = Master;
    hear(master);
    clocks.advance(1001);
    session.updateState();
    ASSERT_EQ(session.state(), Slave);
    ASSERT_EQ(session.master(), record());

    clocks.advance(3999); // 5000 ms of silence: still there
    session.updateTimedOutApps();
    EXPECT_EQ(listed(), 1);
    clocks.advance(1);
    session.updateTimedOutApps();
    EXPECT_EQ(listed(), 0);
    EXPECT_EQ(session.master(), nullptr);
    EXPECT_EQ(session.state(), Joining);
}

TEST_F(SessionTest, UltraPriorityComesBackAfterMoreThanItsTimeout)
{
    session.setPriority(5);
    EXPECT_TRUE(session.setPriority(0));
    // A repeated 0 is refused, so the value to return to is not overwritten. At exactly 10000 ms
    // the priority is still 0; at 10001 ms it is 5 again.
    EXPECT_FALSE(session.setPriority(0)); // the earlier value stays 5, not 0
    clocks.advance(10000);
    session.updatePriority();
    EXPECT_EQ(session.priority(), 0);
    clocks.advance(1);
    session.updatePriority();
    EXPECT_EQ(session.priority(), 5);
}

// A wall clock step must neither empty the list nor keep a silent station.
TEST_F(SessionTest, WallClockStepsLeaveLocalTimeoutsAlone)
{
    hear();
    clocks.stepWall(-3'600'000);
    clocks.advance(1000);
    session.updateTimedOutApps();
    EXPECT_EQ(listed(), 1);
    clocks.stepWall(7'200'000);
    session.updateTimedOutApps();
    EXPECT_EQ(listed(), 1);
    // Local silence adds up to 1000 + 4001 = 5001 ms, just past the limit, whatever the wall clock
    // did in between.
    clocks.advance(4001);
    session.updateTimedOutApps();
    EXPECT_EQ(listed(), 0);
}

// Two announcements of one station: delay is the local time in ms between them, and
// timestampChange is added to the first sender timestamp of 1000.
struct Replay {
    const char* name;
    std::uint64_t delay;
    std::int64_t timestampChange;
    bool accepted;
};

// GoogleTest finds this overload by argument type and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const Replay& r, std::ostream* os) { *os << r.name; }

class SessionReplay : public SessionTest, public ::testing::WithParamInterface<Replay> {};

TEST_P(SessionReplay, RepeatedOrStaleAnnouncementsAreDroppedForTenSeconds)
{
    // The longest delay, 10000 ms, exceeds the 5000 ms after which a station counts as lost.
    // Raising the limit ensures that an accepted second announcement updates a record that is
    // still listed.
    session.setLostTimeout(60000);
    Fields first = from(OTHER, 1000);
    first.sessionName = QStringLiteral("first");
    hear(first);
    clocks.advance(GetParam().delay);
    Fields second = from(OTHER, static_cast<std::uint64_t>(1000 + GetParam().timestampChange));
    second.sessionName = QStringLiteral("second");
    hear(second);
    ASSERT_EQ(listed(), 1);
    EXPECT_EQ(record()->sessionName(), GetParam().accepted ? QStringLiteral("second") : QStringLiteral("first"));
}

// The window closes at 10000 ms inclusive: an equal timestamp is dropped after 9999 ms and
// accepted after 10000 ms, when even an older one (1000 - 500 = 500) passes. The names become part
// of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rule, SessionReplay,
    ::testing::Values(Replay{"sameTimestamp", 5000, 0, false}, Replay{"olderTimestamp", 5000, -1, false},
        Replay{"newerTimestamp", 1, 1, true}, Replay{"sameAfter9999ms", 9999, 0, false},
        Replay{"sameAfter10000ms", 10000, 0, true}, Replay{"olderAfter10000ms", 10000, -500, true}),
    [](const ::testing::TestParamInfo<Replay>& test) { return std::string(test.param.name); });

// Each case starts from a valid announcement, and change spoils at most one thing in it, so a
// refusal has a single cause.
struct Acceptance {
    const char* name;
    std::function<void(Fields&)> change;
    bool listed;
};

void PrintTo(const Acceptance& a, std::ostream* os) { *os << a.name; }

class SessionAcceptance : public SessionTest, public ::testing::WithParamInterface<Acceptance> {};

TEST_P(SessionAcceptance, OnlyOwnAppNameAndProtocolEnterTheList)
{
    Fields fields;
    GetParam().change(fields);
    hear(fields);
    EXPECT_EQ(listed(), GetParam().listed ? 1 : 0);
    // Also counts the child objects, so a record that was created and then refused must not linger
    // under the list.
    EXPECT_EQ(liveRecords(), GetParam().listed ? 1 : 0);
}

// A different session name is still listed, while the application name must match exactly:
// "Tesmir" differs from "tesmir" only in case and is refused.
INSTANTIATE_TEST_SUITE_P(Filter, SessionAcceptance,
    ::testing::Values(Acceptance{"valid", [](Fields&) {}, true},
        Acceptance{"otherSessionName", [](Fields& f) { f.sessionName = QStringLiteral("other"); }, true},
        Acceptance{"otherAppName", [](Fields& f) { f.appName = QStringLiteral("Tesmir"); }, false},
        Acceptance{"protocolVersion2", [](Fields& f) { f.version = 2; }, false},
        Acceptance{"protocolVersionAbsent", [](Fields& f) { f.version = 0; }, false},
        Acceptance{"noApplication", [](Fields& f) { f.withApplication = false; }, false},
        Acceptance{"noUid", [](Fields& f) { f.withUid = false; }, false},
        Acceptance{"noAppName", [](Fields& f) { f.withAppName = false; }, false}),
    [](const ::testing::TestParamInfo<Acceptance>& test) { return std::string(test.param.name); });

TEST_F(SessionTest, OnlyDatagramsThatPassTheCrcButFailVerificationAreLogged)
{
    LogCapture log;
    // Empty, too short and bit-flipped input must be dropped without a log line, so noise on the
    // port cannot fill the log.
    hearBytes({});
    hearBytes({1, 2, 3, 4});
    Bytes corrupt = testing::announcement();
    corrupt[10] ^= 0x01;
    hearBytes(corrupt);
    EXPECT_EQ(log.text(), "");

    const auto buffer = testing::notifyBuffer({});
    Bytes renamed(buffer.data(), buffer.data() + buffer.size());
    // The byte is changed before the datagram is sealed, so the checksum matches the altered
    // content and the refusal comes from the flatbuffer verification.
    renamed[4] = 'X';
    hearBytes(testing::seal(renamed.data(), renamed.size()));
    std::ostringstream expected;
    expected << "error [" << static_cast<const void*>(&session) << "] Fail to verify flatbuffer\n";
    EXPECT_EQ(log.text(), expected.str());
    EXPECT_EQ(listed(), 0);
}

TEST_F(SessionTest, UnalignedDatagramIsRead)
{
    const Bytes datagram = testing::announcement();
    Bytes shifted(datagram.size() + 1);
    // Copying to offset 1 puts the datagram at an odd address, which no multi-byte field could be
    // aligned to.
    std::copy(datagram.begin(), datagram.end(), shifted.begin() + 1);
    session.receiveDatagram(shifted.data() + 1, datagram.size());
    EXPECT_EQ(listed(), 1);
}

TEST_F(SessionTest, FloodOfDistinctUidsStopsAtTheCapAndIsLogged)
{
    LogCapture log;
    // Lifts the per-second limit well above the 100,000 stations sent, so only the cap on the list
    // can refuse them.
    session.setMaxNewApplicationsPerSecond(1'000'000);
    for (int i = 0; i < 100'000; ++i)
        hear(from(QStringLiteral("{flood-%1}").arg(i)));
    EXPECT_EQ(static_cast<uint>(listed()), session.maxApplications());
    EXPECT_EQ(static_cast<uint>(liveRecords()), session.maxApplications());

    // The local program's own announcements still find their place.
    hear(from(session.uid()));
    EXPECT_NE(record(session.uid()), nullptr);

    clocks.advance(1000);
    // Refusals are summed up in one line by a later update() rather than logged one by one:
    // 100,000 sent minus 256 listed gives 99,744.
    session.update();
    EXPECT_NE(log.text().find("99744 with the list full (256 applications)"), std::string::npos) << log.text();
}

TEST_F(SessionTest, NewUidsAreRateLimitedPerSecond)
{
    auto hearHundredNew = [this](int batch) {
        for (int i = 0; i < 100; ++i)
            hear(from(QStringLiteral("{batch-%1-%2}").arg(batch).arg(i)));
    };
    // Of 100 new uids 32 enter. At 999 ms the same second still counts and none is added; at 1000
    // ms a new one begins and the total grows to 64.
    hearHundredNew(0);
    EXPECT_EQ(listed(), 32);
    clocks.advance(999);
    hearHundredNew(1);
    EXPECT_EQ(listed(), 32);
    clocks.advance(1);
    hearHundredNew(2);
    EXPECT_EQ(listed(), 64);
    // Known stations are not new: their updates are never limited.
    Fields known = from(QStringLiteral("{batch-0-0}"), 2000);
    // Batch 0 entered in order, so its first uid is among the 32 listed. The timestamp of 2000
    // keeps the update from being dropped as a repeat.
    known.sessionName = QStringLiteral("updated");
    hear(known);
    EXPECT_EQ(record(QStringLiteral("{batch-0-0}"))->sessionName(), QStringLiteral("updated"));
}

// The session's own tick timer is stopped: the test calls update() with the clock it moves.
TEST_F(SessionTest, AnnouncesEveryTickWhileJoiningOrUltraMasterElseOncePastTheInterval)
{
    struct Case {
        const char* name;
        State state;
        uchar priority;
        int expected; // in 15 ticks of 100 ms
    };
    session.setNotifyPort(common::testing::freeUdpPort());
    session.start();
    ASSERT_TRUE(common::testing::waitFor([&] { return session.canSendMessage(); }));
    for (auto* timer : session.findChildren<QTimer*>())
        timer->stop();
    // Counts datagrams at the point where the socket hands them to its worker, so the test does
    // not depend on the network delivering them.
    QSignalSpy sent(session.socket(), &netudp::Socket::sendDatagramToWorker);
    for (const auto& c : {Case{"idle", Idle, 1, 1}, Case{"joiningNeverMaster", Joining, 255, 15}, Case{"master", Master, 1, 1},
             Case{"ultraMaster", Master, 0, 15}}) {
        SCOPED_TRACE(c.name);
        session.setPriority(c.priority);
        session.setState(c.state);
        common::testing::runQueued();
        // Uses up the pending interval first, so each case starts counting right after an
        // announcement. The 15 ticks then span 1500 ms, room for one more interval but not two.
        clocks.advance(1001);
        session.update(); // the first announcement of the interval
        sent.clear();
        for (int tick = 0; tick < 15; ++tick) {
            clocks.advance(100);
            session.update();
        }
        EXPECT_EQ(sent.count(), c.expected);
    }
}

TEST_F(SessionTest, RefusingFilterEmptiesTheListAndKeepsItEmpty)
{
    hear();
    hear(from(QStringLiteral("{second}")));
    ASSERT_EQ(listed(), 2);
    // Installing a filter also applies it to records already listed, not just to later
    // announcements.
    session.installFilter([](const Application*) { return false; });
    EXPECT_EQ(listed(), 0);
    hear(from(QStringLiteral("{third}")));
    EXPECT_EQ(listed(), 0);
    EXPECT_EQ(liveRecords(), 0);
}

// The other station as seen from a session with priority 5 and uid "{m}"; outranks tells whether
// that station should win.
struct Rank {
    const char* name;
    uchar otherPriority;
    const char* otherUid;
    bool outranks;
};

void PrintTo(const Rank& r, std::ostream* os) { *os << r.name; }

class SessionRank : public SessionTest, public ::testing::WithParamInterface<Rank> {};

TEST_P(SessionRank, LowerPriorityThenSmallerUidOutranks)
{
    session.setPriority(5);
    session.setUid(QStringLiteral("{m}"));
    Application other;
    other.setPriority(GetParam().otherPriority);
    other.setUid(QString::fromLatin1(GetParam().otherUid));
    EXPECT_EQ(session.hasMorePriority(&other), GetParam().outranks);
}

// The uid counts only when priorities are equal: "{z}" wins with 4 against 5, and "{a}" loses with
// 6. An identical uid does not outrank, so the comparison is strict.
INSTANTIATE_TEST_SUITE_P(Election, SessionRank,
    ::testing::Values(Rank{"lowerPriority", 4, "{z}", true}, Rank{"higherPriority", 6, "{a}", false},
        Rank{"equalSmallerUid", 5, "{a}", true}, Rank{"equalLargerUid", 5, "{z}", false},
        Rank{"equalSameUid", 5, "{m}", false}, Rank{"neverMaster", 255, "{a}", false},
        Rank{"ultra", 0, "{z}", true}),
    [](const ::testing::TestParamInfo<Rank>& test) { return std::string(test.param.name); });

} // namespace
} // namespace netsession
