// What the Vorn engine streams to the core: camera frames, UWB tag configuration and measures,
// IMU beacons and kill requests.
#include "engines/vorn/VornEngine.h"

#include "engines/vorn/LvnetWrite.h"

#include "lumivex/net/DeviceFrame.h"
#include "lumivex/net/TransactionT.h"

#include "model/Logger.h"
#include "model/show/Show.h"
#include "model/show/Timecode.h"
#include "model/Timestamp.h"

#include <algorithm>

namespace tesmir {

namespace lvfbs = lumivex::net::fbs;

namespace {

// Sends a request the engine builds itself; false when the link refused it (its pending id is
// then gone again).
template <class Object>
bool sendOwnRequest(lumivex::net::ServerApi& server, std::unique_ptr<Object> request)
{
    // Ownership passes to the transaction, so the caller's pointer is empty afterwards even when
    // the send is refused.
    return server.sendRequest(std::make_shared<lumivex::net::TransactionT<Object>>(std::move(request), nullptr));
}

} // namespace

// A frame passes the state checks, then takes a slot in the limiter, and only then is wrapped and
// sent. The answer callback gives the slot back, which lets a later frame of the same camera
// through.
void VornEngine::updateFrame(const lumivex::Device* device, const lumivex::net::SharedFrame& frame)
{
    if (!frame || !isConnected() || _simulated || !device->enableVorn())
        return;
    // The uids are copied out so that the callback can name the slot without keeping the frame
    // itself alive.
    const std::uint32_t deviceUid = frame->deviceUid;
    const std::uint32_t cameraUid = frame->cameraUid;
    const std::uint32_t frameUid = frame->frameUid;
    // The slot is taken before the send, so an answer that comes back during the send already
    // finds it. With a limit of 2 and frames 10 and 11 unanswered, frame 12 is dropped here for
    // good; once 10 is answered, frame 13 gets in.
    if (!_frameLimiter.pushFrame(deviceUid, cameraUid, frameUid)) {
        Logger::VORN->warn("[{}] Vorn frame pipeline is bottleneckned for camera {}:{}. Camera Frames already in pipeline "
                           "{}. Total Frames in pipeline {}",
            static_cast<const void*>(this), deviceUid, cameraUid, _frameLimiter.getCurrentPushedFrameCount(deviceUid, cameraUid),
            _frameLimiter.getTotalCurrentPushedFrameCount());
        return;
    }
    auto deviceFrame = std::make_shared<lumivex::net::DeviceFrame>();
    deviceFrame->append(frame);
    deviceFrame->setId(device->uid());
    // Every admitted frame is answered once, by the core or with ServiceUnAvailable.
    const auto answered = [this, deviceUid, cameraUid, frameUid](const lumivex::net::ApiAnswer&) {
        // The result is not looked at: a failed frame must free its slot too, or its camera would
        // stay blocked once the limit is reached.
        _frameLimiter.popFrame(deviceUid, cameraUid, frameUid);
    };
    if (!_server->updateFrame(lumivex::net::SharedConstDeviceFrame(std::move(deviceFrame)), answered))
        Logger::VORN->warn("Fail to send update frame");
}

void VornEngine::killTracker(uint trackerUid)
{
    Logger::VORN->info("[{}] Kill Tracker {}", static_cast<const void*>(this), trackerUid);
    auto request = std::make_unique<lvfbs::KillTrackerRequestT>();
    request->uid = trackerUid;
    // The empty callback means the core's answer to the kill is not used; only a refused send is
    // logged.
    if (!_server->killTracker(request, {}))
        Logger::VORN->warn("Fail to kill tracker");
}

// IMU beacons

void VornEngine::connectToImuBeacons()
{
    if (!_imuBeacons)
        return;
    // Beacons already in the model are connected by hand, because the insert handler below covers
    // only later ones.
    for (const auto& row : _imuBeacons->rows())
        connectToImuBeacon(row.item);
    _imuBeacons->onInserted(this, [this](ImuBeacon* beacon) { connectToImuBeacon(beacon); });
    _imuBeacons->onRemoved(this, [this](ImuBeacon* beacon, std::uint32_t uid) { disconnectFromImuBeacon(beacon, uid); });
}

void VornEngine::disconnectFromImuBeacons()
{
    if (!_imuBeacons)
        return;
    // Handlers on the model go first, then each beacon is cut off and reported lost. This drops
    // all connections from the model to the engine, not just the two made in connectToImuBeacons.
    disconnect(_imuBeacons, nullptr, this, nullptr);
    for (const auto& row : _imuBeacons->rows())
        disconnectFromImuBeacon(row.item, row.uid);
}

void VornEngine::connectToImuBeacon(const ImuBeacon* beacon)
{
    // With `this` as context, Qt ends the connection when the beacon or the engine is destroyed,
    // so the captured beacon pointer is not used after that.
    connect(beacon, &ImuBeacon::measureAvailable, this, [this, beacon] { sendImuBeaconMeasure(beacon); });
}

void VornEngine::disconnectFromImuBeacon(const ImuBeacon* beacon, std::uint32_t uid)
{
    // Measures are cut off before the lost request goes out; a measure sent after it would
    // register the beacon again.
    disconnect(beacon, nullptr, this, nullptr);
    sendImuBeaconLost(beacon, uid);
}

// Every measure registers the beacon anew with its whole record.
void VornEngine::sendImuBeaconMeasure(const ImuBeacon* beacon)
{
    auto request = std::make_unique<lvfbs::RegisterImuBeaconRequestT>();
    request->imu_beacon = lvnet::write(beacon);
    if (!sendOwnRequest(*_server, std::move(request)))
        _refusedSendLines.warn("Fail to send imu beacon measure");
}

void VornEngine::sendImuBeaconLost(const ImuBeacon* beacon, std::optional<std::uint32_t> uid)
{
    auto request = std::make_unique<lvfbs::UnRegisterImuBeaconRequestT>();
    // A uid passed in wins, then the beacon's own, then 0. The fallback is computed even when a
    // uid is given, so a non-null beacon must still be a live object.
    request->uid = uid.value_or(beacon ? beacon->uid() : 0);
    if (!sendOwnRequest(*_server, std::move(request)))
        _refusedSendLines.warn("Fail to send unregister imu beacon");
}

// UWB tags

void VornEngine::connectToUwbTags()
{
    if (!_uwbTags)
        return;
    for (const auto& row : _uwbTags->rows())
        connectToUwbTag(row.item);
    _uwbTags->onInserted(this, [this](UwbTag* tag) { connectToUwbTag(tag); });
    _uwbTags->onRemoved(this, [this](UwbTag* tag, std::uint32_t uid) { disconnectFromUwbTag(tag, uid); });
}

void VornEngine::disconnectFromUwbTags()
{
    if (!_uwbTags)
        return;
    disconnect(_uwbTags, nullptr, this, nullptr);
    for (const auto& row : _uwbTags->rows())
        disconnectFromUwbTag(row.item, row.uid);
}

void VornEngine::connectToUwbTag(const UwbTag* tag)
{
    // The whole configuration goes out again for each tag, so connecting three tags while
    // connected and running sends it three times.
    sendUwbTagsConfig();
    connect(tag, &UwbTag::measureAvailable, this, [this, tag] { onUwbLiveMeasure(tag); });
    connect(tag, &UwbTag::measureTimecodeAvailable, this, [this, tag] { onUwbPlaybackMeasure(tag); });
}

void VornEngine::disconnectFromUwbTag(const UwbTag* tag, std::uint32_t)
{
    disconnect(tag, nullptr, this, nullptr);
    // The configuration has no removal message for a single tag, so the complete list is sent
    // again.
    sendUwbTagsConfig();
}

// A tag is rejected only when both kit names are set and differ. With kit "A" in use, a tag of kit
// "B" is rejected, while tags of "A" and tags without a kit pass; with no show or no kit in use,
// all pass.
bool VornEngine::kitFilterRejects(const UwbTag* tag) const
{
    const QString used = show() ? show()->usedKitName() : QString();
    return !used.isEmpty() && !tag->kitName().isEmpty() && tag->kitName() != used;
}

// Sent even when empty: the core then assigns no tag to any track.
void VornEngine::sendUwbTagsConfig()
{
    if (!isConnected() || !running())
        return;
    auto request = std::make_unique<lvfbs::SetUwbTagConfigRequestT>();
    // With tags switched off the loop is skipped and an empty list goes out, which clears earlier
    // assignments in the core.
    if (_settings && _settings->enableUwbTags() && _uwbTags) {
        for (const auto& row : _uwbTags->rows()) {
            const UwbTag* tag = row.item;
            // Track uid 0 stands for no track, so such a tag is left out of the list.
            if (tag->trackUid() == 0 || kitFilterRejects(tag))
                continue;
            auto config = std::make_shared<lvfbs::UwbTagConfigT>();
            config->uid = tag->uid();
            config->track_uid = std::uint32_t(tag->trackUid());
            request->configs.push_back(std::move(config));
        }
    }
    if (!sendOwnRequest(*_server, std::move(request)))
        Logger::VORN->warn("Fail to send uwb tag config");
}

void VornEngine::onUwbLiveMeasure(const UwbTag* tag)
{
    if (kitFilterRejects(tag) || uwbTagsDisabled())
        return;
    queueMeasure({tag->uid(), tag->position(), tag->standardDeviation()});
    // emplace keeps an existing entry, so the stored time is that of the tag's first live measure
    // and later ones do not move it. The playback delay counts from there.
    _firstLiveMeasureTimes.emplace(tag->uid(), Timestamp::now());
}

// Playback measures count only while timecode playback is enabled. A tag with no live measure so
// far is queued at once; otherwise its playback measures wait until the delay since the first live
// one has passed.
void VornEngine::onUwbPlaybackMeasure(const UwbTag* tag)
{
    if (kitFilterRejects(tag) || !show() || !show()->timecodeObject()->playbackEnabled() || uwbTagsDisabled())
        return;
    const auto firstLive = _firstLiveMeasureTimes.find(tag->uid());
    if (firstLive != _firstLiveMeasureTimes.end()) {
        // A negative setting is raised to 0 before the cast, as it would otherwise wrap to a huge
        // unsigned delay. A setting of 5 gives 5000: with the first live measure at 20000, a
        // playback measure at 23000 is dropped and one at 25000 is queued.
        const std::uint64_t delayMs = std::uint64_t(std::max(show()->delayBeforeUsingPlaybackTag(), 0)) * 1000;
        if (Timestamp::now() - firstLive->second < delayMs)
            return;
    }
    queueMeasure({tag->uid(), tag->positionTimecode(), tag->standardDeviationTimecode()});
}

// The newest measure of a tag replaces the one waiting: the core wants where the tag is now.
void VornEngine::queueMeasure(const UwbTagMeasure& measure)
{
    // Live and playback measures share this one entry per tag, so whichever came last is sent.
    _measureBatch[measure.tagUid] = measure;
    _measureMerger->trigger();
}

// Turns the batch into one request. If tag 4 was measured three times and tag 9 once since the
// last send, the request holds two measures, with the last one for tag 4.
void VornEngine::sendUwbTagMeasures()
{
    if (!running() || !isConnected()) {
        // Nothing kept for later: by then these positions are stale.
        _measureBatch.clear();
        return;
    }
    // Unlike the tag configuration, an empty list of measures is not sent.
    if (_measureBatch.empty())
        return;
    auto request = std::make_unique<lvfbs::UwbTagMeasuresAvailableRequestT>();
    request->measures.reserve(_measureBatch.size());
    for (const auto& entry : _measureBatch) {
        auto measure = std::make_shared<lvfbs::UwbTagMeasureT>();
        measure->uid = entry.first;
        measure->position = lvnet::writeToVector3Net(entry.second.position);
        measure->position_std = lvnet::writeToVector3Net(entry.second.standardDeviation);
        request->measures.push_back(std::move(measure));
    }
    // Cleared whatever the send below returns, so refused measures are not tried again; the next
    // measure of each tag takes their place.
    _measureBatch.clear();
    if (!sendOwnRequest(*_server, std::move(request)))
        Logger::VORN->error("[{}] Fail to send uwb tag measures", static_cast<const void*>(this));
}

} // namespace tesmir
