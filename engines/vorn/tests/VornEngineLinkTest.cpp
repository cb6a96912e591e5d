/*
 * Checks the link between a VornEngine and its core: what is sent on connecting, on edits, after a
 * loss, on a restart and on stopping. Apart from the default address case, a test fills the show
 * of a VornRig, connects the engine to the rig's FakeVornCore and compares the requests that
 * arrived with an expected list. Calling skipReceived() between two steps drops what the first one
 * caused, so the next comparison covers the second alone. Effects that send no request are read
 * from the show, the rig's models or the captured log.
 */
#include "engines/vorn/tests/VornRig.h"

#include "model/show/ActionAreaType.h"
#include "model/Logger.h"

#include "common/testing/LogCapture.h"

#include <QTcpServer>
#include <QVector3D>

#include <algorithm>
#include <cstring>

namespace tesmir {
namespace {

namespace netfbs = lumivex::net::fbs;

using common::testing::waitFor;
using testing::FakeVornCore;
using testing::VornRig;
using Log = common::testing::LogCapture<Logger>;

// A request as "<number>" or "<number>:<uid>" for the requests that name a device or an area.
std::string describe(const FakeVornCore::Message& message)
{
    // The number is the enum value, so the expected lists below depend on the schema's numbering:
    // 1 and 2 register and unregister a device, 6 and 7 do so for an area, and 5 is the settings
    // upload. Renumbering the schema breaks these lists.
    const std::string number = std::to_string(int(message.type));
    switch (message.type) {
    case netfbs::Request::RegisterDeviceRequest:
        // Registrations carry the whole object and so the uid sits one level deeper, while the
        // unregistrations hold it directly.
        return number + ":" + std::to_string(message.request<netfbs::RegisterDeviceRequest>()->device()->uid());
    case netfbs::Request::UnRegisterDeviceRequest:
        return number + ":" + std::to_string(message.request<netfbs::UnRegisterDeviceRequest>()->uid());
    case netfbs::Request::RegisterActionAreaRequest:
        return number + ":" + std::to_string(message.request<netfbs::RegisterActionAreaRequest>()->action_area()->uid());
    case netfbs::Request::UnRegisterActionAreaRequest:
        return number + ":" + std::to_string(message.request<netfbs::UnRegisterActionAreaRequest>()->uid());
    default:
        return number;
    }
}

// Turning a whole list into text lets one EXPECT_EQ check order, count and uids together, and a
// failure prints both sequences in readable form.
std::vector<std::string> describe(const std::vector<FakeVornCore::Message>& messages)
{
    std::vector<std::string> texts;
    for (const auto& message : messages)
        texts.push_back(describe(message));
    return texts;
}

int countOf(const std::vector<netfbs::Request>& types, netfbs::Request type) { return int(std::count(types.begin(), types.end(), type)); }

// Uses a bare engine without a rig, because the rig would bring settings of its own. Address and
// port are read right after start() without waiting for a connection, so the test passes whether
// or not something listens there.
TEST(VornEngineLink, WithoutSettingsDialsTheDefaultCore)
{
    VornEngine engine;
    engine.start();
    EXPECT_EQ(engine.vornSocket()->peerAddress(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(engine.vornSocket()->peerPort(), 9997);
    EXPECT_TRUE(engine.vornSocket()->useWorkerThread());
    EXPECT_EQ(engine.vornSocket()->objectName(), QStringLiteral("vornSocket"));
    engine.stop();
}

TEST(VornEngineLink, ConnectSequenceSendsSettingsTagsDevicesThenAreasInOrder)
{
    VornRig rig;
    auto* devices = rig.show.lumivexDeviceList();
    // Uids follow the order of the append() calls, starting at 1 in each list. The expected texts
    // below rely on that, so inserting a device or an area here shifts them.
    devices->append()->setConnected(true);
    lumivex::Device* replayed = devices->append();
    replayed->setInPlayback(true);
    // Being in playback is enough to be considered on connecting, but with the switch off the
    // device gets the unregistration 2:2 and no 1:2.
    replayed->setEnableVorn(false);
    devices->append(); // neither connected nor in playback: not sent
    auto* areas = rig.show.actionAreaList();
    // This type is not registered with the core: area 1 yields 7:1 without a 6:1, the same outcome
    // as the disabled area 3.
    areas->append()->setType(ActionAreaType::ActionArea);
    areas->append()->setType(ActionAreaType::TrackingArea);
    ActionArea* disabled = areas->append();
    disabled->setType(ActionAreaType::KillingArea);
    disabled->setEnabled(false);

    rig.startConnected();
    rig.sync();
    // Reads as settings (5), tag configuration (15), devices, then areas. An object is
    // unregistered before it is registered, which clears whatever the core may still hold under
    // that uid: device 1 gives 2:1 then 1:1, and area 2 gives 7:2 then 6:2. Device 2 and areas 1
    // and 3 stop after the first half.
    EXPECT_EQ(describe(rig.requests()),
        (std::vector<std::string> {"5", "15", "2:1", "1:1", "2:2", "7:1", "7:2", "6:2", "7:3"}));
    EXPECT_EQ(rig.engine.vornSocket()->peerPort(), rig.core.port());
    EXPECT_TRUE(rig.show.vornObject()->connected());
}

TEST(VornEngineLink, DeviceAndAreaChangesFollowTheShow)
{
    VornRig rig;
    lumivex::Device* device = rig.show.lumivexDeviceList()->append();
    ActionArea* area = rig.show.actionAreaList()->append();
    area->setType(ActionAreaType::SpawningArea);
    rig.startConnected();
    rig.sync();
    // Drops the requests of the connect sequence, so the list below starts with the first edit.
    rig.core.skipReceived();

    // The name, visibility and position edits together yield a single pair 7:1, 6:1. Disabling the
    // area afterwards adds 7:1 with no registration behind it.
    area->setName(QStringLiteral("renamed"));
    area->setVisible(false);
    area->setPosition({1, 2, 3});
    area->setEnabled(false);
    device->setEnableVorn(false);
    device->setConnected(true); // registered never while its switch is off
    // The single 1:1 of the expected list can appear only from here on, when the device is
    // connected and its switch is on. Disconnecting it then gives the last 2:1.
    device->setEnableVorn(true);
    device->setConnected(false);
    // Erasing sends another 7:1 although disabling the area has already unregistered it, so the
    // core can receive an unregistration for an area it no longer holds.
    rig.show.actionAreaList()->eraseImpl(area->uid());
    rig.sync();
    EXPECT_EQ(describe(rig.requests()),
        (std::vector<std::string> {"7:1", "6:1", "7:1", "2:1", "2:1", "1:1", "2:1", "7:1"}));
}

// The 21 tuning values at their slots with their types; floats widened, never rounded to decimal.
TEST(VornEngineLink, SettingsRequestHoldsEverySlotWithItsType)
{
    VornRig rig;
    Vorn* settings = rig.show.vornObject();
    // Within a type the numbers differ from each other, so two swapped setters or slots make a
    // comparison fail. The fractions are exact in binary, which allows EXPECT_EQ on doubles
    // without a tolerance.
    settings->setThermalBackgroundSubtractorFrameHistoryCount(11);
    settings->setThermalBlobDetectorMinAreaPx(12);
    settings->setThermalBlobDetectorMaxAreaPx(13);
    settings->setThermalCnnDetectorNmsThreshold(0.25);
    settings->setThermalCnnDetectorConfidenceThreshold(0.75);
    settings->setVisibleCnnDetectorNmsThreshold(1.5);
    settings->setVisibleCnnDetectorConfidenceThreshold(2.5);
    settings->setThermalMergerCnnBoxMeanBgsThreshold(3.5);
    settings->setThermalMergerCnnToBlobMinDistancePx(14);
    settings->setMatcherZOrphanProjection(4.5);
    settings->setMatcherDistanceToEpipolarLineThresholdPx(15);
    settings->setTrackerEngineAssociationMaxDistance(5.5);
    settings->setTrackerEngineDisappearedMaxTime(16);
    settings->setTrackerEngineSpawningDisappearedMaxTime(17);
    settings->setTrackerEngineTimeToSpawn(18);
    settings->setTrackerEngineFrequency(6.5);
    settings->setTrackerEngine2dMode(true);
    settings->setTrackerEngine2dModeZProjection(7.5);
    // Unlike the fractions above, these three have no exact binary form, so they show whether a
    // float reaches the wire widened or rounded.
    settings->setActionAreaMatcherWorldScale({0.1f, 0.2f, 0.3f});
    settings->setActionAreaTrackerEngineWorldScale({2, 3, 4});
    settings->setActionAreaKillingAreaWorldScale({5, 6, 7});
    rig.startConnected();
    rig.sync();
    const auto requests = rig.requests();
    ASSERT_FALSE(requests.empty());
    ASSERT_EQ(requests.front().type, netfbs::Request::UpdateVornSettingsRequest);
    // Reading through the plain Table bypasses the generated accessors. The test thus pins the
    // slot numbers themselves, and a reordered schema fails here even if the names still match.
    const auto* table = reinterpret_cast<const flatbuffers::Table*>(
        requests.front().request<netfbs::UpdateVornSettingsRequest>()->settings());
    ASSERT_NE(table, nullptr);
    // A FlatBuffers vtable starts with two 16-bit sizes, followed by one 16-bit entry per field.
    // Slot 0 is therefore found at offset 4 and slot 17 at 4 + 2 * 17 = 38.
    const auto at = [](int slot) { return flatbuffers::voffset_t(4 + 2 * slot); };
    struct Scalar {
        int slot;
        char type; // 'u' unsigned 32-bit, 'd' double, 'b' bool
        double value;
    };
    const std::vector<Scalar> scalars = {{0, 'u', 11}, {1, 'u', 12}, {2, 'u', 13}, {3, 'd', 0.25}, {4, 'd', 0.75},
        {5, 'd', 1.5}, {6, 'd', 2.5}, {7, 'd', 3.5}, {8, 'u', 14}, {9, 'd', 4.5}, {10, 'u', 15}, {11, 'd', 5.5}, {12, 'u', 16},
        {13, 'u', 17}, {14, 'u', 18}, {15, 'd', 6.5}, {16, 'b', 1}, {17, 'd', 7.5}};
    for (const auto& scalar : scalars) {
        SCOPED_TRACE(scalar.slot);
        // A scalar equal to its schema default is normally left out of the table. Requiring
        // presence keeps the reads below from comparing with the fallback 0 passed to GetField.
        ASSERT_TRUE(table->CheckField(at(scalar.slot)));
        // GetField does not know the stored type and just reads as many bytes as its template
        // argument has. The type letter has to match the schema, or the value is read from the
        // wrong bytes.
        if (scalar.type == 'u')
            EXPECT_EQ(table->GetField<std::uint32_t>(at(scalar.slot), 0), std::uint32_t(scalar.value));
        else if (scalar.type == 'd')
            EXPECT_EQ(table->GetField<double>(at(scalar.slot), 0), scalar.value);
        else
            EXPECT_EQ(table->GetField<std::uint8_t>(at(scalar.slot), 0), 1);
    }
    // Structs lie inline in the table, and GetStruct returns null for an absent one.
    const auto vector = [&](int slot) { return table->GetStruct<const netfbs::Vector3*>(at(slot)); };
    ASSERT_NE(vector(18), nullptr);
    // This is 0.1f widened to double. Had the value passed through a decimal text it would be 0.1
    // and the exact comparison would fail.
    EXPECT_EQ(vector(18)->x(), 0.10000000149011612);
    EXPECT_EQ(vector(18)->y(), double(0.2f));
    EXPECT_EQ(vector(19)->z(), 4.0);
    EXPECT_EQ(vector(20)->x(), 5.0);
    // Slot 20 is the last one in use; a field added behind it fails here until it gets a row of
    // its own.
    EXPECT_FALSE(table->CheckField(at(21)));
}

TEST(VornEngineLink, TuningEditsOfOneTurnUploadOnceAndNothingWhileDown)
{
    VornRig rig;
    Vorn* settings = rig.show.vornObject();
    rig.startConnected();
    rig.sync();
    rig.core.skipReceived();

    // The three setters run without returning to the event loop, so the engine can gather them
    // into one upload that holds the final values.
    settings->setThermalBlobDetectorMinAreaPx(10);
    settings->setMatcherZOrphanProjection(2.5);
    settings->setTrackerEngine2dMode(true);
    // The upload is not sent by the setters themselves, hence the wait. The sync() after it gives
    // a second upload the chance to arrive, so that the comparison with a single "5" means
    // something.
    ASSERT_TRUE(waitFor([&] { return countOf(rig.requestTypes(), netfbs::Request::UpdateVornSettingsRequest) > 0; }));
    rig.sync();
    const auto requests = rig.requests();
    ASSERT_EQ(describe(requests), std::vector<std::string> {"5"});
    const auto* uploaded = requests.front().request<netfbs::UpdateVornSettingsRequest>()->settings();
    EXPECT_EQ(uploaded->thermal_blob_detector_min_area_px(), 10u);
    EXPECT_EQ(uploaded->matcher_z_orphan_projection(), 2.5);
    EXPECT_TRUE(uploaded->tracker_engine_2d_mode());

    rig.core.disconnectClient();
    ASSERT_TRUE(waitFor([&] { return !rig.engine.isConnected(); }));
    EXPECT_FALSE(settings->connected());
    rig.core.skipReceived();
    // Edited while the link is down, so these changes cause no upload of their own. They reach the
    // core with the settings that are sent on every connect.
    settings->setThermalBlobDetectorMaxAreaPx(99);
    settings->setTrackerEngineFrequency(25);
    // The link comes back by itself.
    ASSERT_TRUE(waitFor([&] { return rig.connected(); }));
    rig.sync();
    const auto types = rig.requestTypes();
    // One upload means the reconnect sent the settings and the two offline edits were not queued
    // up behind it.
    EXPECT_EQ(countOf(types, netfbs::Request::UpdateVornSettingsRequest), 1);
    EXPECT_EQ(rig.requests().front().request<netfbs::UpdateVornSettingsRequest>()->settings()->thermal_blob_detector_max_area_px(), 99u);
}

TEST(VornEngineLink, AddressOrPortChangesRestartEvenBackToTheSameValue)
{
    VornRig rig;
    Vorn* settings = rig.show.vornObject();
    rig.startConnected();
    Log log;
    const quint16 port = rig.core.port();
    // Four changes give four restarts, counted right after the setters with no wait between.
    // Address and port changes are not gathered like tuning edits, and returning to the first
    // value counts as well.
    settings->setPort(quint16(port + 1));
    settings->setPort(port);
    settings->setAddress(QStringLiteral("localhost"));
    // The last values must lead back to the rig's core, because the wait below needs the engine to
    // connect again.
    settings->setAddress(QStringLiteral("127.0.0.1"));
    EXPECT_EQ(log.count("Restart Vorn"), 4);
    // Attempts of the short-lived restarts may reach the core too.
    ASSERT_TRUE(waitFor([&] { return rig.engine.isConnected() && rig.core.connections() >= 2; }));

    // While stopped a change waits for the next start.
    rig.stop();
    log.clear();
    settings->setPort(quint16(port + 1));
    settings->setPort(port);
    EXPECT_EQ(log.count("Restart Vorn"), 0);
    // Neither change may bring a stopped socket back to life.
    EXPECT_FALSE(rig.engine.vornSocket()->isRunning());
}

TEST(VornEngineLink, ReplacedSettingsUploadWithoutRestartAndLeaveTheOldOneUnheard)
{
    VornRig rig;
    Vorn* first = rig.show.vornObject();
    rig.startConnected();
    rig.sync();
    rig.core.skipReceived();
    Log log;

    // Handing over the object already in use is a no-op reported by false.
    EXPECT_FALSE(rig.engine.setSettings(first));
    Vorn second;
    // The second object points to the same core, so the engine can keep its connection and has to
    // send just the new tuning values.
    second.setPort(rig.core.port());
    second.setTrackerEngineTimeToSpawn(1234);
    EXPECT_TRUE(rig.engine.setSettings(&second));
    EXPECT_EQ(log.count("Restart Vorn"), 0);

    // These four steps would cause a restart, a second restart, an upload and a kill request if
    // the engine were still connected to the first object. The expected single "5" is the upload
    // made by the replacement, as its value 1234 proves.
    emit first->restart();
    first->setPort(quint16(rig.core.port() + 1));
    first->setTrackerEngineTimeToSpawn(5);
    emit first->killTracker(77);
    rig.sync();
    EXPECT_EQ(log.count("Restart Vorn"), 0);
    const auto requests = rig.requests();
    ASSERT_EQ(describe(requests), std::vector<std::string> {"5"});
    EXPECT_EQ(requests.front().request<netfbs::UpdateVornSettingsRequest>()->settings()->tracker_engine_time_to_spawn(), 1234u);

    // The new object is heard.
    log.clear();
    emit second.restart();
    EXPECT_EQ(log.count("Restart Vorn"), 1);
    // The second object is a local declared after the rig and is destroyed before it. Detaching it
    // here keeps the engine from holding a pointer to a dead object.
    rig.engine.setSettings(nullptr);
}

TEST(VornEngineLink, LossZeroesTrackersEmptiesModelsAndReportsDisconnected)
{
    VornRig rig;
    Tracker* tracker = rig.show.trackerList()->append();
    tracker->setPosition({1, 2, 3});
    tracker->setValidity(0.9);
    // The connected device produces an unregistration and a registration that the fake core leaves
    // unanswered, which the log counts at the end rely on.
    rig.show.lumivexDeviceList()->append()->setConnected(true);
    rig.startConnected();
    rig.sync();
    Log log;
    // The models are also cleared before this point, so only the difference counts.
    const int clearsBefore = rig.plain.clears;
    KeypointCameraModel* camera = new KeypointCameraModel;
    rig.keypoints.append(camera);

    rig.core.disconnectClient();
    ASSERT_TRUE(waitFor([&] { return !rig.engine.isConnected(); }));
    EXPECT_EQ(tracker->validity(), 0);
    // A lost link takes the validity but leaves the position, unlike a tracker update from the
    // core that omits a tracker and zeroes both.
    EXPECT_EQ(tracker->position(), QVector3D(1, 2, 3));
    // The plain model serves detections and tracks, the pose one both pose kinds.
    EXPECT_EQ(rig.plain.clears, clearsBefore + 2);
    EXPECT_GE(rig.pose.clears, 2);
    EXPECT_GE(rig.detections3D.clears, 1);
    EXPECT_EQ(rig.keypoints.count(), 0);
    EXPECT_FALSE(rig.show.vornObject()->connected());
    // Nothing answers over a dead link: the unanswered registrations heard ServiceUnAvailable.
    EXPECT_EQ(log.count("UnRegister Device"), 1);
    // The bracket is part of the search text because "UnRegister Device" also contains "Register
    // Device". Without it the count would be 2.
    EXPECT_EQ(log.count("] Register Device"), 1);
}

TEST(VornEngineLink, SocketErrorIsShownUntilTheNextConnectionChange)
{
    VornRig rig;
    rig.startConnected();
    // Emitting the signal by hand gives a known text without provoking a real network error. The
    // drop below is the connection change that clears it.
    emit rig.engine.vornSocket()->socketError(1, QStringLiteral("remote host closed"));
    EXPECT_EQ(rig.show.vornObject()->socketError(), QStringLiteral("remote host closed"));
    rig.core.disconnectClient();
    ASSERT_TRUE(waitFor([&] { return !rig.engine.isConnected(); }));
    EXPECT_TRUE(rig.show.vornObject()->socketError().isEmpty());
}

// A core that is not there is logged once, however often the link retries; once the link has
// been up, the next error is logged again.
TEST(VornEngineLink, AnAbsentCoreIsLoggedOncePerState)
{
    VornRig rig;
    const quint16 corePort = rig.core.port();
    QTcpServer closed;
    // Listening without a port number lets the system choose a free one. The port is read before
    // close(), since a closed server reports 0, and afterwards nobody accepts there.
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    rig.show.vornObject()->setPort(closed.serverPort());
    closed.close();
    // A short period makes the retries come quickly enough to collect several errors.
    rig.engine.vornSocket()->setWatchdogPeriod(20);
    Log log;
    QStringList errors;
    QObject::connect(rig.engine.vornSocket(), &lumivex::net::tcp::Socket::socketError,
        [&errors](int, const QString& description) { errors << description; });
    rig.start();
    // Four errors reach the signal while the log keeps one line, so the suppression lies in the
    // engine and not in the socket.
    ASSERT_TRUE(waitFor([&] { return errors.size() >= 4; }));
    EXPECT_EQ(log.count("Vorn socket error"), 1) << log.text();
    EXPECT_EQ(rig.show.vornObject()->socketError(), errors.last()) << "still shown";

    // Changing the port on a running engine restarts it towards the real core. Being connected
    // once is what allows the next error to be logged again.
    rig.show.vornObject()->setPort(corePort);
    ASSERT_TRUE(waitFor([&] { return rig.connected(); }));
    for (int i = 0; i < 3; ++i)
        emit rig.engine.vornSocket()->socketError(1, QStringLiteral("remote host closed"));
    EXPECT_EQ(log.count("Vorn socket error 1 : remote host closed"), 1) << log.text();
    // One line from the absent core plus one from the three equal errors after the connection.
    EXPECT_EQ(log.count("Vorn socket error"), 2);
}

TEST(VornEngineLink, CorruptedPacketRestartsAndAnswersPendingRequestsUnavailable)
{
    VornRig rig;
    rig.show.lumivexDeviceList()->append()->setConnected(true);
    rig.startConnected();
    rig.sync();
    // Without a pending request the corrupted packet would have nothing to answer and the counts
    // below would prove nothing.
    ASSERT_GT(rig.engine.pendingRequestCount(), 0u);
    Log log;
    // The text has 20 characters, the length expected in the log line.
    rig.core.send(QByteArray("not a message at all"));
    ASSERT_TRUE(waitFor([&] { return log.contains("Receive corrupted packet from vorn of length 20"); }));
    // The unanswered registration and unregistration heard ServiceUnAvailable.
    EXPECT_EQ(log.count("UnRegister Device"), 1);
    EXPECT_EQ(log.count("] Register Device"), 1);
    EXPECT_EQ(log.count("Restart Vorn"), 1);
    // The second connection is the one made by the restart.
    ASSERT_TRUE(waitFor([&] { return rig.connected() && rig.core.connections() == 2; }));
}

TEST(VornEngineLink, StoppingUnregistersDevicesAreasAndBeacons)
{
    VornRig rig;
    rig.show.lumivexDeviceList()->append()->setConnected(true);
    rig.show.actionAreaList()->append()->setType(ActionAreaType::TrackingArea);
    rig.show.imuBeaconList()->append();
    rig.startConnected();
    rig.sync();
    rig.core.skipReceived();
    // The unregistrations are caused by taking the objects away while the link is still up, so
    // they can reach the core. The engine is stopped after the comparison.
    rig.handOut(nullptr);
    rig.sync();
    // The beacon appears as a bare 10 because describe() adds a uid for devices and areas alone.
    EXPECT_EQ(describe(rig.requests()), (std::vector<std::string> {"2:1", "7:1", "10"}));
    rig.engine.stop();
}

} // namespace
} // namespace tesmir
