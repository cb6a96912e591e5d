/*
 * Follows one player and one device, and forwards the recorded camera frames that belong to that
 * device. The player's device list is kept, so the match can be redone when either the list or the
 * device changes. Its result, _recordedUid, decides which frames of an entry pass. Closing the
 * record or changing the player empties both.
 */
#include "lumivex/media/PlayerToDeviceAdapter.h"

#include "lumivex/Logger.h"
#include "lumivex/media/ReplayedFrame.h"

namespace lumivex {

namespace {

// A recorded uid of 0 counts as unset: uid 0 with old id 7 gives 7.
std::uint32_t recordedUidOf(const bapi::lumivexio::v1::DeviceT& recorded)
{
    return recorded.uid ? recorded.uid : std::uint32_t{recorded.id_deprecated};
}

} // namespace

PlayerToDeviceAdapter::PlayerToDeviceAdapter(QObject* parent)
    : QObject(parent)
{
    registerPlayerMetaTypes();
}

PlayerToDeviceAdapter::~PlayerToDeviceAdapter() = default;

bool PlayerToDeviceAdapter::setPlayer(Player* player)
{
    if (_player == player)
        return false;
    if (_player)
        disconnect(_player, nullptr, this, nullptr);
    // Devices of the old player must not be matched against entries of the new one.
    onRecordClosed();
    _player = player;
    if (player) {
        connect(player, &Player::devicesAvailable, this, &PlayerToDeviceAdapter::onDevicesAvailable);
        connect(player, &Player::recordEntryAvailable, this, &PlayerToDeviceAdapter::onRecordEntryAvailable);
        connect(player, &IPlayer::isOpenChanged, this, [this](bool open) {
            if (!open)
                onRecordClosed();
        });
    }
    emit playerChanged(player);
    return true;
}

bool PlayerToDeviceAdapter::setDevice(Device* device)
{
    if (_device == device)
        return false;
    // Cleared before the switch, so when the record holds both devices, listeners see false and
    // then true again.
    setRecordedUid(std::nullopt);
    _device = device;
    match();
    emit deviceChanged(device);
    return true;
}

bool PlayerToDeviceAdapter::isThisDevice(const bapi::lumivexio::v1::DeviceT& recorded) const
{
    // A device with a serial is matched by it alone, even if the uids agree. The caller must have
    // checked _device.
    if (!_device->serial().isEmpty())
        return QString::fromStdString(recorded.serial) == _device->serial();
    return recordedUidOf(recorded) == _device->uid();
}

void PlayerToDeviceAdapter::onDevicesAvailable(const DevicePtrs& devices)
{
    _recordedDevices = devices;
    match();
}

void PlayerToDeviceAdapter::onRecordClosed()
{
    _recordedDevices.clear();
    setRecordedUid(std::nullopt);
}

void PlayerToDeviceAdapter::match()
{
    std::optional<std::uint32_t> found;
    for (const auto& recorded : _recordedDevices) {
        if (_device && recorded && isThisDevice(*recorded)) {
            found = recordedUidOf(*recorded);
            break;
        }
    }
    setRecordedUid(found);
}

void PlayerToDeviceAdapter::onRecordEntryAvailable(const PlayerRecordEntryPtr& entry)
{
    if (!entry || !_recordedUid || !_device)
        return;
    for (const auto& frame : entry->cameraFrames) {
        // Frames carry the uid of recording time, which can differ from the live device's uid
        // after a match by serial.
        if (!frame || !frame->uid || frame->uid->device_uid() != *_recordedUid)
            continue;
        // A frame that throws is logged, and the rest of the entry is still delivered.
        try {
            deliverReplayedFrame(*_device, frame, *_recordedUid);
        } catch (const std::exception& e) {
            Logger::MEDIA_DEVICE_PLAYER->warn(e.what());
        }
    }
}

void PlayerToDeviceAdapter::setRecordedUid(std::optional<std::uint32_t> uid)
{
    const bool held = _recordedUid.has_value();
    _recordedUid = uid;
    // Signals only a match gained or lost; going from uid 5 to 7 is silent.
    if (held != uid.has_value())
        emit recordHoldsDeviceChanged(uid.has_value());
}

} // namespace lumivex
