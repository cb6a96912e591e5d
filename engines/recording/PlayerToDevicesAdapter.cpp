#include "engines/recording/PlayerToDevicesAdapter.h"

#include "engines/recording/BapiCameraFrameTWrapper.h"
#include "engines/recording/Player.h"
#include "lumivex/Camera.h"
#include "lumivex/CameraList.h"
#include "lumivex/Device.h"
#include "lumivex/DeviceList.h"
#include "lumivex/net/DeviceFrame.h"

#include <QDebug>

namespace tvex {

namespace v1 = bapi::lumivexio::v1;

namespace {

// Lets the live device read the recorded description through its verified record-table reader.
void readInto(lumivex::Device& device, const v1::DeviceT& recorded)
{
    flatbuffers::FlatBufferBuilder builder(1024);
    builder.Finish(v1::Device::Pack(builder, &recorded));
    device.readRecordBuffer(builder.GetBufferPointer(), builder.GetSize());
}

} // namespace

PlayerToDevicesAdapter::PlayerToDevicesAdapter(QObject* parent)
    : QObject(parent)
{
    connect(&_bandwidthTimer, &QTimer::timeout, this, &PlayerToDevicesAdapter::publishBandwidths);
    _bandwidthTimer.start(BANDWIDTH_INTERVAL_MS);
}

// Devices the adapter appended stay in the list.
PlayerToDevicesAdapter::~PlayerToDevicesAdapter() = default;

bool PlayerToDevicesAdapter::setDevices(lumivex::DeviceList* devices)
{
    if (_devices == devices)
        return false;
    removeAllOwnedDevices();
    _devices = devices;
    Q_EMIT devicesChanged(devices);
    return true;
}

bool PlayerToDevicesAdapter::setPlayer(Player* player)
{
    if (_player == player)
        return false;
    disconnectFromPlayer();
    _player = player;
    if (player) {
        connect(player, &Player::devicesAvailable, this, &PlayerToDevicesAdapter::onDevicesAvailable);
        connect(player, &Player::recordEntryAvailable, this, &PlayerToDevicesAdapter::onRecordEntryAvailable);
        connect(player, &IPlayer::isOpenChanged, this, [this](bool open) {
            if (!open)
                onPlayerClosed();
        });
    }
    Q_EMIT playerChanged(player);
    return true;
}

bool PlayerToDevicesAdapter::setAllowInsert(const bool& value)
{
    if (_allowInsert == value)
        return false;
    _allowInsert = value;
    Q_EMIT allowInsertChanged(value);
    return true;
}

bool PlayerToDevicesAdapter::setAllowErase(const bool& value)
{
    if (_allowErase == value)
        return false;
    _allowErase = value;
    Q_EMIT allowEraseChanged(value);
    return true;
}

void PlayerToDevicesAdapter::disconnectFromPlayer()
{
    if (_player)
        disconnect(_player, nullptr, this, nullptr);
    removeAllOwnedDevices();
}

void PlayerToDevicesAdapter::onPlayerClosed() { removeAllOwnedDevices(); }

std::uint32_t PlayerToDevicesAdapter::getDeviceUidMapping(std::uint32_t loadedUid) const
{
    const auto it = _loadedDevices.find(loadedUid);
    return it == _loadedDevices.end() ? 0 : it->second.listUid;
}

std::vector<std::pair<std::uint32_t, std::uint32_t>> PlayerToDevicesAdapter::getLoadedToListUid() const
{
    std::vector<std::pair<std::uint32_t, std::uint32_t>> pairs;
    for (const auto& [loaded, info] : _loadedDevices)
        pairs.emplace_back(loaded, info.listUid);
    return pairs;
}

lumivex::Device* PlayerToDevicesAdapter::findMatching(const QString& serial) const
{
    // Devices without serial are not the same device.
    if (!_devices || serial.isEmpty())
        return nullptr;
    for (const auto& row : _devices->rows())
        if (row.item->serial() == serial)
            return row.item;
    return nullptr;
}

void PlayerToDevicesAdapter::onDevicesAvailable(const DevicePtrs& devices)
{
    if (!_devices)
        return;
    removeAllOwnedDevices();
    _warnedDevices.clear();
    std::vector<const v1::DeviceT*> unmatched;
    for (const auto& recorded : devices)
        if (recorded && !inflateAlreadyPresentDevice(*recorded))
            unmatched.push_back(recorded.get());
    if (!_allowInsert)
        return;
    for (const auto* recorded : unmatched)
        inflateNewDevice(*recorded);
}

bool PlayerToDevicesAdapter::inflateAlreadyPresentDevice(const v1::DeviceT& recorded)
{
    auto* device = findMatching(QString::fromStdString(recorded.serial));
    if (!device)
        return false;
    readInto(*device, recorded);
    insertDeviceInfo(recorded.uid, device->uid(), false);
    return true;
}

void PlayerToDevicesAdapter::inflateNewDevice(const v1::DeviceT& recorded)
{
    const auto loadedUid = recorded.uid ? recorded.uid : std::uint32_t{recorded.id_deprecated};
    _devices->append([&](lumivex::Device* device) {
        readInto(*device, recorded);
        insertDeviceInfo(loadedUid, device->uid(), true);
    });
}

void PlayerToDevicesAdapter::insertDeviceInfo(std::uint32_t loadedUid, std::uint32_t listUid, bool owned)
{
    _loadedDevices.emplace(loadedUid, LoadedDeviceInfo{loadedUid, listUid, owned});
    Q_EMIT loadedToListUidChanged();
}

void PlayerToDevicesAdapter::removeAllOwnedDevices()
{
    if (!_allowErase || !_devices)
        return;
    for (const auto& [loaded, info] : _loadedDevices)
        if (info.owned)
            _devices->eraseImpl(info.listUid);
    _loadedDevices.clear();
}

void PlayerToDevicesAdapter::onRecordEntryAvailable(const PlayerRecordEntryPtr& entry)
{
    if (!entry)
        return;
    for (const auto& frame : entry->cameraFrames)
        dispatchDeviceFrame(frame);
}

lumivex::Device* PlayerToDevicesAdapter::liveDeviceOf(std::uint32_t loadedUid)
{
    // A frame goes to the device its recorded device became, never to a guess: another
    // device's camera would show it.
    const auto listUid = getDeviceUidMapping(loadedUid);
    auto* device = listUid ? _devices->item(listUid) : nullptr;
    if (!device && _warnedDevices.insert(loadedUid).second)
        qWarning() << "Drop replayed frames of recorded device" << loadedUid << "that maps to no device of the list";
    return device;
}

void PlayerToDevicesAdapter::dispatchDeviceFrame(const std::shared_ptr<v1::CameraFrameT>& frame)
{
    if (!_devices || !frame)
        return;
    const auto loadedUid = frame->uid ? frame->uid->device_uid() : 0;
    auto* device = liveDeviceOf(loadedUid);
    if (!device)
        return;
    try {
        auto wrapped = std::make_shared<BapiCameraFrameTWrapper>(frame);
        auto deviceFrame = std::make_shared<lumivex::net::DeviceFrame>();
        deviceFrame->setId(loadedUid);
        deviceFrame->append(wrapped);
        if (device->inPlayback())
            device->setLastFrame(deviceFrame);
        auto* camera = device->cameras()->item(frame->uid->camera_uid());
        if (!camera)
            return;
        const auto bytes = wrapped->length();
        camera->setFrame(wrapped);
        addBandwidth(device->uid(), camera->uid(), bytes);
    } catch (const std::exception& e) {
        qWarning() << e.what();
    }
}

void PlayerToDevicesAdapter::addBandwidth(std::uint32_t deviceUid, std::uint32_t cameraUid, std::uint64_t bytes)
{
    for (auto& b : _bandwidths) {
        if (b.deviceUid == deviceUid && b.cameraUid == cameraUid) {
            b.bytes += bytes;
            ++b.frames;
            return;
        }
    }
    _bandwidths.push_back({deviceUid, cameraUid, bytes, 1});
}

void PlayerToDevicesAdapter::publishBandwidths()
{
    if (!_devices)
        return;
    for (const auto& b : _bandwidths) {
        auto* device = _devices->item(b.deviceUid);
        auto* camera = device ? device->cameras()->item(b.cameraUid) : nullptr;
        if (!camera)
            continue;
        camera->setBandwidth(b.bytes);
        camera->setFps(float(b.frames));
        camera->setMeasuredFps(float(b.frames));
    }
    _bandwidths.clear();
}

} // namespace tvex
