/*
 * Watches a device, its cameras and its stereo matrices and turns their property changes into send
 * requests. Each watched change signal is mapped to an attribute group, whose bit is collected in
 * pending flags; a queued signal to the observer itself then emits one request for everything
 * collected meanwhile. Receivers learn what changed from the flags, which are cleared once that
 * request has been emitted. Matrix changes and erasures skip this collecting and are emitted at
 * once. The role decides which properties are watched and whether matrices and erasures are
 * reported at all. Setting a device only connects it; initialize() requests the full state.
 */
#include "lumivex/streaming/StreamingDeviceObserver.h"

#include "lumivex/Device.h"

#include <QMetaProperty>

#include <initializer_list>
#include <utility>

namespace lumivex {

namespace {

using Watched = std::initializer_list<std::pair<const char*, std::uint8_t>>;

// What a device side reports of its cameras, by attribute group.
const Watched SERVER_CAMERA = {{"isConnected", 0}, {"lostFrames", 0}, {"bandwidth", 0}, {"temperatureAvailable", 0},
    {"temperature", 0}, {"isUpdating", 4}, {"updateProgressTime", 4}, {"updateRequiredTime", 4},
    {"driverAvailable", 2}, {"modelName", 2}, {"sensor", 2}, {"manufacturer", 2}, {"softwareVersion", 2},
    {"softwareDate", 2}, {"serialNumber", 2}, {"width", 2}, {"height", 2}, {"type", 2}, {"format", 2},
    {"pixelDepth", 2}, {"driver", 1}, {"driverCameraUid", 1}, {"comPortName", 1}, {"stereoCameraId", 1},
    {"name", 1}, {"cameraRole", 1}, {"masterCameraId", 1}, {"useDeviceTime", 1}, {"clockAvailable", 5},
    {"clock", 5}, {"measuredClock", 5}, {"minClock", 5}, {"maxClock", 5}, {"fpsAvailable", 5}, {"fps", 5},
    {"measuredFps", 5}, {"minFps", 5}, {"maxFps", 5}, {"exposureAvailable", 5}, {"exposure", 5},
    {"measuredExposure", 5}, {"minExposure", 5}, {"maxExposure", 5}, {"globalShutterAvailable", 7},
    {"rollingShutterAvailable", 7}, {"externalTriggerAvailable", 7}, {"flashOutputAvailable", 7},
    {"shutterMode", 7}, {"externalTrigger", 7}, {"flashOutput", 7}, {"packetIntervalAvailable", 6},
    {"imageDelayAvailable", 6}, {"oldestFrameAvailable", 6}, {"address", 6}, {"port", 6}, {"packetInterval", 6},
    {"imageDelay", 6}, {"oldestFrame", 6}, {"persistentIp", 6}, {"mac", 6}, {"timestampCorrection", 6},
    {"aesRoiAvailable", 8}, {"gainBoostAvailable", 9}, {"masterGainAvailable", 9}, {"redGainAvailable", 9},
    {"greenGainAvailable", 9}, {"blueGainAvailable", 9}, {"hardwareGammaAvailable", 10}, {"intrinsicPosition", 12},
    {"intrinsicRotation", 12}, {"intrinsicOpticFocal", 12}, {"intrinsicOpticCenter", 12},
    {"intrinsicDistortionK1", 12}, {"intrinsicDistortionK2", 12}, {"intrinsicDistortionP1", 12},
    {"intrinsicDistortionP2", 12}, {"intrinsicDistortionK3", 12}, {"intrinsicRmsError", 12},
    {"intrinsicMeanError", 12}, {"logModeAvailable", 15}, {"logModeValueMin", 15}, {"logModeValueMax", 15},
    {"logModeGainMin", 15}, {"logModeGainMax", 15}};

// What an application side reports: the settings its user edits.
const Watched CLIENT_CAMERA = {{"aesRoiX", 8}, {"aesRoiY", 8}, {"aesRoiWidth", 8}, {"aesRoiHeight", 8},
    {"gainBoost", 9}, {"masterGain", 9}, {"redGain", 9}, {"greenGain", 9}, {"blueGain", 9}, {"hardwareGamma", 10},
    {"agcStatic", 11}, {"agcLowerBound", 11}, {"agcUpperBound", 11}, {"agcRenderUpperBound", 11},
    {"extrinsicPosition", 13}, {"extrinsicRotation", 13}, {"logModeManual", 15}, {"logModeValue", 15},
    {"logModeGain", 15}};

// Connected on the device side only; an application side watches no properties of the device
// itself. As in the camera tables, the number is a bit position in the pending flags, so group 2
// becomes the value 4.
const Watched SERVER_DEVICE = {{"temperatureAvailable", 0}, {"temperature", 0}, {"inPlayback", 0}, {"name", 2},
    {"serial", 2}, {"deviceModel", 2}, {"version", 2}};

// The change signal of each watched property, keyed by signal index, mapped to its group.
QHash<int, std::uint8_t> signalGroups(const QMetaObject& meta, const Watched& watched)
{
    // Several properties may share one change signal. The hash holds one group per signal, so the
    // property listed last decides it.
    QHash<int, std::uint8_t> groups;
    for (const auto& [name, group] : watched) {
        // A name that is no property, or a property without a change signal, is skipped silently,
        // so a misspelt entry shows up only as changes that are never reported.
        const int index = meta.indexOfProperty(name);
        if (index >= 0 && meta.property(index).hasNotifySignal())
            groups.insert(meta.property(index).notifySignalIndex(), group);
    }
    return groups;
}

const QHash<int, std::uint8_t>& cameraGroups(bool isServer)
{
    // Built once, on the first call, since the meta-object's signal indices stay fixed while the
    // program runs. Both roles' tables are built then, whichever is asked for.
    static const auto server = signalGroups(Camera::staticMetaObject, SERVER_CAMERA);
    static const auto client = signalGroups(Camera::staticMetaObject, CLIENT_CAMERA);
    return isServer ? server : client;
}

const QHash<int, std::uint8_t>& deviceGroups()
{
    static const auto groups = signalGroups(Device::staticMetaObject, SERVER_DEVICE);
    return groups;
}

// Connects each watched change signal of `sender` to the observer's slot `slot`.
void connectGroups(const QObject* sender, const QHash<int, std::uint8_t>& groups, const QObject* observer, const char* slot)
{
    const auto& meta = StreamingDeviceObserver::staticMetaObject;
    // The slot is looked up by its normalized signature, so the strings passed in must match the
    // slot declarations, parentheses included. Renaming a slot breaks this at run time, not at
    // compile time.
    const auto method = meta.method(meta.indexOfSlot(slot));
    for (auto it = groups.begin(); it != groups.end(); ++it)
        QObject::connect(sender, sender->metaObject()->method(it.key()), observer, method);
}

} // namespace

StreamingDeviceObserver::StreamingDeviceObserver(QObject* parent)
    : QObject(parent)
{
    // Queued even though sender and receiver are the same object: the slot runs from the event
    // loop after the current code has returned, so a burst of changes ends up in one request.
    connect(this, &StreamingDeviceObserver::asyncSendDeviceRequest, this,
        &StreamingDeviceObserver::onAsyncSendDeviceRequest, Qt::QueuedConnection);
    connect(this, &StreamingDeviceObserver::asyncSendCameraRequest, this,
        &StreamingDeviceObserver::onAsyncSendCameraRequest, Qt::QueuedConnection);
}

void StreamingDeviceObserver::setDevice(Device* device)
{
    if (_device == device)
        return;
    // Must run while _device still points to the former device, or that device's signals would
    // keep arriving here.
    disconnectFromDevice();
    _device = device;
    connectToDevice();
    emit deviceChanged();
}

void StreamingDeviceObserver::setIsServer(bool isServer)
{
    if (_isServer == isServer)
        return;
    _isServer = isServer;
    emit isServerChanged();
    // Disconnecting goes by receiver, not by role, so it also removes what was connected under the
    // former role. Skipping it would leave the old signals in place and connect the collection
    // callbacks twice.
    disconnectFromDevice();
    connectToDevice();
}

netrep::Flags StreamingDeviceObserver::updatedCameraAttributes(std::uint32_t cameraUid) const
{
    // Gives 0 when nothing is pending for that uid. During sendCameraRequest the entry still
    // exists, so a directly connected receiver reads its flags here.
    const auto it = _cameraAttributes.find(cameraUid);
    return it == _cameraAttributes.end() ? 0 : it->second;
}

void StreamingDeviceObserver::initialize()
{
    if (!_device)
        return;
    // Device and camera requests wait for the event loop while matrix requests are emitted inside
    // the loop below, so the matrices go out before the requests queued here.
    initializeDevice();
    for (const auto& row : _device->fundamentalStereoMatrices()->rows())
        initializeMatrix(row.item);
    for (const auto& row : _device->cameras()->rows())
        initializeCamera(row.item);
}

void StreamingDeviceObserver::initializeDevice()
{
    _deviceAttributes = ALL_GROUPS;
    emit asyncSendDeviceRequest();
}

void StreamingDeviceObserver::initializeCamera(const Camera* camera)
{
    _cameraAttributes.emplace(camera->uid(), ALL_GROUPS);
    emit asyncSendCameraRequest(camera->uid());
}

void StreamingDeviceObserver::initializeMatrix(const FundamentalStereoMatrix* matrix)
{
    if (_isServer)
        emit sendFundamentalStereoMatrixRequest(matrix->leftId(), matrix->rightId());
}

void StreamingDeviceObserver::asyncDeviceChanged(std::uint8_t group)
{
    // Zero flags mean no request is under way, so only the first change queues one. For example,
    // group 0 sets the flags to 1 and queues; group 2 then makes them 5 and queues nothing more.
    if (_deviceAttributes == 0)
        emit asyncSendDeviceRequest();
    _deviceAttributes |= netrep::Flags(1) << group;
}

void StreamingDeviceObserver::asyncCameraChanged(std::uint32_t cameraUid, std::uint8_t group)
{
    const auto bit = netrep::Flags(1) << group;
    // The presence of an entry stands for a queued request. A change in group 5 inserts 32 and
    // queues; a change in group 1 before delivery only turns it into 34.
    const auto [it, inserted] = _cameraAttributes.emplace(cameraUid, bit);
    if (!inserted) {
        it->second |= bit;
        return;
    }
    emit asyncSendCameraRequest(cameraUid);
}

void StreamingDeviceObserver::onDevicePropertyChanged()
{
    // senderSignalIndex() is valid only inside a slot invoked by a signal, so this must not be
    // called directly. It yields the same method index the group table is keyed by.
    const auto group = deviceGroups().find(senderSignalIndex());
    if (group != deviceGroups().end())
        asyncDeviceChanged(*group);
}

void StreamingDeviceObserver::onCameraPropertyChanged()
{
    const auto& groups = cameraGroups(_isServer);
    const auto group = groups.find(senderSignalIndex());
    // The uid comes from the record made when the camera was connected, not from the camera, which
    // is why moves and swaps have to reconnect.
    const auto uid = _cameraUids.find(sender());
    if (group != groups.end() && uid != _cameraUids.end())
        asyncCameraChanged(*uid, *group);
}

void StreamingDeviceObserver::onAsyncSendDeviceRequest()
{
    // Initialization queues a request even if one is already waiting. The first delivery clears
    // the flags and the second ends here.
    if (_deviceAttributes == 0)
        return;
    emit sendDeviceRequest();
    _deviceAttributes = 0;
}

void StreamingDeviceObserver::onAsyncSendCameraRequest(uint cameraUid)
{
    if (_cameraAttributes.count(cameraUid) == 0)
        return;
    // Emitted before the entry is erased, because receivers look up the changed groups by this uid
    // while handling the signal.
    emit sendCameraRequest(cameraUid);
    _cameraAttributes.erase(cameraUid);
}

void StreamingDeviceObserver::connectToDevice()
{
    if (!_device)
        return;
    // Matrices are followed on the device side only, both those already present and those inserted
    // later.
    if (_isServer) {
        connectGroups(_device, deviceGroups(), this, "onDevicePropertyChanged()");
        auto* matrices = _device->fundamentalStereoMatrices();
        for (const auto& row : matrices->rows())
            connectToMatrix(row.item);
        matrices->onInserted(this, [this](FundamentalStereoMatrix* matrix) {
            connectToMatrix(matrix);
            emit sendFundamentalStereoMatrixRequest(matrix->leftId(), matrix->rightId());
        });
        matrices->onRemoved(this, [this](FundamentalStereoMatrix* matrix, std::uint32_t) {
            QObject::disconnect(matrix, nullptr, this, nullptr);
            emit sendEraseFundamentalStereoMatrixRequest(matrix->leftId(), matrix->rightId());
        });
    }
    auto* cameras = _device->cameras();
    for (const auto& row : cameras->rows())
        connectToCamera(row.item);
    cameras->onInserted(this, [this](Camera* camera) {
        connectToCamera(camera);
        initializeCamera(camera);
    });
    cameras->onRemoved(this, [this](Camera* camera, std::uint32_t formerUid) {
        disconnectFromCamera(camera);
        if (_isServer)
            emit sendEraseCameraRequest(formerUid);
    });
    cameras->onMoved(this, [this](Camera* camera, std::uint32_t formerUid) {
        // Reconnecting records the camera's new uid. The device side also erases the former uid
        // and queues the camera in full under the new one.
        disconnectFromCamera(camera);
        if (_isServer) {
            emit sendEraseCameraRequest(formerUid);
            initializeCamera(camera);
        }
        connectToCamera(camera);
    });
    cameras->onSwapped(this, [this](Camera* first, Camera* second) {
        // Both cameras are released before either is connected again, so each record is rebuilt
        // from the uid its camera holds now. Unlike a move, a swap emits no erase request.
        disconnectFromCamera(first);
        disconnectFromCamera(second);
        if (_isServer) {
            initializeCamera(first);
            initializeCamera(second);
        }
        connectToCamera(first);
        connectToCamera(second);
    });
}

void StreamingDeviceObserver::disconnectFromDevice()
{
    if (!_device)
        return;
    for (const auto& row : _device->cameras()->rows())
        disconnectFromCamera(row.item);
    for (const auto& row : _device->fundamentalStereoMatrices()->rows())
        QObject::disconnect(row.item, nullptr, this, nullptr);
    QObject::disconnect(_device->cameras(), nullptr, this, nullptr);
    QObject::disconnect(_device->fundamentalStereoMatrices(), nullptr, this, nullptr);
    QObject::disconnect(_device, nullptr, this, nullptr);
    _cameraUids.clear();
}

void StreamingDeviceObserver::connectToCamera(Camera* camera)
{
    _cameraUids.insert(camera, camera->uid());
    connectGroups(camera, cameraGroups(_isServer), this, "onCameraPropertyChanged()");
}

void StreamingDeviceObserver::disconnectFromCamera(Camera* camera)
{
    QObject::disconnect(camera, nullptr, this, nullptr);
    _cameraUids.remove(camera);
}

void StreamingDeviceObserver::connectToMatrix(FundamentalStereoMatrix* matrix)
{
    // A matrix is identified by its pair of ids. Going from 1, 2 to 1, 3 erases 1, 2 and then
    // sends 1, 3; a change that keeps both ids only sends.
    connect(matrix, &FundamentalStereoMatrix::configurationChanged, this,
        [this, matrix](uint previousLeft, uint previousRight) {
            if (matrix->leftId() != previousLeft || matrix->rightId() != previousRight)
                emit sendEraseFundamentalStereoMatrixRequest(previousLeft, previousRight);
            emit sendFundamentalStereoMatrixRequest(matrix->leftId(), matrix->rightId());
        });
}

} // namespace lumivex
