/*
 * Covers the requests a core sends to the engine, their answers and their effect on the show and
 * the view models. Most of it runs as a table of cases: a case sends one or more requests through
 * CoreRequests, waits for the answers and compares everything it may have touched as one line of
 * text. Separate tests look at the tracker cap, at keypoint descriptions and at memory use. The
 * last of these bypasses the network and hands prepared packets straight to the engine, since a
 * real socket would disturb the allocation count.
 */
#include "engines/vorn/tests/VornRig.h"

#include "engines/vorn/testing/CoreRequestMessage.h"
#include "engines/vorn/testing/InProcessVornSocket.h"
#include "lumivex/net/TRecycledPacket.h"

#include "model/Logger.h"

#include "common/testing/LogCapture.h"
#include "common/testing/MallocCounter.h"

#include <fmt/format.h>

#include <cstring>
#include <functional>

namespace tesmir {
namespace {

namespace netfbs = lumivex::net::fbs;

using common::testing::waitFor;
using testing::FakeVornCore;
using testing::VornRig;
using Log = common::testing::LogCapture<Logger>;

std::shared_ptr<netfbs::Vector3> vector(double x, double y, double z) { return std::make_shared<netfbs::Vector3>(x, y, z); }

// A null position is allowed and leaves the field out of the message. The speed is never set here,
// so a case that needs one adds it to the returned table.
std::shared_ptr<netfbs::TrackerT> trackerTable(std::uint32_t uid, std::shared_ptr<netfbs::Vector3> position, double validity)
{
    auto tracker = std::make_shared<netfbs::TrackerT>();
    tracker->uid = uid;
    tracker->position = std::move(position);
    tracker->validity = validity;
    return tracker;
}

// Sends requests of the core and waits for each answer.
struct CoreRequests : VornRig {
    // Incremented before use, so the first request has id 101. Ids must not repeat within a rig,
    // because ask() would then find the answer to an earlier request.
    std::uint32_t nextId = 100;

