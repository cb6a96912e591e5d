#pragma once

#include "engines/EngineSlots.h"
#include "engines/vorn/IDetection2DModel.h"
#include "engines/vorn/IDetection3DModel.h"
#include "engines/vorn/ITrack2DModel.h"
#include "engines/vorn/KeypointCamerasModel.h"
#include "engines/vorn/VornEngine.h"
#include "engines/vorn/testing/FakeVornCore.h"

#include "lumivex/net/tcp/Socket.h"

#include "model/show/Show.h"

#include "common/testing/WaitFor.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tesmir::testing {

namespace fbs = lumivex::net::fbs;

// A view model that notes what reaches it.
struct RecordingModel : IDetection2DModel, ITrack2DModel, IDetection3DModel {
    void clear() override { ++clears; }
    void onDetection2DsAvailableRequest(const fbs::Detection2DsAvailableRequest*) override { calls.push_back("detections"); }
    void onTrack2DsAvailableRequest(const fbs::Track2DsAvailableRequest*) override { calls.push_back("tracks"); }
    void onDetection3DsAvailableRequest(const fbs::Detection3DsAvailableRequest*) override { calls.push_back("3d"); }

    int clears = 0;
    std::vector<std::string> calls;
};

// A show, the fake core on loopback and an engine dialling it, handed the show's inputs the way
// the root engine hands them.
struct VornRig {
    Show show;
    FakeVornCore core;
    RecordingModel plain;
    RecordingModel pose;
    RecordingModel detections3D;
    KeypointCamerasModel keypoints;
    VornEngine engine;

    VornRig()
    {
        show.vornObject()->setPort(core.port());
        engine.setDetection2DModel(&plain);
        engine.setTrack2DModel(&plain);
        engine.setDetection3DModel(&detections3D);
        engine.setPoseDetection2DModel(&pose);
        engine.setPoseTrack2DModel(&pose);
        engine.setPoseKeypointModel(&keypoints);
    }

    // As the root engine runs its child: the show, start, then the lists.
    void start()
    {
        engine.setShow(&show);
        engine.start();
        handOut(&show);
    }
    void stop()
    {
        handOut(nullptr);
        engine.stop();
    }
    void handOut(Show* from)
    {
        EngineSlots places;
        VornEngine::fillSlot(places);
        places.slot(EngineSlotId::Vorn).handOut(engine, from);
    }

    bool connected() const { return engine.isConnected() && core.isConnected(); }
    void startConnected()
    {
        start();
        ASSERT_TRUE(common::testing::waitFor([this] { return connected(); }));
    }

    // Waits for a kill request of a uid nobody uses: TCP keeps order, so everything the engine
    // sent before it has arrived too.
    void sync()
    {
        // Merged signals of this turn go out first.
        QCoreApplication::sendPostedEvents();
        static std::uint32_t marker = 900000;
        const std::uint32_t uid = ++marker;
        engine.killTracker(uid);
        ASSERT_TRUE(common::testing::waitFor([&] {
            for (const auto& request : core.requests()) {
                if (request.type == fbs::Request::KillTrackerRequest && request.request<fbs::KillTrackerRequest>()->uid() == uid)
                    return true;
            }
            return false;
        }));
    }

    // The requests received since the last `skipReceived`, without the markers of `sync`.
    std::vector<FakeVornCore::Message> requests() const
    {
        std::vector<FakeVornCore::Message> kept;
        for (auto& request : core.requests()) {
            if (request.type != fbs::Request::KillTrackerRequest || request.request<fbs::KillTrackerRequest>()->uid() <= 900000)
                kept.push_back(std::move(request));
        }
        return kept;
    }
    std::vector<fbs::Request> requestTypes() const
    {
        std::vector<fbs::Request> types;
        for (const auto& request : requests())
            types.push_back(request.type);
        return types;
    }
};

} // namespace tesmir::testing
