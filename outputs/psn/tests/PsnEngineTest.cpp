/*
 * Checks the engine at two levels. The plain tests call its methods directly on a PsnRig, which
 * declares the parameters but starts no server, and look at remapping, visibility, refusals and
 * status messages. The PsnEngineOnline tests enable the engine inside a private network namespace
 * and compare what is sent with what the show holds, through a Receiver or a raw socket. Changes
 * to parameters and targets take effect through queued calls, so tests run the queue or wait
 * before they look.
 */
#include "outputs/psn/PsnEngine.h"

#include "common/testing/FreePort.h"
#include "common/testing/MallocCounter.h"
#include "common/testing/WaitFor.h"
#include "model/show/ActionParam.h"
#include "model/show/Module.h"
#include "model/show/Show.h"
#include "model/show/Target.h"
#include "model/show/TargetList.h"
#include "common/testing/NetworkNamespace.h"
#include "common/testing/UdpQueue.h"
#include "psn/Client.h"
#include "psn/MulticastServer.h"
#include "psn/Server.h"
#include "psn/Tracker.h"
#include "psn/TrackerList.h"
#include "psn/testing/Receiver.h"

#include <QCryptographicHash>
#include <QNetworkDatagram>
#include <QSignalSpy>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <cstdint>

namespace tesmir {
namespace {

using common::testing::runQueued;
using common::testing::queuedUdpBytesAtPort;
using common::testing::waitFor;

// A PosiStageNet module with its parameters declared on a module of its own and a show.
struct PsnRig {
    // The order matters: the engine needs the module's property list before it can declare
    // parameters in it. onEnable is left to the tests, so building a rig sends nothing.
    PsnRig()
    {
        engine.setParams(module.properties());
        engine.onInit();
        engine.callOnInitProperties();
        engine.setShow(&show);
    }

    // Runs the queue after the change, so that the engine's handlers have seen the value when this
    // returns. The name must be one declared by onInitProperties, as the result is used unchecked.
    void set(const char* name, const QVariant& value)
    {
        module.getProperty(QString::fromLatin1(name))->setValue(value);
        runQueued();
    }
    // Trackers are listed under uid + 1, so tests can ask by target uid.
    psn::Tracker* tracker(uint targetUid) const { return engine.trackers()->item(targetUid + 1); }

