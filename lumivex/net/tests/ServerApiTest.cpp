/*
 * Exercises the request side of ServerApi, and briefly ClientApi, against a recorder that takes
 * the place of the connection. A call takes over its request object and hands message bytes to the
 * recorder's writer; the tests then read those bytes back. An accepted request stays pending until
 * an answer with its id arrives or clearQueues ends it, while a refused one is reported at once.
 */
#include "TransactionRecorder.h"

#include "lumivex/net/ClientApi.h"
#include "lumivex/net/RecycledFrame.h"
#include "lumivex/net/ServerApi.h"

#include <gtest/gtest.h>

using namespace lumivex::net;
using lumivex::net::testing::answerPacket;
using lumivex::net::testing::TransactionRecorder;

namespace {

// Members are destroyed in reverse order, so api goes before the recorder that supplied its
// writer.
class Api : public ::testing::Test {
protected:
    Api() { api.setWriteTransactionCallback(recorder.writer()); }

    // Captures the fixture, so the callback may run late, and keeps results in the order they come
    // in.
    ApiCallback counting()
    {
        return [this](const ApiAnswer& answer) { results.push_back(answer.result); };
    }

    const fbs::MessageRequest* lastRequest() const { return recorder.last()->request(); }

    TransactionRecorder recorder;
    ServerApi api;
    std::vector<fbs::Result> results;
};

TEST_F(Api, ARefusedRequestCallsBackBeforeReturningFalse)
{
    // Having no writer and having one that refuses must look the same to the caller.
    for (const bool withWriter : {false, true}) {
        results.clear();
        recorder.accept = false;
        api.setWriteTransactionCallback(withWriter ? recorder.writer() : TransactionServer::Writer());
        auto request = std::make_unique<fbs::KillTrackerRequestT>();
        bool calledBeforeReturn = false;
        const bool sent = api.killTracker(request, [&](const ApiAnswer& answer) {
            results.push_back(answer.result);
            calledBeforeReturn = true;
        });
        EXPECT_FALSE(sent);
        EXPECT_TRUE(calledBeforeReturn);
        EXPECT_EQ(results, std::vector<fbs::Result> {fbs::Result::ServiceUnAvailable});
        // The request is consumed even when sending fails, so a retry needs a new object.
        EXPECT_EQ(request, nullptr);
        EXPECT_EQ(api.pendingCount(), 0u);
    }
    auto request = std::make_unique<fbs::KillTrackerRequestT>();
    // An empty callback is allowed on the failing path too.
    EXPECT_FALSE(api.killTracker(request, {}));
    EXPECT_EQ(api.pendingCount(), 0u);
}

TEST_F(Api, AnAcceptedRequestWaitsForItsAnswer)
{
    auto area = std::make_unique<fbs::RegisterActionAreaRequestT>();
    area->action_area = std::make_shared<fbs::ActionAreaT>();
    ASSERT_TRUE(api.registerActionArea(area, counting()));
    // The api chose the id, so the test takes it from the message that was sent.
    const auto id = recorder.last()->id();
    EXPECT_TRUE(api.isPending(id));
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(lastRequest()->request_type(), fbs::Request::RegisterActionAreaRequest);
    // No result is passed for this answer, and it counts as Ok.
    ASSERT_TRUE(api.onMessageReceived(answerPacket(id, std::nullopt)));
    EXPECT_EQ(results, std::vector<fbs::Result> {fbs::Result::Ok});
}

TEST_F(Api, NullObjectsAndEmptyListsAreSentAsEmptyTables)
{
    auto settings = std::make_unique<fbs::UpdateVornSettingsRequestT>();
    ASSERT_TRUE(api.updateVornSettings(settings, {}));
    EXPECT_EQ(lastRequest()->request_as_UpdateVornSettingsRequest()->settings(), nullptr);

    ClientApi core;
    core.setWriteTransactionCallback(recorder.writer());
    auto trackers = std::make_unique<fbs::UpdateTrackersRequestT>();
    ASSERT_TRUE(core.updateTrackers(trackers, {}));
    // An empty list is not written, so a reader gets nullptr rather than a vector of size 0 and
    // has to check for it.
    EXPECT_EQ(lastRequest()->request_as_UpdateTrackersRequest()->trackers(), nullptr);

    auto device = std::make_unique<fbs::RegisterDeviceRequestT>();
    ASSERT_TRUE(api.registerDevice(device, {}));
    EXPECT_EQ(lastRequest()->request_as_RegisterDeviceRequest()->device(), nullptr);
}

TEST_F(Api, ADeviceFrameTravelsInItsOrderAndLivesUntilAnswered)
{
    std::vector<std::weak_ptr<const DeviceFrame>> watched;
    for (int i = 0; i < 3; ++i) {
        auto deviceFrame = std::make_shared<DeviceFrame>();
        // The uids descend, so sorting on the way would show up below.
        for (const std::uint32_t camera : {5, 2}) {
            auto frame = std::make_shared<RecycledFrame>(4);
            frame->cameraUid = camera;
            deviceFrame->append(frame);
        }
        watched.push_back(deviceFrame);
        // The pointer is moved in, which leaves the weak pointer as the test's only link to the
        // frame.
        ASSERT_TRUE(api.updateFrame(SharedConstDeviceFrame(std::move(deviceFrame)), counting()));
    }
    const auto* frames = lastRequest()->request_as_UpdateFrameRequest()->frame()->frames();
    ASSERT_EQ(frames->size(), 2u);
    EXPECT_EQ(frames->Get(0)->uid()->camera_uid(), 5u);
    EXPECT_EQ(frames->Get(1)->uid()->camera_uid(), 2u);
    EXPECT_FALSE(watched[0].expired());

    // Dropping the queue answers all three waiting requests and releases the frames they held.
    api.clearQueues();
    EXPECT_EQ(results, std::vector<fbs::Result>(3, fbs::Result::ServiceUnAvailable));
    for (const auto& frame : watched)
        EXPECT_TRUE(frame.expired());
}

TEST_F(Api, EveryCallSendsItsRequestType)
{
    auto device = std::make_unique<fbs::RegisterDeviceRequestT>();
    auto unRegisterDevice = ServerApi::makeUnRegisterDevice(3);
    auto frame = std::make_unique<fbs::UpdateFrameRequestT>();
    auto unRegisterArea = std::make_unique<fbs::UnRegisterActionAreaRequestT>();
    auto beacon = std::make_unique<fbs::RegisterImuBeaconRequestT>();
    auto unRegisterBeacon = std::make_unique<fbs::UnRegisterImuBeaconRequestT>();
    api.registerDevice(device, {});
    api.unRegisterDevice(unRegisterDevice, {});
    api.updateFrame(frame, {});
    api.unRegisterActionArea(unRegisterArea, {});
    api.registerImuBeacon(beacon, {});
    api.unRegisterImuBeacon(unRegisterBeacon, {});
    // Read from the recorded bytes, so the comparison covers the order of sending as well as the
    // type written.
    std::vector<fbs::Request> types;
    for (const auto& bytes : recorder.sent)
        types.push_back(fbs::GetMessage(bytes.data())->request()->request_type());
    EXPECT_EQ(types,
        (std::vector<fbs::Request> {fbs::Request::RegisterDeviceRequest, fbs::Request::UnRegisterDeviceRequest, fbs::Request::UpdateFrameRequest,
            fbs::Request::UnRegisterActionAreaRequest, fbs::Request::RegisterImuBeaconRequest, fbs::Request::UnRegisterImuBeaconRequest}));
}

} // namespace
