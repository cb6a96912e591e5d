/*
 * Connects real client sockets to a device server over TCP and checks that the models on both ends
 * stay in step through handshake, edits, frames, processing settings and changed camera ids.
 * Effects arrive later than the call that caused them, so the tests wait for a condition before
 * they look. The packet types recorded on each side show both the order of the traffic and that
 * nothing superfluous was sent. The last test plays the device with a plain TCP server to read the
 * request's raw bytes.
 */
#include "lumivex/Crc.h"
#include "lumivex/Logger.h"
#include "lumivex/net/RecycledFrame.h"
#include "lumivex/streaming/ClientStreamingSocket.h"
#include "lumivex/streaming/DeviceServer.h"
#include "lumivex/streaming/ServerStreamingSocket.h"
#include "lumivex/streaming/StreamingHeader.h"
#include "lumivex/streaming/StreamingServer.h"
#include "lumivex/streaming/testing/StreamingHarness.h"

#include "common/testing/FreePort.h"
#include "common/testing/LogCapture.h"
#include "common/testing/MallocCounter.h"
#include "common/testing/WaitFor.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "common/testing/ParamNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace lumivex::testing {
namespace {

using common::testing::freeTcpPort;
using common::testing::freeUdpPort;
using common::testing::waitFor;
using Log = common::testing::LogCapture<Logger>;
using Types = std::vector<StreamingType>;

// One application mirroring the test device.
struct Application {
    // Recording is connected here, before any start, so the list holds the handshake from its
    // first packet. The socket is left unstarted, which lets a test prepare the device first.
    Application(quint16 port, bool useWorkerThread, bool exclusive = true)
    {
        device.setAddress(QStringLiteral("127.0.0.1"));
        device.setPort(port);
        device.setExclusiveConnection(exclusive);
        socket = std::make_unique<ClientStreamingSocket>(&device);
        socket->setUseWorkerThread(useWorkerThread);
        socket->setWatchdogPeriod(50);
        QObject::connect(socket.get(), &StreamingSocket::received,
            [this](const SharedStreamingPacket& packet) { received.push_back(packet->type()); });
    }
    // Members are destroyed in reverse order, so the list would go before the socket. Resetting
    // the socket first keeps its teardown from reporting a packet into a destroyed list.
    ~Application() { socket.reset(); }

    // Declared before the socket, which is given a pointer to it.
    Device device;
    std::unique_ptr<ClientStreamingSocket> socket;
    Types received;
};

// The test device served on loopback, its announcements kept on loopback too; worker threads on
// both ends, or on none.
class Link : public ::testing::TestWithParam<bool> {
protected:
    Link()
    {
        fillTestDevice(served);
        server.setDevice(&served);
        server.setNotifyAddress(QStringLiteral("127.0.0.1"));
        server.setNotifyPort(freeUdpPort());
        // No test keeps more than two applications connected at once; one that needs a third has
        // to raise this.
        server.setMaxClientCount(2);
        // Hooked up before the server starts, so each socket is recorded from its insertion.
        // Packets of all clients end up in the one list.
        server.streamingServer()->onInserted(&server, [this](::net::tcp::Socket* socket) {
            QObject::connect(static_cast<StreamingSocket*>(socket), &StreamingSocket::received,
                [this](const SharedStreamingPacket& packet) { atServer.push_back(packet->type()); });
        });
    }

    // A device passed in replaces the default one before the server starts. The assertions leave
    // only this helper, so after a failure the calling test still goes on.
    void startServer(Device* device = nullptr)
    {
        if (device)
            server.setDevice(device);
        port = freeTcpPort();
        ASSERT_TRUE(server.start(QStringLiteral("127.0.0.1"), port));
        server.streamingServer()->setUseWorkerThread(GetParam());
        // A successful start is not taken as proof that clients can connect yet.
        ASSERT_TRUE(waitFor([this] { return server.isStreamingListening(); }));
    }