    // Members are destroyed in reverse order: the engine goes first, while the show and the module
    // it was given still exist.
    Show show;
    Module module;
    PsnEngine engine;
};

TEST(PsnEngine, RemapsEachAxisFromItsText)
{
    struct Case {
        const char* x;
        const char* y;
        const char* z;
        QVector3D expected;
    };
    // Beyond plain choices, the rows pin how loose text is read. In the third, "XY" takes x, the
    // first axis tested, while "" and "-" name no axis and keep y and z as they are, the lone
    // minus changing nothing. In the fourth, a trailing minus counts like a leading one.
    const Case cases[] = {
        {"X", "Y", "Z", {1, 2, 3}},
        {"-X", "y", "Z", {-1, 2, 3}},
        {"XY", "", "-", {1, 2, 3}},
        {"X", "Y", "Z-", {1, 2, -3}},
        {"Y", "X", "Z", {2, 1, 3}},
        {"Z", "Y", "-X", {3, 2, -1}},
        {"Z", "Z", "Z", {3, 3, 3}},
    };
    PsnRig rig;
    for (const Case& c : cases) {
        // All three are set in each round, since the rig is shared and would otherwise keep the
        // previous row's values.
        rig.set("x_remap", c.x);
        rig.set("y_remap", c.y);
        rig.set("z_remap", c.z);
        EXPECT_EQ(rig.engine.getRemappedXyz({1, 2, 3}), c.expected) << c.x << ' ' << c.y << ' ' << c.z;
    }
}

// Remapping runs for every target at every update.
TEST(PsnEngine, RemappingAllocatesNothing)
{
    PsnRig rig;
    rig.set("x_remap", "-Y");
    // A first call outside the count, so that one-time allocations are not charged to the call
    // measured below.
    rig.engine.getRemappedXyz({1, 2, 3});
    const common::testing::MallocCounter counter;
    const QVector3D remapped = rig.engine.getRemappedXyz({1, 2, 3});
    EXPECT_EQ(counter.allocations(), 0u);
    // Only x was remapped, to minus y; y still has its default and stays 2.
    EXPECT_EQ(remapped, QVector3D(-2, 2, 3));
}

TEST(PsnEngine, SendsOnlyTargetsWorthSending)
{
    struct Case {
        bool trackerReceived;
        bool tagReceived;
        bool manual;
        double validity;
        bool onlyValid;
        bool sent;
        float sentValidity;
    };
    // Rows one to three: data from a tracker goes out at validity 0 unless the switch is on, and
    // then needs a validity above 0. Rows four and five: a tag or manual mode passes the switch,
    // and manual raises 0.5 to 1. Last row: validity 0.9 alone is not enough when nothing was ever
    // received.
    const Case cases[] = {
        {true, false, false, 0.0, false, true, 0.f},
        {true, false, false, 0.0, true, false, 0.f},
        {true, false, false, 0.5, true, true, 0.5f},
        {false, true, false, 0.0, true, true, 0.f},
        {false, false, true, 0.5, true, true, 1.f},
        {false, false, false, 0.9, false, false, 0.f},
    };
    for (const Case& c : cases) {
        // A fresh rig, target and tracker for each row keep the state of one row out of the next.
        PsnRig rig;
        rig.set("output_send_only_valid", c.onlyValid);
        Target target;
        // Longer than the 32 characters the tracker keeps, to show below that the name is cut.
        target.setName(QString(40, QLatin1Char('n')));
        target.setTrackerReceivedOnce(c.trackerReceived);
        target.setTagReceivedOnce(c.tagReceived);
        target.setManual(c.manual);
        target.setValidity(c.validity);
        target.setPredictedPosition({1, 2, 3});
        psn::Tracker tracker;
        rig.engine.updateTrackerFromTarget(&target, &tracker);
        EXPECT_EQ(tracker.isEnabled(), c.sent) << c.trackerReceived << c.tagReceived << c.manual << c.validity << c.onlyValid;
        EXPECT_EQ(tracker.usePos(), c.sent);
        // A hidden tracker gets no name, position or validity from the update, so there is nothing
        // more to compare.
        if (!c.sent)
            continue;
        EXPECT_EQ(tracker.validity(), c.sentValidity);
        EXPECT_EQ(tracker.name().size(), 32);
        EXPECT_EQ(QVector3D(tracker.posX(), tracker.posY(), tracker.posZ()), QVector3D(1, 2, 3));
    }

    PsnRig rig;
    Target flat;
    flat.setManual(true);
    flat.setMode2D(true);
    flat.setManualZ(7);
    flat.setPredictedPosition({1, 2, 3});
    rig.set("x_remap", "Z");
    psn::Tracker tracker;
    rig.engine.updateTrackerFromTarget(&flat, &tracker);
    EXPECT_EQ(tracker.posX(), 7.f) << "the manual z is taken before remapping";
}

// Enabling starts a multicast sender: these tests run in a network namespace of their own with
// only loopback, so nothing leaves the machine.
class PsnEngineOnline : public ::testing::Test {
protected:
    // The rig already exists when this runs, but sending starts only with onEnable, which the
    // tests call after the namespace is entered. The port is chosen after entering, so it is free
    // in the namespace where it will be used.
    void SetUp() override
    {
        std::string why;
        // GTEST_SKIP returns from SetUp and the test body is not run, so a machine that cannot
        // make a namespace skips these tests and does not fail them.
        if (!common::testing::NetworkNamespace::enterPrivate(why))
            GTEST_SKIP() << "no private network namespace for multicast: " << why;
        port = common::testing::freeUdpPort();
        rig.set("output_port", int(port));
    }