    template <class Object>
    netfbs::Result ask(const Object& request)
    {
        const std::uint32_t id = ++nextId;
        core.send(FakeVornCore::requestMessage(id, request));
        // Preset to a failure, so a request that gets no answer cannot pass for Ok.
        netfbs::Result result = netfbs::Result::InvalidMessage;
        const bool answered = waitFor([&] {
            // The core's answers stay in its list, so the search goes by id and not by position.
            // It is repeated at each poll until the answer has arrived.
            for (const auto& answer : core.answers()) {
                if (answer.id == id) {
                    result = answer.result;
                    return true;
                }
            }
            return false;
        });
        // ASSERT_TRUE cannot be used in a function that returns a value; the preset result carries
        // the failure on to the caller.
        EXPECT_TRUE(answered);
        return result;
    }
};

// What the show and the view models hold after each request, as one text.
std::string state(const CoreRequests& rig)
{
    std::string text;
    // Trackers are listed in the order of the rows. A created or missing tracker therefore changes
    // the text, and no separate count is needed.
    for (const auto& row : rig.show.trackerList()->rows()) {
        const Tracker* tracker = row.item;
        // A validity sent as 0.8 prints as 0.800000011920929: it has passed through single
        // precision and been widened again. Values such as 0.5 are exact and print unchanged. Of
        // the speed, x alone is shown.
        text += fmt::format("t{}({},{},{} v{} s{}) ", row.uid, tracker->position().x(), tracker->position().y(),
            tracker->position().z(), tracker->validity(), tracker->speed().x());
    }
    // Calls are grouped by model, first plain, then pose, then 3D. Their order across models is
    // thus not visible in the text.
    for (const auto& call : rig.plain.calls)
        text += "plain:" + call + " ";
    for (const auto& call : rig.pose.calls)
        text += "pose:" + call + " ";
    for (const auto& call : rig.detections3D.calls)
        text += "3d:" + call + " ";
    text += fmt::format("sim{} cams{}", int(rig.engine.simulated()), rig.keypoints.count());
    return text;
}

// One row of the table. The callback may send several requests but returns a single result, which
// is the one checked for Ok.
struct RequestCase {
    // Becomes part of the test's name, where GoogleTest accepts letters, digits and underscores,
    // and it must be unique in the table.
    const char* name;
    bool simulator;
    std::function<netfbs::Result(CoreRequests&)> send;
    std::string expected;
};

// A list stands for the complete set of trackers: those of the show that are missing from it lose
// position and validity, and an empty list zeroes them all.
netfbs::UpdateTrackersRequestT trackersOf(std::vector<std::shared_ptr<netfbs::TrackerT>> trackers)
{
    netfbs::UpdateTrackersRequestT request;
    request.trackers = std::move(trackers);
    return request;
}

template <class Object>
Object withDetector(std::uint32_t detector)
{
    Object request;
    request.detector_id = detector;
    return request;
}

netfbs::ClassesInfoT classesOf(std::uint32_t device, std::uint32_t camera, bool withClass)
{
    netfbs::ClassesInfoT request;
    request.device_uid = device;
    request.camera_uid = camera;
    // A single default class is enough to make the engine add a camera; without one the request is
    // still answered Ok but adds nothing.
    if (withClass)
        request.classes = {std::make_shared<netfbs::ClassInfoT>()};
    return request;
}

class VornEngineRequests : public ::testing::TestWithParam<RequestCase> {};

// The show holds trackers 3 (at 1,1,1, speed 2) and 4 (at 2,2,2, speed 2) before each request.
TEST_P(VornEngineRequests, AnsweredZeroWithTheirEffect)
{
    const RequestCase& c = GetParam();
    CoreRequests rig;
    // insert() fixes the uid, whereas append() would assign one. The position is uid - 2 on each
    // axis, so the trackers can be told apart in the text.
    for (const std::uint32_t uid : {3u, 4u}) {
        Tracker* tracker = rig.show.trackerList()->insert(uid);
        tracker->setPosition(QVector3D(float(uid) - 2, float(uid) - 2, float(uid) - 2));
        tracker->setSpeed({2, 0, 0});
        tracker->setValidity(1);
    }
    // Set before the connection, so that no request is handled under the other setting.
    rig.show.setEnableVornSimulator(c.simulator);
    rig.startConnected();
    EXPECT_EQ(c.send(rig), netfbs::Result::Ok);
    // The state is read as soon as the last answer is in, without another wait. An engine that
    // answered first and applied later could fail here.
    EXPECT_EQ(state(rig), c.expected);
}

// Ends with a space because state() puts one behind each tracker and the cases append their own
// text directly.
const std::string UNCHANGED = "t3(1,1,1 v1 s2) t4(2,2,2 v1 s2) ";

// In the tracker cases a missing position keeps the old place, so tracker 4 stays at 2,2,2 while
// its validity changes, and uid 0 creates nothing. In the cap case 257 is skipped but 256, which
// follows it in the list, is still created: one refused tracker does not end the update.
INSTANTIATE_TEST_SUITE_P(Cases, VornEngineRequests,
    ::testing::Values(
        RequestCase {"TrackersUpdatedCreatedAndZeroed", false,
            [](CoreRequests& rig) {
                // Tracker 3 takes position, speed and validity. Tracker 4 is not in the list and
                // is zeroed except for its speed of 2, and 5 is new and starts with speed 0.
                auto moved = trackerTable(3, vector(5, 6, 7), 0.5);
                moved->speed = vector(1, 0, 0);
                return rig.ask(trackersOf({moved, trackerTable(5, vector(1, 2, 3), 0.8)}));
            },
            "t3(5,6,7 v0.5 s1) t4(0,0,0 v0 s2) t5(1,2,3 v0.800000011920929 s0) sim0 cams0"},
        RequestCase {"EmptyTrackerListZeroesAll", false, [](CoreRequests& rig) { return rig.ask(trackersOf({})); },
            "t3(0,0,0 v0 s2) t4(0,0,0 v0 s2) sim0 cams0"},
        RequestCase {"TrackerWithoutVectorsKeepsItsPlace", false,
            [](CoreRequests& rig) { return rig.ask(trackersOf({trackerTable(4, nullptr, 0.8), trackerTable(0, nullptr, 1)})); },
            "t3(0,0,0 v0 s2) t4(2,2,2 v0.800000011920929 s2) sim0 cams0"},
        RequestCase {"TrackersAboveTheCapAreNotCreated", false,
            [](CoreRequests& rig) { return rig.ask(trackersOf({trackerTable(257, vector(1, 1, 1), 1), trackerTable(256, vector(1, 1, 1), 1)})); },
            "t3(0,0,0 v0 s2) t4(0,0,0 v0 s2) t256(1,1,1 v1 s0) sim0 cams0"},
        RequestCase {"TrackersIgnoredUnderTheSimulator", true,
            [](CoreRequests& rig) { return rig.ask(trackersOf({trackerTable(7, vector(1, 1, 1), 1)})); }, UNCHANGED + "sim0 cams0"},
        RequestCase {"DetectionsByDetector", false,
            [](CoreRequests& rig) {
                // Detector 0 goes to the plain model and 1 to the pose model. Detector 2 belongs
                // to neither and leaves no trace, yet ask() still requires an answer to it.
                rig.ask(withDetector<netfbs::Detection2DsAvailableRequestT>(0));
                rig.ask(withDetector<netfbs::Detection2DsAvailableRequestT>(2));
                return rig.ask(withDetector<netfbs::Detection2DsAvailableRequestT>(1));
            },
            UNCHANGED + "plain:detections pose:detections sim0 cams0"},
        RequestCase {"TracksByDetector", false,
            [](CoreRequests& rig) {
                // Sent in another order than the detections above, with the same grouping in the
                // expected text because state() lists the plain model first.
                rig.ask(withDetector<netfbs::Track2DsAvailableRequestT>(1));
                rig.ask(withDetector<netfbs::Track2DsAvailableRequestT>(2));
                return rig.ask(withDetector<netfbs::Track2DsAvailableRequestT>(0));
            },
            UNCHANGED + "plain:tracks pose:tracks sim0 cams0"},
        RequestCase {"Detections3D", false, [](CoreRequests& rig) { return rig.ask(netfbs::Detection3DsAvailableRequestT()); },
            UNCHANGED + "3d:3d sim0 cams0"},
        RequestCase {"ViewsIgnoredUnderTheSimulator", true,
            [](CoreRequests& rig) {
                // With the simulator enabled these requests are answered but must not reach a
                // model. The first three need just an answer, the last must also be Ok.
                rig.ask(withDetector<netfbs::Detection2DsAvailableRequestT>(0));
                rig.ask(withDetector<netfbs::Track2DsAvailableRequestT>(0));
                rig.ask(classesOf(1, 2, true));
                return rig.ask(netfbs::Detection3DsAvailableRequestT());
            },
            UNCHANGED + "sim0 cams0"},
        RequestCase {"SimulationAppliedEvenUnderTheSimulator", true,
            [](CoreRequests& rig) {
                // The simulated flag is the one request here that the simulator setting does not
                // suppress, which is why the text shows sim1.
                netfbs::VornSimulationT simulation;
                simulation.simulated = true;
                return rig.ask(simulation);
            },
            UNCHANGED + "sim1 cams0"},
        RequestCase {"ClassesOfANewCamera", false, [](CoreRequests& rig) { return rig.ask(classesOf(1, 2, true)); },
            UNCHANGED + "sim0 cams1"},
        RequestCase {"ClassesWithoutClassesAddNoCamera", false, [](CoreRequests& rig) { return rig.ask(classesOf(1, 2, false)); },
            UNCHANGED + "sim0 cams0"}),
    [](const ::testing::TestParamInfo<RequestCase>& param) { return std::string(param.param.name); });

TEST(VornEngineTrackers, CreatedTrackerIsMarkedReceivedAndTheCapWarnsOncePerRequest)
{
    CoreRequests rig;
    rig.startConnected();
    Log log;
    // Uid 5 is created, while 300 and 301 both exceed the cap of 256. Two refusals in one request
    // still give a single warning.
    EXPECT_EQ(rig.ask(trackersOf({trackerTable(5, vector(1, 2, 3), 1), trackerTable(300, nullptr, 1), trackerTable(301, nullptr, 1)})),
        netfbs::Result::Ok);
    EXPECT_TRUE(rig.show.trackerList()->item(5)->trackerReceivedOnce());
    EXPECT_EQ(log.count("Trackers above uid 256 are not created"), 1);
}

// The core's tracker updates of a steady show (the same trackers, every value changed each time)
// are applied and answered without one allocation, however many trackers.
TEST(VornEngineTrackers, SteadyUpdatesAllocateNothing)
{
    TrackerList trackers;
    for (std::uint32_t uid = 1; uid <= 64; ++uid)
        trackers.insert(uid);
    // Replaces the network socket, so no socket thread or system call adds allocations of its own
    // to the count.
    auto* socket = new testing::InProcessVornSocket;
    socket->setKeeping(false);
    VornEngine engine(socket, nullptr);
    engine.setTrackers(&trackers);
    engine.start();
    std::vector<lumivex::net::SharedPacket> packets;
    // Builds two packets that differ in y (0 or 1) and in validity (0.75 or 0.5). Alternating
    // between them makes each update a real change and not a repeat that could be skipped.
    for (int round = 0; round < 2; ++round) {
        std::vector<std::shared_ptr<netfbs::TrackerT>> tables;
        for (std::uint32_t uid = 1; uid <= 64; ++uid)
            tables.push_back(trackerTable(uid, vector(uid, round, 1), round ? 0.5 : 0.75));
        const QByteArray bytes = testing::coreRequestMessage(std::uint32_t(round + 1), trackersOf(tables));
        // The packets are complete before the measurement starts, so building and copying them is
        // not counted.
        auto packet = std::make_shared<lumivex::net::TRecycledPacket<lumivex::net::Packet>>(std::size_t(bytes.size()));
        std::memcpy(packet->buffer(), bytes.constData(), std::size_t(bytes.size()));
        packets.push_back(packet);
    }
    // Lets buffers and pools grow to their lasting size. The packets are used in the order 0, 1,
    // 0, 1, so the measured packet 0 again differs from the state before it.
    for (int warm = 0; warm < 4; ++warm) {
        engine.onPacketReceived(packets[std::size_t(warm & 1)]);
        // Work that the engine has queued must run inside each round; otherwise it would fall into
        // the measurement or escape it.
        common::testing::runQueued();
    }
    std::size_t allocations = 0;
    {
        // The counter lives in a scope of its own and its value is copied out, which keeps
        // allocations made by the EXPECT macros out of the result.
        const common::testing::MallocCounter counter;
        engine.onPacketReceived(packets[0]);
        common::testing::runQueued();
        allocations = counter.allocations();
    }
    EXPECT_EQ(allocations, 0u);
    // Four warm-up updates and the measured one.
    EXPECT_EQ(socket->sentCount(), 5u) << "every update answered";
    // The y of 0 comes from packet 0, which proves that the measured update was applied and not
    // just answered.
    EXPECT_EQ(trackers.item(64)->position(), QVector3D(64, 0, 1));
}

// Keypoints by index: 0, 1, 3 keeps 0 and 1; joints to a dropped keypoint are refused.
TEST(VornEngineClasses, KeypointsRunWithoutGapsAndASecondDescriptionReplaces)
{
    CoreRequests rig;
    rig.startConnected();
    const auto description = [](std::vector<std::uint32_t> indexes, std::vector<std::pair<std::uint32_t, std::uint32_t>> joints) {
        auto info = std::make_shared<netfbs::ClassInfoT>();
        info->uid = 4;
        for (const std::uint32_t index : indexes) {
            auto keypoint = std::make_shared<netfbs::KeypointInfoT>();
            keypoint->index = index;
            // The name joins the keypoint's index with its place in the message, as size() is read
            // before the push. For the indexes 3, 1, 0, 0 this gives k3_0, k1_1, k0_2 and k0_3, so
            // duplicates can be told apart.
            keypoint->name = "k" + std::to_string(index) + "_" + std::to_string(info->keypoints.size());
            keypoint->color = vector(1, 0.5, 2);
            info->keypoints.push_back(keypoint);
        }
        for (const auto& [from, to] : joints) {
            auto joint = std::make_shared<netfbs::KeypointJointT>();
            joint->from = from;
            joint->to = to;
            info->joints.push_back(joint);
        }
        netfbs::ClassesInfoT request = classesOf(1, 2, false);
        request.classes = {info};
        return request;
    };
    // Out of order, with index 0 twice and index 2 missing. The run from 0 ends at the gap, so 3
    // is dropped, and the joint from 1 to 3 goes with it.
    rig.ask(description({3, 1, 0, 0}, {{0, 1}, {1, 3}}));
    ASSERT_EQ(rig.keypoints.count(), 1);
    KeypointCameraModel* camera = rig.keypoints.get(0);
    EXPECT_EQ(camera->deviceUid(), 1);
    EXPECT_EQ(camera->cameraUid(), 2);
    ASSERT_EQ(camera->count(), 1);
    KeypointModel* model = camera->get(0);
    EXPECT_EQ(model->classId(), 4);
    ASSERT_EQ(model->infoModel()->count(), 2);
    EXPECT_EQ(model->infoModel()->get(0)->name(), QStringLiteral("k0_2")); // the first of the two index 0
    EXPECT_EQ(model->infoModel()->get(1)->name(), QStringLiteral("k1_1"));
    EXPECT_EQ(model->infoModel()->get(0)->color(), QColor::fromRgbF(1, 0.5, 1)); // clamped
    ASSERT_EQ(model->jointModel()->count(), 1);
    EXPECT_EQ(model->jointModel()->get(0)->fromKeypoint(), QStringLiteral("k0_2"));
    EXPECT_EQ(model->jointModel()->get(0)->toKeypoint(), QStringLiteral("k1_1"));
    // The joint was sent without a color, which arrives as an invalid QColor and not as black.
    EXPECT_FALSE(model->jointModel()->get(0)->color().isValid());

    // The same device, camera and class again. The checks below go through the pointers taken
    // before, so they expect the existing camera and class models to be refilled, not replaced.
    rig.ask(description({0, 1, 2}, {{2, 0}}));
    ASSERT_EQ(rig.keypoints.count(), 1);
    ASSERT_EQ(camera->count(), 1);
    EXPECT_EQ(model->infoModel()->count(), 3);
    ASSERT_EQ(model->jointModel()->count(), 1);
    EXPECT_EQ(model->jointModel()->get(0)->fromKeypoint(), QStringLiteral("k2_2"));
}

} // namespace
} // namespace tesmir
