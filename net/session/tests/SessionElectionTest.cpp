/*
 * Runs two real sessions against each other over multicast and checks who becomes master, who
 * follows, and when a conflict is reported. The fixture gives both the same application name,
 * session name, address and port, so each test changes only what its case needs before joining.
 * Elections run in real time, so results are polled with waitFor() rather than read straight after
 * a call.
 */
#include "net/session/Session.h"
#include "net/session/State.h"
#include "common/testing/FreePort.h"
#include "common/testing/NetworkNamespace.h"

#include "common/testing/WaitFor.h"


#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace netsession {
namespace {

using common::testing::waitFor;

// Two sessions of one application on a private loopback network, with short joining times.
class SessionElection : public ::testing::Test {
protected:
    // Skipping here also skips the test body, so a() and b() are not dereferenced while the
    // pointers are still null.
    void SetUp() override
    {
        std::string why;
        if (!common::testing::NetworkNamespace::enterPrivate(why))
            GTEST_SKIP() << "no private network namespace for multicast: " << why;
        // The port is picked after the move into the namespace, because a port free outside says
        // nothing about the ports inside. Both sessions must share it to hear each other.
        const ushort port = common::testing::freeUdpPort();
        for (auto& session : sessions) {
            session = std::make_unique<Session>();
            session->setAppName(QStringLiteral("tesmir"));
            session->setSessionName(QStringLiteral("stage"));
            session->setNotifyAddress(QStringLiteral("239.1.2.3"));
            session->setNotifyPort(port);
            session->setMinimumJoiningListenTimeout(300);
            session->setJoiningTimeout(600);
        }
    }

    Session& a() { return *sessions[0]; }
    Session& b() { return *sessions[1]; }
    void joinBoth()
    {
        a().join();
        b().join();
    }
    // a (priority 1) and b (priority 2) each elected master of a session of its own.
    bool mastersOfTwoSessions()
    {
        // Different session names keep the two elections apart, so b wins its own although its
        // number is larger. Tests then rename b to bring two sitting masters together.
        a().setPriority(1);
        b().setPriority(2);
        b().setSessionName(QStringLiteral("backstage"));
        joinBoth();
        return waitFor([&] { return a().state() == Master && b().state() == Master; });
    }
    // Checks both ends: the states must match, and the slave must also point to the uid of this
    // very master.
    static bool settled(Session& master, Session& slave)
    {
        return master.state() == Master && slave.state() == Slave && slave.master()
               && slave.master()->uid() == master.uid();
    }

    std::array<std::unique_ptr<Session>, 2> sessions;
};

TEST_F(SessionElection, StartedSessionsStayIdleAndListEachOther)
{
    a().start();
    b().start();
    EXPECT_TRUE(waitFor([&] { return a().applications()->count() == 2 && b().applications()->count() == 2; }));
    EXPECT_EQ(a().state(), Idle);
    EXPECT_EQ(b().state(), Idle);
    EXPECT_EQ(a().master(), nullptr);
}

TEST_F(SessionElection, SettingsFollowTheSocketAndStopForgetsEverything)
{
    a().start();
    b().start();
    ASSERT_TRUE(waitFor([&] { return a().applications()->count() == 2; }));
    // The pointer is taken before the changes, so the checks below prove that the setters act on
    // the running socket.
    netudp::Socket* socket = a().socket();
    a().setNotifyPort(static_cast<ushort>(a().notifyPort() + 1));
    EXPECT_EQ(socket->rxPort(), a().notifyPort());
    a().setNotifyAddress(QStringLiteral("239.1.2.4"));
    EXPECT_EQ(socket->multicastGroups(), QStringList{QStringLiteral("239.1.2.4")});
    a().setallowLoopback(false);
    EXPECT_FALSE(socket->multicastLoopback());

    a().stop();
    EXPECT_EQ(a().socket(), nullptr);
    EXPECT_EQ(a().applications()->count(), 0);
    EXPECT_EQ(a().state(), Idle);
}

TEST_F(SessionElection, SmallerPriorityNumberBecomesMaster)
{
    a().setPriority(2);
    b().setPriority(1);
    joinBoth();
    ASSERT_TRUE(waitFor([&] { return settled(b(), a()); }));
    ASSERT_NE(b().master(), nullptr);
    EXPECT_EQ(b().master()->uid(), b().uid()); // the master points to its own entry
    EXPECT_FALSE(b().conflictDetected());
}

TEST_F(SessionElection, EqualPrioritiesElectTheSmallerUid)
{
    // Priorities are left equal, so the uid decides: b, starting with 0, wins over a, starting
    // with f.
    a().setUid(QStringLiteral("{ffffffff-0000-0000-0000-000000000000}"));
    b().setUid(QStringLiteral("{00000000-0000-0000-0000-000000000000}"));
    joinBoth();
    EXPECT_TRUE(waitFor([&] { return settled(b(), a()); }));
}

TEST_F(SessionElection, NeverMasterPriorityStaysJoiningAndKeepsAnnouncing)
{
    a().setPriority(255);
    b().setPriority(255);
    joinBoth();
    int heardByA = 0;
    QObject::connect(a().socket(), &netudp::Socket::sharedDatagramReceived, [&heardByA] { ++heardByA; });
    // Both keep announcing and neither takes the lead (the rate itself is SessionTest's).
    ASSERT_TRUE(waitFor([&] { return heardByA > 15; }));
    EXPECT_EQ(a().state(), Joining);
    EXPECT_EQ(b().state(), Joining);

    // Lowering one number is enough to end the stalemate without a new join(): b takes the lead
    // and a, still at 255, follows.
    b().setPriority(3);
    EXPECT_TRUE(waitFor([&] { return settled(b(), a()); }));
}

TEST_F(SessionElection, TwoMastersOfOneSessionBothReportTheConflict)
{
    ASSERT_TRUE(mastersOfTwoSessions());
    EXPECT_FALSE(a().conflictDetected());

    // Neither master has priority 0 here (they are 1 and 2), so both keep their state after the
    // rename and only flag the conflict.
    b().setSessionName(QStringLiteral("stage"));
    EXPECT_TRUE(waitFor([&] { return a().conflictDetected() && b().conflictDetected(); }));
    EXPECT_EQ(a().state(), Master);
    EXPECT_EQ(b().state(), Master);
}

TEST_F(SessionElection, MasterStepsDownForAnUltraPriorityMaster)
{
    ASSERT_TRUE(mastersOfTwoSessions());
    // Priority 0 is set before the rename, so b already has it when it enters the session that a
    // leads.
    b().setPriority(0);
    b().setSessionName(QStringLiteral("stage"));
    EXPECT_TRUE(waitFor([&] { return settled(b(), a()); }));
}

} // namespace
} // namespace netsession