    ushort port = 0;
    PsnRig rig;
};

TEST_F(PsnEngineOnline, TargetsBecomeTrackersAndEnablingAgainDoublesNothing)
{
    rig.show.targetList()->insert(1, [](Target* t) { t->setManual(true); });
    rig.show.targetList()->insert(4);
    // Enables three times and disables twice, leaving the engine enabled. The later rounds find
    // the trackers of the first one, so a leftover connection would show as extra signals below.
    for (int round = 0; round < 3; ++round) {
        rig.engine.onEnable();
        if (round < 2)
            rig.engine.onDisable();
    }
    ASSERT_NE(rig.tracker(1), nullptr);
    ASSERT_NE(rig.tracker(4), nullptr);
    EXPECT_EQ(rig.tracker(1)->trackerId(), 1u);
    EXPECT_EQ(rig.tracker(4)->trackerId(), 4u);

    // The spy starts after enabling, so it does not count the state copied at that moment.
    QSignalSpy validity(rig.tracker(1), &psn::AbstractTracker::validityChanged);
    rig.show.targetList()->item(1)->setValidity(0.5);
    rig.show.targetList()->item(1)->setPredictedPosition({1, 0, 0});
    runQueued();
    // Two setters before the queue runs make one update, and a manual target writes its validity
    // twice in it. A second connection to the same target would make this 4.
    EXPECT_EQ(validity.count(), 2) << "0.5 then 1.0, once per update";
    EXPECT_EQ(rig.tracker(1)->posX(), 1.f);

    // While enabled, the engine follows the list: removing a target removes its tracker, and
    // inserting one adds it.
    rig.show.targetList()->eraseImpl(4);
    EXPECT_EQ(rig.tracker(4), nullptr);
    rig.show.targetList()->insert(6);
    EXPECT_NE(rig.tracker(6), nullptr);

    ASSERT_NE(rig.engine.server()->dataTimer(), nullptr);
    ASSERT_NE(rig.engine.server()->infoTimer(), nullptr);
    // The default 30 Hz gives 1000 / 30, cut to 33 ms.
    EXPECT_EQ(rig.engine.server()->dataTimer()->interval(), 33);
    EXPECT_EQ(rig.engine.server()->infoTimer()->interval(), 1000);
    rig.engine.onDisable();
    EXPECT_NE(rig.tracker(1), nullptr) << "trackers stay for the next enable";
}

TEST_F(PsnEngineOnline, TargetsReachAReceiverAsTheTrackersOfTheirUids)
{
    // Started before the engine is enabled, so it is already listening when the first packets
    // leave.
    psn::testing::Receiver receiver(QStringLiteral("236.10.10.10"), port);
    ASSERT_TRUE(receiver.start());

    rig.set("x_remap", "Y");
    rig.set("y_remap", "X");
    for (uint uid : {1u, 4u}) {
        rig.show.targetList()->insert(uid, [uid](Target* t) {
            t->setName(QStringLiteral("t%1").arg(uid));
            t->setTrackerReceivedOnce(true);
            t->setValidity(1);
            // With x and y swapped by the remap, target 4 at (4, 2, 3) must arrive as (2, 4, 3).
            t->setPredictedPosition(QVector3D(float(uid), 2, 3));
        });
    }
    rig.engine.onEnable();
    ASSERT_TRUE(waitFor([&] { return rig.engine.server()->isBounded(); }));
    // Waits for the name as well as the trackers, because names travel in the INFO packets, which
    // are sent far less often than DATA.
    ASSERT_TRUE(waitFor([&] {
        const psn::Client* client = receiver.source();
        return client && client->trackers()->item(2) && client->trackers()->item(5) &&
            client->trackers()->item(5)->name() == QStringLiteral("t4");
    }));
    const psn::TrackerList* received = receiver.source()->trackers();
    // The receiver lists trackers under id + 1 too: item 5 carries id 4.
    EXPECT_EQ(received->item(2)->trackerId(), 1u);
    EXPECT_EQ(received->item(5)->trackerId(), 4u);
    EXPECT_EQ(QVector3D(received->item(5)->posX(), received->item(5)->posY(), received->item(5)->posZ()), QVector3D(2, 4, 3));
    EXPECT_EQ(rig.engine.connectionState(), 3);
    EXPECT_GT(rig.engine.packetSentCount(), 0u);
    rig.engine.onDisable();
}

// What the show holds goes out from the first frame: a target needs no change after enabling
// to be sent, and one with nothing worth sending is hidden at once.
TEST_F(PsnEngineOnline, TheShowsTargetsAreSentFromTheFirstFrame)
{
    rig.show.targetList()->insert(1, [](Target* t) {
        t->setName(QStringLiteral("held"));
        t->setManual(true);
        t->setPredictedPosition({1, 2, 3});
    });
    rig.show.targetList()->insert(2);
    // Delivers the updates pending from the inserts before enabling. Without this they could fill
    // the trackers later and hide a missing first copy.
    runQueued();
    psn::testing::Receiver receiver(QStringLiteral("236.10.10.10"), port);
    ASSERT_TRUE(receiver.start());

    rig.engine.onEnable();
    ASSERT_NE(rig.tracker(1), nullptr);
    EXPECT_TRUE(rig.tracker(1)->isEnabled());
    EXPECT_TRUE(rig.tracker(1)->usePos());
    EXPECT_EQ(rig.tracker(1)->posX(), 1.f);
    EXPECT_FALSE(rig.tracker(2)->isEnabled()) << "nothing worth sending";
    // The name comes from INFO and the position from DATA, so both must be waited for. Target 1 is
    // item 2.
    ASSERT_TRUE(waitFor([&] {
        const psn::Client* client = receiver.source();
        const psn::Tracker* heard = client ? client->trackers()->item(2) : nullptr;
        return heard && heard->name() == QStringLiteral("held") && heard->posZ() == 3.f;
    }));
    // Item 3 would be target 2, which is hidden and so must not reach the receiver at all.
    EXPECT_EQ(receiver.source()->trackers()->item(3), nullptr);
    rig.engine.onDisable();
}

// The TTL and the DATA rate the show sets are those of the packets: read off the wire here.
TEST_F(PsnEngineOnline, TheShowsTtlAndRateApply)
{
    rig.set("output_ttl", 1);
    rig.set("output_frequency", QStringLiteral("60"));
    QUdpSocket wire;
    // The engine's sending socket holds this same port, so the address must be shared for both to
    // bind.
    ASSERT_TRUE(wire.bind(QHostAddress(QHostAddress::AnyIPv4), port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint));
    ASSERT_TRUE(wire.joinMulticastGroup(QHostAddress(QStringLiteral("236.10.10.10"))));
    rig.show.targetList()->insert(1, [](Target* t) { t->setManual(true); });
    rig.engine.onEnable();
    ASSERT_NE(rig.engine.server()->dataTimer(), nullptr);
    // 1000 / 60 is 16.7, cut to 16 ms.
    EXPECT_EQ(rig.engine.server()->dataTimer()->interval(), 16);
    EXPECT_EQ(rig.engine.server()->dataTimer()->timerType(), Qt::PreciseTimer);
    ASSERT_TRUE(waitFor([&] { return wire.hasPendingDatagrams(); }));
    // The hop limit of a received IPv4 datagram is its TTL; loopback crosses no router, so it
    // arrives as it was sent.
    EXPECT_EQ(wire.receiveDatagram().hopLimit(), 1);
    rig.engine.onDisable();
}

// The module only sends, from the port its show names; what peers send to that port is read
// and dropped, so nothing waits in the system's queue for a reader that never comes.
TEST_F(PsnEngineOnline, WhatArrivesAtTheSendingPortIsDropped)
{
    rig.engine.onEnable();
    ASSERT_TRUE(waitFor([&] { return rig.engine.server()->isBounded(); }));
    // Checked before anything is sent, so that the test measures a socket known to be there.
    ASSERT_TRUE(queuedUdpBytesAtPort(port).has_value()) << "the sending socket holds the port";
    QUdpSocket peer;
    const QByteArray datagram(512, 'x');
    // 50 datagrams of 512 bytes, 25600 bytes of payload, which would stay queued if nobody read
    // them.
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(peer.writeDatagram(datagram, QHostAddress::LocalHost, port), datagram.size());
    // An empty optional does not equal 0, so a closed socket cannot pass for an emptied queue.
    EXPECT_TRUE(waitFor([&] { return queuedUdpBytesAtPort(port) == 0ul; }))
        << queuedUdpBytesAtPort(port).value_or(0) << " bytes queued";
    rig.engine.onDisable();
}

// The bytes on the wire over a fixed run of frames, targets changing between them, each datagram
// behind its length with its send time blanked, hashed: a change of how trackers reach the
// packets must not change what leaves. A target shown again within an INFO period is in the next
// INFO frame (frames 5, 15 and 20). The frames are stepped by hand, not by the timers.
TEST_F(PsnEngineOnline, TheFramesOfARecordedRunAreTheSameByteForByte)
{
    QUdpSocket wire;
    ASSERT_TRUE(wire.bind(QHostAddress(QHostAddress::AnyIPv4), port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint));
    ASSERT_TRUE(wire.joinMulticastGroup(QHostAddress(QStringLiteral("236.10.10.10"))));
    // With this rate and the INFO rate below at 0, the timers add no packets among those sent by
    // hand.
    rig.set("output_frequency", QStringLiteral("0"));
    rig.set("output_send_only_valid", true);
    Target* lead = rig.show.targetList()->insert(1, [](Target* t) {
        t->setName(QStringLiteral("lead"));
        t->setManual(true);
    });
    Target* tracked = rig.show.targetList()->insert(3, [](Target* t) { t->setName(QStringLiteral("tracked")); });
    Target* idle = rig.show.targetList()->insert(5, [](Target* t) { t->setName(QStringLiteral("idle")); });
    rig.engine.onEnable();
    rig.engine.server()->setInfoPacketFrequency(0);
    ASSERT_TRUE(waitFor([&] { return rig.engine.server()->isBounded(); }));
    // What the start sent on its own is not part of the run.
    runQueued();
    // Empties the socket, so the first datagram read in the loop is that of frame 0.
    while (wire.hasPendingDatagrams())
        wire.receiveDatagram();

    QByteArray recording;
    int datagrams = 0;
    for (int frame = 0; frame < 30; ++frame) {
        // The lead moves in each frame, so there is always one tracker whose data changes.
        lead->setPredictedPosition({0.5f * float(frame), 1, 2});
        // Until now the tracked target had received nothing and was hidden. Frame 5 is the first
        // INFO frame to name it.
        if (frame == 4) {
            tracked->setTrackerReceivedOnce(true);
            tracked->setValidity(0.8);
        }
        if (frame % 3 == 0)
            tracked->setPredictedPosition({-1, 0.25f * float(frame), 0});
        // Validity 0 hides it, as the valid-only switch is on; 0.6 at frame 18 shows it again, in
        // time for the INFO of frame 20.
        if (frame == 9)
            tracked->setValidity(0);
        // A tag shows the idle target whatever its validity; the next INFO frame is 15.
        if (frame == 12)
            idle->setTagReceivedOnce(true);
        if (frame == 15)
            lead->setName(QStringLiteral("lead renamed"));
        if (frame == 18)
            tracked->setValidity(0.6);
        if (frame == 21)
            rig.show.targetList()->eraseImpl(5);
        // The lead's y is always 1, so under this remap its x goes out as -1 however far it moves.
        if (frame == 24)
            rig.set("x_remap", "-Y");
        // Carries the changes of this frame from the targets to the trackers before the packets
        // are built.
        runQueued();
        const bool info = frame % 5 == 0;
        if (info)
            rig.engine.server()->onSendInfoPacket();
        rig.engine.server()->onSendDataPacket();
        // An INFO frame sends two datagrams, INFO then DATA, and the others one. Each is read
        // before the next frame starts, which keeps the recording in order.
        for (int expected = info ? 2 : 1; expected > 0; --expected) {
            ASSERT_TRUE(waitFor([&] { return wire.hasPendingDatagrams(); })) << "frame " << frame;
            QByteArray payload = wire.receiveDatagram().data();
            // The packet header's timestamp, microseconds of the sender's clock.
            if (payload.size() >= 16)
                payload.replace(8, 8, QByteArray(8, '\0'));
            // The length in front of each datagram marks its end, so the same bytes split
            // differently would give another hash.
            const auto size = std::uint32_t(payload.size());
            recording.append(reinterpret_cast<const char*>(&size), sizeof size);
            recording.append(payload);
            ++datagrams;
        }
    }
    EXPECT_FALSE(wire.hasPendingDatagrams());
    // 30 DATA packets plus 6 INFO packets, at frames 0, 5, 10, 15, 20 and 25.
    EXPECT_EQ(datagrams, 36);
    // The hash covers the whole script above: changing a name, a position or a step in the loop
    // changes it, just as a change in the packets does.
    EXPECT_EQ(QCryptographicHash::hash(recording, QCryptographicHash::Sha256).toHex().toStdString(),
        "51d203e4482ad4ee589fbb19c654636f036d0bde4d3ce34e3ab1775591b80d49");
    rig.engine.onDisable();
}

TEST(PsnEngine, TargetsLeftOutOfAFrameAreSaidInTheStatus)
{
    PsnRig rig;
    // The adapter's signal is raised by hand. Its connection dates from onInit, so the engine need
    // not be enabled.
    emit rig.engine.server()->adapter()->trackersLeftOut(QStringLiteral("DATA"), 685);
    EXPECT_EQ(rig.engine.infoType(), 2);
    EXPECT_EQ(rig.engine.infoMessage(), QStringLiteral("685 targets do not fit in the DATA frame and are not sent"));
    // A count of 0 ends the warning: the status type falls from 2 to 1.
    emit rig.engine.server()->adapter()->trackersLeftOut(QStringLiteral("DATA"), 0);
    EXPECT_EQ(rig.engine.infoType(), 1);
}

TEST(PsnEngine, OutOfRangeSettingsAreRefused)
{
    PsnRig rig;
    // Valid values come first, so that the checks at the end can tell a kept value from a default
    // one.
    rig.set("output_port", 7000);
    rig.set("output_ttl", 4);
    // The banner shows every refusal standing.
    for (const auto& [param, value, message] : {std::tuple {"output_port", 70000, "Invalid port 70000"},
             std::tuple {"output_port", 0, "Invalid port 0"}, std::tuple {"output_ttl", 300, "Invalid port 0\nInvalid ttl 300"},
             std::tuple {"output_ttl", -1, "Invalid port 0\nInvalid ttl -1"}}) {
        // The rounds build on each other. Port 0 replaces the message of port 70000, since a
        // parameter has one refusal at a time; the ttl then adds a second line, and -1 replaces
        // only that line.
        rig.set(param, value);
        EXPECT_EQ(rig.engine.infoMessage(), message);
        EXPECT_EQ(rig.engine.infoType(), 3);
    }
    // None of the four refused values reached the server: both ports and the TTL are still those
    // set at the start.
    EXPECT_EQ(rig.engine.server()->multicastPort(), 7000);
    EXPECT_EQ(rig.engine.server()->multicastTxPort(), 7000);
    EXPECT_EQ(rig.engine.server()->multicastTtl(), 4);
}

} // namespace
} // namespace tesmir
