/*
 * Keeps the tracking core's picture of the show in step with the show's objects. The setters tie
 * the engine to lists and settings, whose signals lead to small update requests; these go through
 * the server API and come back to writeTransaction, which hands them to the socket only while the
 * engine runs and is connected. Uploads skipped while the link is down are not queued:
 * runConnectSequence sends the current state afresh once it is up. Registered objects are
 * replaced, not patched, by an unregister followed by a register. Losing the link drops pending
 * requests and clears what the core had reported.
 */
#include "engines/vorn/VornEngine.h"

#include "common/Assign.h"
#include "engines/EngineSlots.h"
#include "engines/vorn/IDetection2DModel.h"
#include "engines/vorn/IDetection3DModel.h"
#include "engines/vorn/ITrack2DModel.h"
#include "engines/vorn/KeypointCamerasModel.h"
#include "engines/vorn/LvnetWrite.h"

#include "lumivex/net/tcp/Socket.h"

#include "model/show/ActionAreaType.h"
#include "model/Logger.h"
#include "model/show/Show.h"

#include <QMetaProperty>

#include <array>

namespace tesmir {

namespace lvfbs = lumivex::net::fbs;

namespace {

// The tuning the core is told of: any change of one of them uploads the settings again.
constexpr std::array<const char*, 21> TUNING_PROPERTIES = {"thermalBackgroundSubtractorFrameHistoryCount",
    "thermalBlobDetectorMinAreaPx", "thermalBlobDetectorMaxAreaPx", "thermalCnnDetectorNmsThreshold",
    "thermalCnnDetectorConfidenceThreshold", "visibleCnnDetectorNmsThreshold", "visibleCnnDetectorConfidenceThreshold",
    "thermalMergerCnnBoxMeanBgsThreshold", "thermalMergerCnnToBlobMinDistancePx", "matcherZOrphanProjection",
    "matcherDistanceToEpipolarLineThresholdPx", "trackerEngineAssociationMaxDistance", "trackerEngineDisappearedMaxTime",
    "trackerEngineSpawningDisappearedMaxTime", "trackerEngineTimeToSpawn", "trackerEngineFrequency", "trackerEngine2dMode",
    "trackerEngine2dModeZProjection", "actionAreaMatcherWorldScale", "actionAreaTrackerEngineWorldScale",
    "actionAreaKillingAreaWorldScale"};

// Playback counts as well as a live connection: a recorded device with no link of its own must
// still be known to the core for its frames to mean anything.
bool sendsToCore(const lumivex::Device* device) { return device->isConnected() || device->inPlayback(); }

} // namespace

VornEngine::VornEngine(QObject* parent)
    : VornEngine(new lumivex::net::tcp::Socket, parent)
{
}

// The server API has no socket of its own here; the engine joins the two. Received packets go from
// the socket to onPacketReceived and on to the server, and outgoing transactions go from the
// server through the callback to the socket.
VornEngine::VornEngine(lumivex::net::tcp::Socket* socket, QObject* parent)
    : BaseEngine(parent)
    , _measureMerger(new SignalMerger(this))
    , _server(std::make_shared<lumivex::net::ServerApi>())
    , _socket(socket)
    , _requestLines(Logger::VORN, fmt::format("[{}] Lines about the core's requests", static_cast<const void*>(this)))
    , _refusedSendLines(Logger::VORN, fmt::format("[{}] Lines about refused sends", static_cast<const void*>(this)),
          REFUSED_SEND_LINE_BUDGET)
{
    // Adopting the socket makes the engine its owner, so a caller that passes one in must not
    // delete it or keep it beyond the engine's life.
    _socket->setParent(this);
    _socket->setObjectName(QStringLiteral("vornSocket"));
    connect(_socket, &lumivex::net::tcp::Socket::socketError, this, &VornEngine::onSocketError);
    // The callback holds a bare pointer to the engine, so the server must not be made to write
    // once the engine is gone.
    _server->setWriteTransactionCallback(
        [this](const lumivex::net::SharedTransaction& transaction) { return writeTransaction(transaction); });
    connect(_socket, &lumivex::net::tcp::Socket::packetReceived, this, &VornEngine::onPacketReceived);
    connect(_socket, &lumivex::net::tcp::Socket::isConnectedChanged, this, &VornEngine::onConnectedChanged);
    registerRequestHandlers();
    // This merger lasts as long as the engine, unlike the settings merger, which is made and
    // dropped with each settings object.
    connect(_measureMerger, &SignalMerger::triggered, this, &VornEngine::sendUwbTagMeasures);
}

// Pending requests die with the server, without their callbacks: nothing of this engine is
// called once it goes.
VornEngine::~VornEngine() { disconnect(_socket, nullptr, this, nullptr); }

void VornEngine::fillSlot(EngineSlots& places)
{
    // The second function also runs with no show. The setters then receive null, and the engine
    // lets go of the former show's objects instead of keeping pointers to them.
    places.fill(
        EngineSlotId::Vorn, [](QObject* parent) { return new VornEngine(parent); },
        [](BaseEngine& engine, Show* show) {
            // The cast holds because the factory given just above creates a VornEngine for this
            // place.
            auto& vorn = static_cast<VornEngine&>(engine);
            vorn.setDevices(show ? show->lumivexDeviceList() : nullptr);
            vorn.setSettings(show ? show->vornObject() : nullptr);
            vorn.setActionAreas(show ? show->actionAreaList() : nullptr);
            vorn.setTrackers(show ? show->trackerList() : nullptr);
            vorn.setImuBeacons(show ? show->imuBeaconList() : nullptr);
            vorn.setUwbTags(show ? show->uwbObject()->tags() : nullptr);
        });
}

bool VornEngine::isConnected() const { return _socket->isConnected(); }

// Two connected devices with 2 and 4 cameras give 3 * 2 + 3 * 4 = 18. A device that is only in
// playback adds nothing, although sendsToCore accepts it. Without a device list the result is 0.
std::uint32_t VornEngine::computeMaxPipelineFrameCount() const
{
    if (!_devices)
        return 0;
    std::uint32_t count = 0;
    for (const auto& row : _devices->rows()) {
        if (row.item->isConnected())
            count += PIPELINE_FRAMES_PER_CAMERA * std::uint32_t(row.item->cameras()->count());
    }
    return count;
}

// Link

bool VornEngine::writeTransaction(const lumivex::net::SharedTransaction& transaction)
{
    // Checked before the connection, so that a send from a stopped engine is logged as such and
    // not as a lost link. Both refusals share one line budget, as a steady stream of measures can
    // cause them.
    if (!running()) {
        _refusedSendLines.error("[{}] Try to write transaction, when engine is stopped", static_cast<const void*>(this));
        return false;
    }
    if (!isConnected()) {
        _refusedSendLines.error(
            "[{}] Try to write transaction, when socket is disconnected", static_cast<const void*>(this));
        return false;
    }
    _socket->sendTransaction(transaction);
    // True means that the transaction was handed to the socket, not that the core received or
    // accepted it.
    return true;
}

// Only opens the link. The uploads wait for onConnectedChanged, since nothing can be sent before
// the socket reports a connection.
void VornEngine::onStart()
{
    // Forgetting the last error lets a new start report the same failure again, instead of staying
    // silent after a restart.
    _loggedSocketError.clear();
    // Chosen before start(), so that the link begins with its worker thread in place.
    _socket->setUseWorkerThread(true);
    if (_settings)
        _socket->start(_settings->address(), _settings->port());
    else
        _socket->start(Vorn::DEFAULT_ADDRESS, Vorn::DEFAULT_PORT);
}

void VornEngine::onStop()
{
    // The socket goes first, so that requests are dropped from the queues when the link can no
    // longer answer them.
    _socket->stop();
    _server->clearQueues();
}

void VornEngine::restart()
{
    Logger::VORN->info("[{}] Restart Vorn", static_cast<const void*>(this));
    stop();
    start();
}

// A stopped engine needs nothing here, because onStart reads the address and port from the
// settings anew.
void VornEngine::restartIfRunning()
{
    if (running())
        restart();
}

void VornEngine::onPacketReceived(const lumivex::net::SharedPacket& packet)
{
    // A packet can still arrive after a stop. It is dropped before it reaches the server, so that
    // no request handler changes the show on behalf of a stopped engine.
    if (!running()) {
        _requestLines.error("[{}] Receive packet when not running", static_cast<const void*>(this));
        return;
    }
    if (_server->onMessageReceived(packet))
        return;
    Logger::VORN->error("[{}] Receive corrupted packet from vorn of length {}", static_cast<const void*>(this),
        packet ? packet->length() : 0);
    // After a rejected packet the rest of the stream can't be relied on to line up with packet
    // boundaries, so the link is reopened instead of reading on. The length logged above is 0 for
    // a null packet.
    restart();
}

void VornEngine::onSocketError(int error, const QString& description)
{
    // Error 1 with the text "refused" becomes "1 : refused". The description is filled in last, so
    // a percent sign within it is not taken for a place marker. Code and text both count: a change
    // of either is logged again.
    const QString reported = QStringLiteral("%1 : %2").arg(error).arg(description);
    if (reported != _loggedSocketError) {
        _loggedSocketError = reported;
        Logger::VORN->error("[{}] Vorn socket error {}", static_cast<const void*>(this), reported.toStdString());
    }
    // The settings get the description on repeated errors too; only the log line is held back.
    if (_settings)
        _settings->setSocketError(description);
}

// Runs on connection and on loss alike, so neither side of a link change inherits state from the
// link before.
void VornEngine::onResetState()
{
    // Frames sent over the old link will get no answer on the new one. Left in the limiter, they
    // would go on counting against their cameras' in-flight limits.
    _frameLimiter.clear();
    _simulated = false;
    if (_settings) {
        _settings->setSimulated(false);
        _settings->setSocketError(QString());
    }
}

void VornEngine::onConnectedChanged()
{
    // The reset comes before the new state is published, so that observers of the connected flag
    // find the old socket error and simulation state already cleared.
    onResetState();
    if (isConnected())
        _loggedSocketError.clear();
    if (_settings)
        _settings->setConnected(isConnected());
    // The flag on the settings is set before either sequence starts, so whatever the uploads set
    // off already sees the new link state.
    if (isConnected())
        runConnectSequence();
    else
        runLossSequence();
}

// Brings the core up to date after any time offline, as the update methods return early without a
// link. Inputs that are not set are skipped; their setters upload them later if the link is still
// up.
void VornEngine::runConnectSequence()
{
    Logger::VORN->debug("Connected to vorn");
    if (_settings) {
        // The tuning goes first, ahead of the devices and areas that the core will process with
        // it.
        updateSettings(_settings);
        sendUwbTagsConfig();
    }
    if (_devices) {
        for (const auto& row : _devices->rows()) {
            // Idle devices are left out; onDeviceStateChanged registers them when they connect or
            // start playback.
            if (sendsToCore(row.item))
                updateDevice(row.item);
        }
    }
    if (_actionAreas) {
        for (const auto& row : _actionAreas->rows())
            updateActionArea(row.item);
    }
}

// Only results and pending work are dropped. Devices, areas and settings stay wired, which is what
// lets the next connection upload them again.
void VornEngine::runLossSequence()
{
    // No answer comes over a dead connection: pending requests hear ServiceUnAvailable now
    // rather than wait for a stop that may never come.
    _server->clearQueues();
    if (_trackers) {
        // Trackers stay in the show and only lose their validity, so references to them survive a
        // short outage.
        for (const auto& row : _trackers->rows())
            row.item->setValidity(0);
    }
    // Measures taken while the link was up are stale by the time it is back.
    _measureBatch.clear();
    if (_detection2DModel)
        _detection2DModel->clear();
    if (_track2DModel)
        _track2DModel->clear();
    if (_detection3DModel)
        _detection3DModel->clear();
    if (_poseKeypointModel)
        _poseKeypointModel->clear();
    if (_poseDetection2DModel)
        _poseDetection2DModel->clear();
    if (_poseTrack2DModel)
        _poseTrack2DModel->clear();
}

void VornEngine::connectToShow()
{
    // The kit name is watched because the UWB tag configuration sent to the core must follow a
    // change of kit.
    if (show())
        connect(show(), &Show::usedKitNameChanged, this, &VornEngine::sendUwbTagsConfig);
}

void VornEngine::disconnectFromShow()
{
    if (show())
        disconnect(show(), nullptr, this, nullptr);
}

// Inputs

bool VornEngine::setSettings(Vorn* settings)
{
    // Both hooks work on the member, not on an argument: the disconnect hook must run while it
    // still holds the old object, the connect hook once it holds the new one. The same rule binds
    // the other rewired inputs.
    return common::rewire(this, _settings, settings, &VornEngine::settingsChanged, &VornEngine::disconnectFromSettings,
        &VornEngine::connectToSettings);
}

bool VornEngine::setDevices(lumivex::DeviceList* devices)
{
    return common::rewire(this, _devices, devices, &VornEngine::devicesChanged, &VornEngine::disconnectFromDevices,
        &VornEngine::connectToDevices);
}

// The handlers of the core's requests read the list; nothing follows it.
bool VornEngine::setTrackers(TrackerList* trackers)
{
    return common::assignPointer(this, _trackers, trackers, &VornEngine::trackersChanged);
}

bool VornEngine::setActionAreas(ActionAreaList* actionAreas)
{
    return common::rewire(this, _actionAreas, actionAreas, &VornEngine::actionAreasChanged,
        &VornEngine::disconnectFromActionAreas, &VornEngine::connectToActionAreas);
}

bool VornEngine::setImuBeacons(ImuBeaconList* imuBeacons)
{
    return common::rewire(this, _imuBeacons, imuBeacons, &VornEngine::imuBeaconsChanged,
        &VornEngine::disconnectFromImuBeacons, &VornEngine::connectToImuBeacons);
}

bool VornEngine::setUwbTags(UwbTagList* uwbTags)
{
    return common::rewire(this, _uwbTags, uwbTags, &VornEngine::uwbTagsChanged, &VornEngine::disconnectFromUwbTags,
        &VornEngine::connectToUwbTags);
}

bool VornEngine::setDetection2DModel(IDetection2DModel* model)
{
    // Plain assignment, with no signals to follow: the model is only an output of the engine. It
    // may be null, which is why runLossSequence tests each model before clearing it.
    return common::assignPointer(this, _detection2DModel, model, &VornEngine::detection2DModelChanged);
}

bool VornEngine::setTrack2DModel(ITrack2DModel* model)
{
    return common::assignPointer(this, _track2DModel, model, &VornEngine::track2DModelChanged);
}

bool VornEngine::setDetection3DModel(IDetection3DModel* model)
{
    return common::assignPointer(this, _detection3DModel, model, &VornEngine::detection3DModelChanged);
}

bool VornEngine::setPoseDetection2DModel(IDetection2DModel* model)
{
    return common::assignPointer(this, _poseDetection2DModel, model, &VornEngine::poseDetection2DModelChanged);
}

bool VornEngine::setPoseTrack2DModel(ITrack2DModel* model)
{
    return common::assignPointer(this, _poseTrack2DModel, model, &VornEngine::poseTrack2DModelChanged);
}

bool VornEngine::setPoseKeypointModel(KeypointCamerasModel* model)
{
    return common::assignPointer(this, _poseKeypointModel, model, &VornEngine::poseKeypointModelChanged);
}

// Settings

void VornEngine::connectToSettings()
{
    if (!_settings)
        return;
    // Tuning changes lead to this merger, and only its triggered signal uploads. The handler reads
    // the settings at that moment, so the request carries the values then current, not those at
    // the first change.
    _settingsMerger = new SignalMerger(this);
    _settingsMerger->setObjectName(QStringLiteral("settingsUpdateMerger"));
    connect(_settingsMerger, &SignalMerger::triggered, this, [this] {
        if (_settings)
            updateSettings(_settings);
    });
    // The notify signals are looked up by name at run time. A misspelled or renamed property still
    // compiles: its connection merely fails with a Qt warning, and changes of it no longer reach
    // the core.
    const QMetaObject* meta = _settings->metaObject();
    const QMetaMethod trigger = _settingsMerger->metaObject()->method(_settingsMerger->metaObject()->indexOfSlot("trigger()"));
    for (const char* name : TUNING_PROPERTIES)
        connect(_settings, meta->property(meta->indexOfProperty(name)).notifySignal(), _settingsMerger, trigger);
    // An explicit request to restart a stopped engine is refused and logged, whereas a change of
    // address or port in that state passes silently through restartIfRunning.
    connect(_settings, &Vorn::restart, this, [this] {
        if (running())
            restart();
        else
            Logger::VORN->error("[{}] Fail to restart when not running", static_cast<const void*>(this));
    });
    connect(_settings, &Vorn::killTracker, this, &VornEngine::killTracker);
    // Every change restarts, even back to the address in use: the operator asked for it.
    connect(_settings, &Vorn::addressChanged, this, &VornEngine::restartIfRunning);
    connect(_settings, &Vorn::portChanged, this, &VornEngine::restartIfRunning);
    connect(_settings, &Vorn::enableUwbTagsChanged, this, &VornEngine::sendUwbTagsConfig);
    // Does nothing while disconnected; the connect sequence then delivers these settings.
    updateSettings(_settings);
    // If the socket already points at this address and port, the link is kept and the upload above
    // was enough. If only the port differs, say, a running engine restarts towards the new one.
    if (_socket->peerPort() == _settings->port() && _socket->peerAddress() == _settings->address())
        return;
    restartIfRunning();
}

// A replaced settings object keeps no tie to the engine: its signals would otherwise still
// restart the link or kill trackers.
void VornEngine::disconnectFromSettings()
{
    if (!_settings)
        return;
    disconnect(_settings, nullptr, this, nullptr);
    disconnect(_settingsMerger, nullptr, this, nullptr);
    // Deletion waits for the event loop, so settings may be replaced even from within a call that
    // the merger itself set off. The disconnect above keeps it from uploading in the meantime.
    _settingsMerger->deleteLater();
    _settingsMerger = nullptr;
}

void VornEngine::updateSettings(const Vorn* settings)
{
    if (!isConnected())
        return;
    auto request = std::make_unique<lvfbs::UpdateVornSettingsRequestT>();
    request->settings = lvnet::write(settings);
    // No answer handler is given: only a request that could not be sent is noticed, not a refusal
    // by the core.
    if (!_server->updateVornSettings(request, {}))
        Logger::VORN->warn("Fail to update vorn settings");
}

// Devices

void VornEngine::connectToDevices()
{
    if (!_devices)
        return;
    for (const auto& row : _devices->rows())
        connectToDevice(row.item);
    // Rows already present were handled by the loop, so these two hooks cover only later changes.
    // They bear the engine as context, which is how disconnectFromDevices can remove them.
    _devices->onInserted(this, [this](lumivex::Device* device) { connectToDevice(device); });
    _devices->onRemoved(this, [this](lumivex::Device* device, std::uint32_t uid) { disconnectFromDevice(device, uid); });
}

void VornEngine::disconnectFromDevices()
{
    if (!_devices)
        return;
    // The list is released first, so that it can't call back into the engine while its devices are
    // being let go.
    disconnect(_devices, nullptr, this, nullptr);
    for (const auto& row : _devices->rows())
        disconnectFromDevice(row.item, row.uid);
}

// The lambdas keep the bare device pointer. That holds because Qt drops a connection along with
// its sender, and disconnectFromDevice removes them for a device that lives on outside the list.
void VornEngine::connectToDevice(const lumivex::Device* device)
{
    // A configuration change of an idle device sends nothing, as the core does not know the device
    // then.
    const auto stateChanged = [this, device] {
        if (sendsToCore(device))
            updateDevice(device);
    };
    connect(device, &lumivex::Device::configurationChanged, this, stateChanged);
    connect(device, &lumivex::IDevice::enableVornChanged, this, stateChanged);
    connect(device, &lumivex::IDevice::cameraFrameReceived, this,
        [this, device](const lumivex::net::SharedFrame& frame) { updateFrame(device, frame); });
    // Connection and playback need their own handler, since their change may also mean that the
    // device has to be unregistered.
    connect(device, &lumivex::IDevice::isConnectedChanged, this, [this, device] { onDeviceStateChanged(device); });
    connect(device, &lumivex::IDevice::inPlaybackChanged, this, [this, device] { onDeviceStateChanged(device); });
    // The device may have been connected before it was added, in which case no state change would
    // follow to register it.
    if (sendsToCore(device))
        updateDevice(device);
}

// The two flags are judged together: a device that loses its connection during playback is
// registered again, not removed. Only when both are off does the core forget it.
void VornEngine::onDeviceStateChanged(const lumivex::Device* device)
{
    if (sendsToCore(device))
        updateDevice(device);
    else
        unregisterDevice(device);
}

void VornEngine::disconnectFromDevice(const lumivex::Device* device, std::uint32_t uid)
{
    disconnect(device, nullptr, this, nullptr);
    disconnect(this, nullptr, device, nullptr);
    // The uid reported by the list is used, so the core drops the entry the list knew even if the
    // device's own uid now differs.
    unregisterDevice(device, uid);
}

void VornEngine::unregisterDevice(const lumivex::Device* device, std::optional<std::uint32_t> uid)
{
    if (!isConnected())
        return;
    // The given uid wins: with 7 passed and a device that says 9, the core is told 7. The device
    // must still be alive even then, because value_or evaluates its argument anyway and the name
    // is read for the log.
    const std::uint32_t deviceUid = uid.value_or(device->uid());
    Logger::VORN->debug("unregister device {}, uid: {}", device->name().toStdString(), deviceUid);
    auto request = lumivex::net::ServerApi::makeUnRegisterDevice(deviceUid);
    const auto answered = [this](const lumivex::net::ApiAnswer&) {
        Logger::VORN->info("[{}] UnRegister Device : {}", static_cast<const void*>(this), "");
    };
    if (!_server->unRegisterDevice(request, answered))
        Logger::VORN->warn("Fail to unregister device");
}

// Always from scratch: the core forgets the device before it learns it again.
void VornEngine::updateDevice(const lumivex::Device* device)
{
    unregisterDevice(device);
    // Tested after the unregistration, so turning off Vorn for a registered device removes it from
    // the core without a register request to follow. Whether the device is connected or in
    // playback is the caller's check.
    if (!isConnected() || !device->enableVorn())
        return;
    auto request = std::make_unique<lvfbs::RegisterDeviceRequestT>();
    request->device = lvnet::write(device);
    const auto answered = [this](const lumivex::net::ApiAnswer&) {
        Logger::VORN->info("[{}] Register Device : {}", static_cast<const void*>(this), "");
    };
    if (!_server->registerDevice(request, answered))
        Logger::VORN->warn("Fail to register device");
}

// Action areas

void VornEngine::connectToActionAreas()
{
    if (!_actionAreas)
        return;
    for (const auto& row : _actionAreas->rows())
        connectToActionArea(row.item);
    _actionAreas->onInserted(this, [this](ActionArea* area) { connectToActionArea(area); });
    _actionAreas->onRemoved(this, [this](ActionArea* area, std::uint32_t uid) { disconnectFromActionArea(area, uid); });
}

void VornEngine::disconnectFromActionAreas()
{
    if (!_actionAreas)
        return;
    disconnect(_actionAreas, nullptr, this, nullptr);
    for (const auto& row : _actionAreas->rows())
        disconnectFromActionArea(row.item, row.uid);
}

void VornEngine::connectToActionArea(const ActionArea* area)
{
    // One handler serves the five signals, because the area is always sent whole. Moving area 5,
    // for example, sends an unregister for 5 and then a register with its current values.
    const auto update = [this, area] { updateActionArea(area); };
    connect(area, &ActionArea::enabledChanged, this, update);
    connect(area, &ActionArea::typeChanged, this, update);
    connect(area, &ActionArea::positionChanged, this, update);
    connect(area, &ActionArea::rotationChanged, this, update);
    connect(area, &ActionArea::scaleChanged, this, update);
    // Sends the area's present state at once; without a link this does nothing and the connect
    // sequence takes over.
    updateActionArea(area);
}

void VornEngine::disconnectFromActionArea(const ActionArea* area, std::uint32_t uid)
{
    disconnect(area, nullptr, this, nullptr);
    // Signals are cut before the request, so a late change of the area can't register it again
    // after its removal.
    unregisterActionArea(area, uid);
}

bool VornEngine::shouldActionAreaBeReplicated(const ActionArea* area)
{
    // A null area is simply not replicated. The plain ActionArea type stays on this side, even
    // when enabled.
    return area && area->enabled() && area->type() != ActionAreaType::ActionArea;
}

void VornEngine::updateActionArea(const ActionArea* area)
{
    // Runs whatever the area's state, so disabling an area or giving it the plain type is enough
    // to remove it from the core. It may therefore name a uid the core never had.
    unregisterActionArea(area);
    if (shouldActionAreaBeReplicated(area))
        registerActionArea(area);
}

void VornEngine::registerActionArea(const ActionArea* area)
{
    if (!isConnected())
        return;
    auto request = std::make_unique<lvfbs::RegisterActionAreaRequestT>();
    request->action_area = lvnet::write(area);
    if (!_server->registerActionArea(request, {}))
        Logger::VORN->warn("Fail to register action area");
}

void VornEngine::unregisterActionArea(const ActionArea* area, std::optional<std::uint32_t> uid)
{
    if (!isConnected())
        return;
    // As for devices, a uid from the list takes precedence, and the area must outlive the call
    // because its own uid and name are read.
    const std::uint32_t areaUid = uid.value_or(area->uid());
    Logger::VORN->debug("unregister action area {}, uid: {}", area->name().toStdString(), areaUid);
    auto request = std::make_unique<lvfbs::UnRegisterActionAreaRequestT>();
    request->uid = areaUid;
    if (!_server->unRegisterActionArea(request, {}))
        Logger::VORN->warn("Fail to unregister action area");
}

} // namespace tesmir