    // Returns once the handshake is done, so callers can use the mirrored cameras at once. It uses
    // EXPECT because ASSERT cannot be used in a function that returns a value. The caller owns the
    // application, and dropping it ends the connection.
    std::unique_ptr<Application> connect(bool exclusive = true)
    {
        auto application = std::make_unique<Application>(port, GetParam(), exclusive);
        EXPECT_TRUE(application->socket->start());
        EXPECT_TRUE(waitFor([&] { return application->socket->connectionDone(); }));
        return application;
    }

    Device served;
    DeviceServer server;
    quint16 port = 0;
    // What the device side's sockets received.
    Types atServer;
};

// The served device has no latest frame, so no device frame stands between the stereo matrix and
// the end of the handshake.
TEST_P(Link, HandshakeMirrorsTheDeviceAndStartsItsCapture)
{
    startServer();
    EXPECT_FALSE(served.isRunning());
    const auto application = connect();
    const Types handshake {StreamingType::Device, StreamingType::Camera, StreamingType::Camera,
        StreamingType::FundamentalStereoMatrix, StreamingType::ConnectionDone};
    // More packets may already have followed the handshake, so only the first five are compared;
    // this check also keeps the range within the list.
    ASSERT_GE(application->received.size(), handshake.size());
    EXPECT_EQ(Types(application->received.begin(), application->received.begin() + 5), handshake);

    auto& mirror = application->device;
    EXPECT_EQ(mirror.name(), QStringLiteral("test device"));
    ASSERT_EQ(mirror.cameras()->rows().size(), 2u);
    EXPECT_EQ(mirror.cameras()->item(5)->name(), QStringLiteral("camera 5"));
    EXPECT_EQ(mirror.cameras()->item(2)->width(), 8);
    EXPECT_NE(mirror.getFundamentalStereoMatrix(2, 5), nullptr);
    EXPECT_TRUE(application->socket->serverOffersPerCameraCounters());
    EXPECT_TRUE(served.isRunning());
    EXPECT_TRUE(served.capture());
    EXPECT_EQ(server.clientCount(), 1);

    // Stopping the only client must also stop the capture that its connection started.
    application->socket->stop();
    EXPECT_TRUE(waitFor([&] { return !served.isRunning(); })) << "the last client left";
    EXPECT_EQ(server.clientCount(), 0);
}

TEST_P(Link, AfterTheHandshakeEachEndSendsWhatItOwnsOnce)
{
    startServer();
    const auto application = connect();
    // The request, then the IR dimmer and the whole model once, in any order.
    Types opening {StreamingType::ConnectionRequest, StreamingType::Device, StreamingType::Camera,
        StreamingType::Camera, StreamingType::DeviceSetIRDimmer};
    ASSERT_TRUE(waitFor([&] { return atServer.size() >= opening.size(); }));
    // Sorting takes the arrival order out of the comparison, which is why the expected list has to
    // be written in the order of the enum's values.
    std::sort(atServer.begin(), atServer.end());
    EXPECT_EQ(atServer, opening);

    auto* camera = application->device.cameras()->item(2);
    // Marks the end of the opening traffic; what lies beyond it was caused by the edits below.
    const std::size_t before = atServer.size();
    // Ten changes made in one go must leave as a single camera packet carrying the last values, 5
    // and 5.
    for (int i = 1; i <= 5; ++i) {
        camera->setMasterGain(i);
        camera->setRedGain(i);
    }
    // Changed on the application's side only to show that the value does not travel in this
    // direction.
    camera->setTemperature(55);
    bool opened = false;
    QObject::connect(&served, &IDevice::openHardwareShutterRequested, [&] { opened = true; });
    // Sent after the edits' packet, so once it is in, so is anything the edits caused.
    QTimer::singleShot(0, [&] { emit application->device.openHardwareShutterRequested(); });
    ASSERT_TRUE(waitFor([&] { return opened; }));
    EXPECT_EQ(Types(atServer.begin() + long(before), atServer.end()),
        (Types {StreamingType::Camera, StreamingType::DeviceSetShutter}));
    EXPECT_EQ(served.cameras()->item(2)->masterGain(), 5);
    EXPECT_EQ(served.cameras()->item(2)->redGain(), 5);
    EXPECT_NE(served.cameras()->item(2)->temperature(), 55) << "the device side owns it";

    // From here the application may receive one packet only: the two temperature changes together.
    // An echo of an earlier edit would show up as an extra entry.
    const std::size_t atApplication = application->received.size();
    application->device.setHardwareIRDimmer(12);
    ASSERT_TRUE(waitFor([&] { return served.hardwareIRDimmer() == 12; }));
    served.setTemperatureAvailable(true);
    served.setTemperature(33);
    // The temperature is set last and serves as the fence: once it has arrived, the list can be
    // compared.
    ASSERT_TRUE(waitFor([&] { return application->device.temperature() == 33; }));
    EXPECT_EQ(Types(application->received.begin() + long(atApplication), application->received.end()),
        Types {StreamingType::Device})
        << "nothing came back for the edits, the shutter or the dimmer";
}

// The server has cameras 1 and 3, the application 1, 2 and 3, so camera 2 alone must go.
TEST_P(Link, ApplicationErasesTheCamerasTheDeviceLacks)
{
    Device lacking;
    for (const std::uint32_t uid : {1u, 3u})
        lacking.cameras()->insert(uid);
    startServer(&lacking);
    // Built by hand instead of through connect(), because the surplus camera has to exist before
    // the handshake.
    Application application(port, GetParam());
    for (const std::uint32_t uid : {1u, 2u, 3u})
        application.device.cameras()->insert(uid);
    Log log;
    ASSERT_TRUE(application.socket->start());
    ASSERT_TRUE(waitFor([&] { return application.socket->connectionDone(); }));
    EXPECT_EQ(application.device.cameras()->rows().size(), 2u);
    EXPECT_EQ(application.device.cameras()->item(2), nullptr);
    EXPECT_EQ(log.count("Connection & Initialization with Server done. Cleanup unused cameras"), 1);
    EXPECT_EQ(log.count("Erase camera 2 that isn't present on server"), 1);
    // This shorter text also matches the line for camera 2, so a count of one proves that neither
    // 1 nor 3 was erased.
    EXPECT_EQ(log.count("Erase camera"), 1);
}

// The first client does not ask for exclusivity, or the second could not get in to evict it.
TEST_P(Link, ExclusiveClientEvictsTheOthersAndKeepsNewOnesOut)
{
    startServer();
    const auto shared = connect(false);
    Log log;
    const auto exclusive = connect(true);
    // Waits for both conditions, as the new client may be known as exclusive before the old one is
    // gone.
    EXPECT_TRUE(waitFor([&] { return server.streamingServer()->hasExclusiveClient() && server.clientCount() == 1; }));
    EXPECT_EQ(log.count("asked for an exclusive connection: close the client"), 1);
    EXPECT_TRUE(exclusive->socket->isConnected());

    // Only one of the two places is taken at this point, so the refusal comes from the exclusive
    // client and not from the client limit.
    QTcpSocket late;
    late.connectToHost(QHostAddress::LocalHost, port);
    EXPECT_TRUE(waitFor([&] { return late.state() == QAbstractSocket::UnconnectedState; })) << "refused";
    EXPECT_EQ(server.clientCount(), 1);
}

TEST_P(Link, HeaderBeyondTheCapClosesTheConnection)
{
    startServer();
    QTcpSocket peer;
    peer.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(peer.waitForConnected(common::testing::GENEROUS_CAP_MS));
    ASSERT_TRUE(waitFor([&] { return server.clientCount() == 1; }));
    // The header announces 4294967295 bytes and no payload follows: the server must close on the
    // header alone, without waiting for the rest.
    const auto header = StreamingHeader {0xFFFFFFFFu, 1, 0}.encode();
    peer.write(reinterpret_cast<const char*>(header.data()), qint64(header.size()));
    EXPECT_TRUE(waitFor([&] { return peer.state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_TRUE(waitFor([&] { return server.clientCount() == 0; }));
}

// Full-sensor frames, three in flight, cross the link without a copy of their pixels on either
// end: once rings and pools are warm, the heap sees far less than one frame per frame.
TEST_P(Link, FullSensorFramesCrossWithoutACopy)
{
    // One byte per pixel makes a frame of 1920 * 1200 = 2304000 bytes.
    constexpr std::uint32_t width = 1920;
    constexpr std::uint32_t height = 1200;
    constexpr int inFlight = 3;
    constexpr int warm = 40;
    constexpr int counted = 10;
    startServer();
    const auto application = connect();
    // The application is the only client, so its socket is at index 0.
    auto* sender = static_cast<ServerStreamingSocket*>(server.streamingServer()->get(0));
    auto* source = served.cameras()->item(2);
    // The same frame is sent over and over, so the test itself allocates no pixels while the bytes
    // are counted.
    auto frame = std::make_shared<net::RecycledFrame>(width * height);
    frame->cameraUid = 2;
    frame->hasConfiguration = true;
    frame->width = width;
    frame->height = height;
    int delivered = 0;
    // A frame sent before the acknowledgement is seen waits in place of the last one: the stream
    // goes on until the test has counted its frames.
    const auto next = QObject::connect(application->device.cameras()->item(2), &ICamera::frameChanged, [&] {
        ++delivered;
        sender->sendCameraFrame(source, frame);
    });
    // These first sends start the cycle; from then on each delivery sends the next frame.
    for (int i = 0; i < inFlight; ++i)
        sender->sendCameraFrame(source, frame);
    ASSERT_TRUE(waitFor([&] { return delivered >= warm; }));

    // Lives outside the block because the counter covers only the block, which keeps the warm-up
    // and the checks below out of the sum.
    std::size_t allocated = 0;
    {
        common::testing::MallocCounter counter;
        ASSERT_TRUE(waitFor([&] { return delivered >= warm + counted; }));
        allocated = counter.allocatedBytes();
    }
    // The handler refers to local variables, so it is cut off before the test ends.
    QObject::disconnect(next);
    // Even a single copy among the counted frames would fail this: 2304000 / 10 = 230400 bytes per
    // frame, against a limit of 65536.
    EXPECT_LT(allocated / counted, std::size_t(64 * 1024)) << "bytes allocated per frame of " << width * height;
    EXPECT_EQ(application->device.cameras()->item(2)->frame()->width, width);
}

// The device server's processing settings reach every socket, an entry of a served camera takes
// that camera's gain settings and follows them, and the JSON form goes both ways.
TEST_P(Link, ProcessorSettingsReachEverySocketAndFollowTheirCameras)
{
    // Settings pass through three places: the entry the server was given, a copy in each socket,
    // and the served camera whose gain values override those in the sockets' copies. The test
    // changes one at a time and reads the others.
    startServer();
    const auto application = connect(false);
    // Gain settings belong to the application: set there, they reach the device's camera.
    auto* mirror = application->device.cameras()->item(2);
    mirror->setAgcStatic(true);
    mirror->setAgcLowerBound(0.25f);
    mirror->setAgcUpperBound(0.75f);
    mirror->setAgcRenderUpperBound(false);
    mirror->setAgcWindow(0.125f);
    auto* camera = served.cameras()->item(2);
    // The application's edits must have reached the served camera before an entry is added, since
    // the entry is expected to take its values from there.
    ASSERT_TRUE(waitFor([&] { return camera->agcWindow() == 0.125f && camera->agcLowerBound() == 0.25f; }));
    // Its gain fields stay at their defaults, so the camera's values found in a socket later
    // cannot come from the entry itself.
    FrameProcessorSettingsEntry served2;
    served2.uid = 2;
    served2.quality = 50;
    // The served device has no camera 9, so nothing may override this entry's gain values.
    FrameProcessorSettingsEntry stranger;
    stranger.uid = 9;
    stranger.agcStatic = true;
    stranger.agcLowerBound = 0.5f;
    server.addProcessorSettings(served2);
    server.addProcessorSettings(stranger);
    auto* first = static_cast<ServerStreamingSocket*>(server.streamingServer()->get(0));

    // Looks the entries up anew on each call, so it can be used again after they were removed and
    // restored. Its assertions leave only the lambda, not the test.
    const auto expectFollowsCamera = [&](ServerStreamingSocket* socket) {
        const auto* entry = socket->getSettings(2);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->quality, 50);
        EXPECT_EQ(entry->agcStatic, camera->agcStatic());
        EXPECT_FLOAT_EQ(entry->agcLowerBound, camera->agcLowerBound());
        EXPECT_FLOAT_EQ(entry->agcUpperBound, 0.75f);
        EXPECT_FALSE(entry->agcRenderUpperBound);
        EXPECT_EQ(entry->agcWindow, std::optional<float>(0.125f));
        const auto* other = socket->getSettings(9);
        ASSERT_NE(other, nullptr);
        EXPECT_FLOAT_EQ(other->agcLowerBound, 0.5f) << "no camera 9: the entry keeps its own values";
    };
    expectFollowsCamera(first);
    EXPECT_FALSE(server.getProcessorSettings(2)->agcStatic) << "the server keeps the entry as given";
    // The change travels from the mirror to the served camera and from there into the socket's
    // entry, without the entry being added again.
    mirror->setAgcLowerBound(0.3f);
    ASSERT_TRUE(waitFor([&] { return camera->agcLowerBound() == 0.3f; }));
    expectFollowsCamera(first);

    // Connects after the settings were added, so its socket must be given the existing ones.
    const auto second = connect(false);
    ASSERT_EQ(server.streamingServer()->count(), 2);
    auto* later = static_cast<ServerStreamingSocket*>(server.streamingServer()->get(1));
    expectFollowsCamera(later);

    // Written while both entries still exist; reading it back below therefore restores camera 9 as
    // well as camera 2.
    const QString json = server.jsonWriteFrameProcessorSettings();
    EXPECT_TRUE(json.contains(QStringLiteral("\"quality\": 50"))) << json.toStdString();
    server.removeProcessorSettings(9);
    EXPECT_EQ(later->getSettings(9), nullptr);
    server.clearProcessorSettings();
    EXPECT_EQ(first->getSettings(2), nullptr);
    EXPECT_EQ(server.getProcessorSettings(2), nullptr);

    EXPECT_TRUE(server.jsonReadFrameProcessorSettings(json));
    expectFollowsCamera(first);
    expectFollowsCamera(later);
    // Removed from this one socket only, while the server still has it. The JSON that follows
    // breaks off and cannot be parsed, so the entry can return only from the settings the server
    // already holds.
    first->removeProcessorSettings(9);
    EXPECT_FALSE(server.jsonReadFrameProcessorSettings(QStringLiteral("{ \"settings\": [")));
    EXPECT_NE(first->getSettings(9), nullptr) << "a failed read still gives every socket the settings";
}

// Frames of a camera with an entry go out processed (here compressed); others as they are.
TEST_P(Link, FramesGoThroughTheSocketsProcessor)
{
    startServer();
    const auto application = connect();
    FrameProcessorSettingsEntry compress;
    compress.uid = 2;
    // With gain control and debayering off, compression is the step that remains to be seen.
    compress.agc = false;
    compress.debayer = false;
    compress.quality = 80;
    server.addProcessorSettings(compress);
    auto* sender = static_cast<ServerStreamingSocket*>(server.streamingServer()->get(0));
    // Only camera 2 has an entry, so camera 5 shows the untouched path over the same connection.
    for (const std::uint32_t uid : {2u, 5u}) {
        SCOPED_TRACE(uid);
        // 64 * 48 pixels at 8 bits each fill the buffer exactly, matching the size and depth set
        // below.
        auto frame = std::make_shared<net::RecycledFrame>(64u * 48u);
        frame->cameraUid = uid;
        frame->hasConfiguration = true;
        frame->width = 64;
        frame->height = 48;
        frame->pixelDepth = 8;
        frame->format = std::uint8_t(net::fbs::Format::Mono);
        auto* mirror = application->device.cameras()->item(uid);
        sender->sendCameraFrame(served.cameras()->item(uid), frame);
        // The mirror has no frame until the first one arrives, so non-null means that this very
        // frame came through.
        ASSERT_TRUE(waitFor([&] { return mirror->frame() != nullptr; }));
        const auto expected = uid == 2 ? net::fbs::Format::Jpeg : net::fbs::Format::Mono;
        EXPECT_EQ(mirror->frame()->format, std::uint8_t(expected));
    }
}

// The device names its cameras by their ids: a camera the application gives another id is no
// longer the one the device's frames and reports are for. It keeps neither the last picture nor
// the link state the device gave it under the old id, so its views say so, and the device's
// frames for that id are dropped while the other cameras stay live.
TEST_P(Link, ACameraGivenAnotherIdByTheApplicationKeepsNothingTheDeviceSentForTheOldId)
{
    startServer();
    const auto application = connect();
    auto* sender = static_cast<ServerStreamingSocket*>(server.streamingServer()->get(0));
    auto* served2 = served.cameras()->item(2);
    // The device reports these values, so they are what the moved camera must lose later.
    served2->setConnected(true);
    served2->setBandwidth(1000);
    served2->setMeasuredFps(30);
    const auto send = [&](std::uint32_t uid) {
        auto frame = std::make_shared<net::RecycledFrame>(8u * 4u);
        frame->cameraUid = uid;
        frame->hasConfiguration = true;
        frame->width = 8;
        frame->height = 4;
        sender->sendCameraFrame(served.cameras()->item(uid), frame);
    };
    auto& cameras = *application->device.cameras();
    Camera* moved = cameras.item(2);
    send(2);
    // Picture and link state must all have arrived before the move; otherwise the checks after it
    // would pass on values that were never set.
    ASSERT_TRUE(waitFor([&] { return moved->frameValid() && moved->isConnected() && moved->measuredFps() == 30; }));
    // Set directly on the application's side, so that there is a depth map to lose.
    moved->setDepthMap(moved->frame());

    // Only the application's list changes. The device keeps its camera at 2, and the object itself
    // stays the same, now found at 7.
    ASSERT_TRUE(cameras.moveImpl(2, 7));
    EXPECT_EQ(cameras.item(7), moved);
    EXPECT_FALSE(moved->frameValid()) << "no picture is left standing for a camera the device sends none";
    EXPECT_FALSE(moved->depthMapValid());
    EXPECT_FALSE(moved->isConnected());
    EXPECT_EQ(moved->measuredFps(), 0);
    EXPECT_EQ(moved->bandwidth(), 0);

    // Counts packets as received, whether or not a camera takes them, so the frame for the old id
    // can be waited for although it has no effect.
    const auto frames = [&] {
        return std::count(application->received.begin(), application->received.end(), StreamingType::Frame);
    };
    const auto framesBefore = frames();
    // Both frames are sent, so a total of two more shows that the one for id 2 did arrive before
    // its absence from the cameras is judged.
    send(2);
    send(5);
    ASSERT_TRUE(waitFor([&] { return frames() == framesBefore + 2; }));
    EXPECT_TRUE(cameras.item(5)->frameValid()) << "the other camera stays live";
    EXPECT_FALSE(moved->frameValid()) << "the device's frames for id 2 reach no camera";
    EXPECT_EQ(cameras.item(2), nullptr);
}

// The device still has its camera at the id the application gave away: when it reports on it
// again, with only what changed, the camera that comes back there is the device's whole, its
// name and size included, as at the handshake; the settings the application had sent it come
// back too, so that the camera sent back to the device in full changes nothing there.
TEST_P(Link, TheCameraTheDeviceBringsBackAtAnIdGivenAwayIsTheDevicesWhole)
{
    // Needs recording on the device side too: the last checks are about the camera packet the
    // application sends back.
    startServer();
    const auto application = connect();
    auto& cameras = *application->device.cameras();
    Camera* served2 = served.cameras()->item(2);
    // A setting the application owns, away from its default, so that losing it along the way would
    // be noticed.
    cameras.item(2)->setMasterGain(3.f);
    ASSERT_TRUE(waitFor([&] { return served2->masterGain() == 3.f; }));

    ASSERT_TRUE(cameras.moveImpl(2, 7));
    const auto camerasAtServer = [&] { return std::count(atServer.begin(), atServer.end(), StreamingType::Camera); };
    const auto sentBefore = camerasAtServer();
    // The only change on the device after the move. It makes the device report on id 2, for which
    // the application no longer has a camera.
    served2->setMeasuredFps(25);
    ASSERT_TRUE(waitFor([&] { return cameras.item(2) != nullptr; }));
    const Camera& back = *cameras.item(2);
    EXPECT_EQ(back.name(), QStringLiteral("camera 2"));
    EXPECT_EQ(back.width(), 8);
    EXPECT_EQ(back.height(), 4);
    EXPECT_EQ(back.measuredFps(), 25.f) << "what the device reported";
    EXPECT_EQ(back.masterGain(), 3.f);
    EXPECT_EQ(cameras.item(7)->name(), QStringLiteral("camera 2")) << "the moved camera keeps its own";
    ASSERT_TRUE(waitFor([&] { return camerasAtServer() > sentBefore; })) << "the camera sent back in full";
    // Checked only after the full camera came back: had the application created it with a default
    // gain, that packet would have overwritten the 3 here.
    EXPECT_EQ(served2->masterGain(), 3.f);
}

// Every Link test runs twice; the parameter is the worker-thread setting given to both ends.
INSTANTIATE_TEST_SUITE_P(Streaming, Link, ::testing::Bool(),
    common::testing::ByThreading());

// The application's request as it leaves: CRC-protected, "TCRT", no CRC asked, no power claimed.
TEST(StreamingRequest, CarriesItsCrcWhateverTheSetting)
{
    // Accepts the connection but never answers, so the request is all that is examined. Declared
    // first because the accepted socket is its child: the peer has to be deleted before the
    // server, or it would be deleted twice.
    QTcpServer fakeDevice;
    ASSERT_TRUE(fakeDevice.listen(QHostAddress::LocalHost, 0));
    Application application(fakeDevice.serverPort(), false);
    application.device.setFrameSynchronized(true);
    ASSERT_TRUE(application.socket->start());
    ASSERT_TRUE(waitFor([&] { return fakeDevice.hasPendingConnections(); }));
    std::unique_ptr<QTcpSocket> peer(fakeDevice.nextPendingConnection());
    // TCP may deliver the packet in pieces, so the header is awaited first and then as many bytes
    // as it announces.
    ASSERT_TRUE(waitFor([&] { return peer->bytesAvailable() >= qint64(StreamingHeader::SIZE); }));
    const auto headerBytes = peer->read(StreamingHeader::SIZE);
    const auto header = StreamingHeader::decode(reinterpret_cast<const std::uint8_t*>(headerBytes.constData()));
    EXPECT_EQ(header.type, 1u);
    ASSERT_TRUE(waitFor([&] { return peer->bytesAvailable() >= qint64(header.length); }));
    const auto payload = peer->read(header.length);
    // The checksum covers the payload without the header, and it is filled in although the request
    // itself asks for no CRC.
    EXPECT_EQ(header.crc, Crc::compute(payload.constData(), std::size_t(payload.size())));
    ASSERT_TRUE(flatbuffers::BufferHasIdentifier(payload.constData(), "TCRT"));
    const auto* request = flatbuffers::GetRoot<fbs::ConnectionRequest>(payload.constData());
    EXPECT_FALSE(request->enableCrc());
    EXPECT_FALSE(request->powerUser());
    // Comes from the Application's default; the frame synchronization checked next was set on the
    // device before the start.
    EXPECT_TRUE(request->exclusiveConnection());
    EXPECT_TRUE(request->frameSynchronized());
    EXPECT_TRUE(request->useUniqueTransactionPerCamera());
    ASSERT_NE(request->version(), nullptr);
}

} // namespace
} // namespace lumivex::testing
