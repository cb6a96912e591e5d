#pragma once

#include "engines/BaseEngine.h"
#include "engines/vorn/VornFrameBottleneckLimiter.h"

#include "lumivex/DeviceList.h"
#include "lumivex/net/Frame.h"
#include "lumivex/net/Packet.h"
#include "lumivex/net/ServerApi.h"
#include "lumivex/net/tcp/Socket.h"

#include "model/show/ActionAreaList.h"
#include "model/show/ImuBeaconList.h"
#include "model/SignalMerger.h"
#include "model/show/TrackerList.h"
#include "model/show/UwbTagList.h"
#include "model/show/Vorn.h"
#include "model/Timestamp.h"

#include "common/qt/RateLimitedLogger.h"

#include <QVector3D>

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace tesmir {

class EngineSlots;
class IDetection2DModel;
class IDetection3DModel;
class ITrack2DModel;
class KeypointCamerasModel;

// The client of the Vorn tracking core: one TCP link to the settings' address, over which it
// uploads the settings, registers the devices and action areas of the show, streams camera
// frames (a few per camera in flight), UWB tag measures and IMU beacons, and serves the core's
// own requests (trackers, detections, tracks, poses, simulation state). Sockets and signals
// drive it; it is never ticked. Main thread; the socket writes from its own worker.
class VornEngine : public BaseEngine {
    Q_OBJECT
    Q_PROPERTY(lumivex::net::tcp::Socket* vornSocket READ vornSocket CONSTANT)
    Q_PROPERTY(tesmir::Vorn* settings READ settings WRITE setSettings NOTIFY settingsChanged)
    Q_PROPERTY(lumivex::DeviceList* devices READ devices WRITE setDevices NOTIFY devicesChanged)
    Q_PROPERTY(tesmir::TrackerList* trackers READ trackers WRITE setTrackers NOTIFY trackersChanged)
    Q_PROPERTY(tesmir::ActionAreaList* actionAreas READ actionAreas WRITE setActionAreas NOTIFY actionAreasChanged)
    Q_PROPERTY(tesmir::ImuBeaconList* imuBeacons READ imuBeacons WRITE setImuBeacons NOTIFY imuBeaconsChanged)
    Q_PROPERTY(tesmir::UwbTagList* uwbTags READ uwbTags WRITE setUwbTags NOTIFY uwbTagsChanged)

public:
    struct UwbTagMeasure {
        std::uint32_t tagUid = 0;
        QVector3D position;
        QVector3D standardDeviation;
    };

    // The core names trackers by uid and the engine creates each one it names: above this uid it
    // creates none, so a faulty or hostile core cannot grow the saved show without end.
    static constexpr std::uint32_t DEFAULT_MAX_TRACKER_UID = 256;
    // Frames in flight per camera counted by `computeMaxPipelineFrameCount`.
    static constexpr std::uint32_t PIPELINE_FRAMES_PER_CAMERA = 3;
    // The lines about requests the link refuses: a few in full, then a count per second.
    static constexpr common::LogBudget REFUSED_SEND_LINE_BUDGET {16, 1000};

    explicit VornEngine(QObject* parent = nullptr);
    // Takes `socket` (adopted as a child) in place of a TCP one: for links that stay in the
    // process, such as the fuzz entry's.
    VornEngine(lumivex::net::tcp::Socket* socket, QObject* parent);
    ~VornEngine() override;

    // Fills the root engine's Vorn place: this engine, handed the show's devices, settings,
    // action areas, trackers, IMU beacons and UWB tags in that order.
    static void fillSlot(EngineSlots& places);

    lumivex::net::tcp::Socket* vornSocket() const { return _socket; }
    Vorn* settings() const { return _settings; }
    lumivex::DeviceList* devices() const { return _devices; }
    TrackerList* trackers() const { return _trackers; }
    ActionAreaList* actionAreas() const { return _actionAreas; }
    ImuBeaconList* imuBeacons() const { return _imuBeacons; }
    UwbTagList* uwbTags() const { return _uwbTags; }
    IDetection2DModel* detection2DModel() const { return _detection2DModel; }
    ITrack2DModel* track2DModel() const { return _track2DModel; }
    IDetection3DModel* detection3DModel() const { return _detection3DModel; }
    IDetection2DModel* poseDetection2DModel() const { return _poseDetection2DModel; }
    ITrack2DModel* poseTrack2DModel() const { return _poseTrack2DModel; }
    KeypointCamerasModel* poseKeypointModel() const { return _poseKeypointModel; }

    bool isConnected() const;
    bool simulated() const { return _simulated; }
    const VornFrameBottleneckLimiter& frameLimiter() const { return _frameLimiter; }
    // Requests sent and not answered yet.
    std::size_t pendingRequestCount() const { return _server->pendingCount(); }
    std::uint32_t maxTrackerUid() const { return _maxTrackerUid; }
    void setMaxTrackerUid(std::uint32_t value) { _maxTrackerUid = value; }
    // Three frames for every camera of every connected device.
    std::uint32_t computeMaxPipelineFrameCount() const;

    virtual bool setSettings(Vorn* settings);
    virtual bool setDevices(lumivex::DeviceList* devices);
    virtual bool setTrackers(TrackerList* trackers);
    virtual bool setActionAreas(ActionAreaList* actionAreas);
    virtual bool setImuBeacons(ImuBeaconList* imuBeacons);
    virtual bool setUwbTags(UwbTagList* uwbTags);
    virtual bool setDetection2DModel(IDetection2DModel* model);
    virtual bool setTrack2DModel(ITrack2DModel* model);
    virtual bool setDetection3DModel(IDetection3DModel* model);
    virtual bool setPoseDetection2DModel(IDetection2DModel* model);
    virtual bool setPoseTrack2DModel(ITrack2DModel* model);
    virtual bool setPoseKeypointModel(KeypointCamerasModel* model);

    // One camera frame of a watched device, sent unless its camera is at its in-flight limit.
    void updateFrame(const lumivex::Device* device, const lumivex::net::SharedFrame& frame);
    void sendUwbTagsConfig();
    // Enabled and of a type the core tracks with.
    static bool shouldActionAreaBeReplicated(const ActionArea* area);

    // One packet from the core; a packet the transaction layer rejects restarts the link.
    void onPacketReceived(const lumivex::net::SharedPacket& packet);

    void onStart() override;
    void onStop() override;
    void onUpdate(qulonglong) override {}

public slots:
    void onConnectedChanged();
    void restart();
    void killTracker(uint trackerUid);
    void sendImuBeaconMeasure(const tesmir::ImuBeacon* beacon);
    void sendImuBeaconLost(const tesmir::ImuBeacon* beacon, std::optional<std::uint32_t> uid = std::nullopt);

signals:
    void settingsChanged();
    void devicesChanged();
    void trackersChanged();
    void actionAreasChanged();
    void imuBeaconsChanged();
    void uwbTagsChanged();
    void detection2DModelChanged();
    void track2DModelChanged();
    void detection3DModelChanged();
    void poseDetection2DModelChanged();
    void poseTrack2DModelChanged();
    void poseKeypointModelChanged();

protected:
    void connectToShow() override;
    void disconnectFromShow() override;

private:
    using Answer = lumivex::net::SharedTransactionAnswer;

    bool writeTransaction(const lumivex::net::SharedTransaction& transaction);
    void onSocketError(int error, const QString& description);
    void onResetState();
    void runConnectSequence();
    void runLossSequence();

    // Settings
    void connectToSettings();
    void disconnectFromSettings();
    void updateSettings(const Vorn* settings);
    void restartIfRunning();

    // Devices
    void connectToDevices();
    void disconnectFromDevices();
    void connectToDevice(const lumivex::Device* device);
    void disconnectFromDevice(const lumivex::Device* device, std::uint32_t uid);
    void updateDevice(const lumivex::Device* device);
    void unregisterDevice(const lumivex::Device* device, std::optional<std::uint32_t> uid = std::nullopt);
    void onDeviceStateChanged(const lumivex::Device* device);

    // Action areas
    void connectToActionAreas();
    void disconnectFromActionAreas();
    void connectToActionArea(const ActionArea* area);
    void disconnectFromActionArea(const ActionArea* area, std::uint32_t uid);
    void updateActionArea(const ActionArea* area);
    void registerActionArea(const ActionArea* area);
    void unregisterActionArea(const ActionArea* area, std::optional<std::uint32_t> uid = std::nullopt);

    // IMU beacons and UWB tags
    void connectToImuBeacons();
    void disconnectFromImuBeacons();
    void connectToImuBeacon(const ImuBeacon* beacon);
    void disconnectFromImuBeacon(const ImuBeacon* beacon, std::uint32_t uid);
    void connectToUwbTags();
    void disconnectFromUwbTags();
    void connectToUwbTag(const UwbTag* tag);
    void disconnectFromUwbTag(const UwbTag* tag, std::uint32_t uid);
    bool kitFilterRejects(const UwbTag* tag) const;
    bool uwbTagsDisabled() const { return _settings && !_settings->enableUwbTags(); }
    void onUwbLiveMeasure(const UwbTag* tag);
    void onUwbPlaybackMeasure(const UwbTag* tag);
    void queueMeasure(const UwbTagMeasure& measure);
    void sendUwbTagMeasures();

    // Requests of the core
    void registerRequestHandlers();
    bool simulatorOn() const;
    // Result Ok, from the server's recycled answers.
    Answer ok();
    Answer onUpdateTrackers(const lumivex::net::fbs::UpdateTrackersRequest* request);
    Answer onVornSimulation(const lumivex::net::fbs::VornSimulation* request);
    Answer onDetection2Ds(const lumivex::net::fbs::Detection2DsAvailableRequest* request);
    Answer onTrack2Ds(const lumivex::net::fbs::Track2DsAvailableRequest* request);
    Answer onDetection3Ds(const lumivex::net::fbs::Detection3DsAvailableRequest* request);
    Answer onClassesInfo(const lumivex::net::fbs::ClassesInfo* request);

    SignalMerger* _settingsMerger = nullptr;
    SignalMerger* _measureMerger = nullptr;
    std::shared_ptr<lumivex::net::ServerApi> _server;
    lumivex::net::tcp::Socket* _socket = nullptr;
    VornFrameBottleneckLimiter _frameLimiter;
    std::unordered_map<std::uint32_t, UwbTagMeasure> _measureBatch;
    std::unordered_map<std::uint32_t, std::uint64_t> _firstLiveMeasureTimes;
    bool _simulated = false;
    // The socket error last logged, cleared when the link comes up: a core that stays away is
    // reported once, not at every reconnection attempt.
    QString _loggedSocketError;
    std::uint32_t _maxTrackerUid = DEFAULT_MAX_TRACKER_UID;
    // The uids of the last tracker update, sorted; kept so that an update allocates nothing.
    std::vector<std::uint32_t> _seenTrackerUids;

    Vorn* _settings = nullptr;
    lumivex::DeviceList* _devices = nullptr;
    TrackerList* _trackers = nullptr;
    ActionAreaList* _actionAreas = nullptr;
    ImuBeaconList* _imuBeacons = nullptr;
    UwbTagList* _uwbTags = nullptr;
    IDetection2DModel* _detection2DModel = nullptr;
    ITrack2DModel* _track2DModel = nullptr;
    IDetection3DModel* _detection3DModel = nullptr;
    IDetection2DModel* _poseDetection2DModel = nullptr;
    ITrack2DModel* _poseTrack2DModel = nullptr;
    KeypointCamerasModel* _poseKeypointModel = nullptr;
    // The lines each request of the core can cause: a flood of them must not bury the log.
    common::qt::RateLimitedLogger<Timestamp> _requestLines;
    // While the link is down, every IMU measure a phone sends is refused with its lines.
    common::qt::RateLimitedLogger<Timestamp> _refusedSendLines;
};

} // namespace tesmir
