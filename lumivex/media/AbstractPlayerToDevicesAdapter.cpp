/*
 * Maps recorded devices to devices of the live list and sends replayed frames along that map. A
 * device announcement fills _loadedDevices; the camera frames of later record entries are looked
 * up there by their recorded device uid. A mapping marked owned belongs to a device appended here,
 * which may be erased again; the others point to devices the list already had. Replacing the list,
 * a new announcement and closing the player all go through removeAllOwnedDevices(), which does
 * nothing while erasing is not allowed.
 */
#include "lumivex/media/AbstractPlayerToDevicesAdapter.h"

#include "common/Assign.h"
#include "lumivex/Device.h"
#include "lumivex/DeviceList.h"
#include "lumivex/Logger.h"
#include "lumivex/media/ReplayedFrame.h"

namespace lumivex {

namespace v1 = bapi::lumivexio::v1;

namespace {

// Lets the live device read the recorded description through its verified record-table reader.
void readInto(Device& device, const v1::DeviceT& recorded)
{
    // 1024 bytes is only the starting size, the builder grows when needed. It owns the bytes, so
    // they are valid only until this function returns.
    flatbuffers::FlatBufferBuilder builder(1024);
    builder.Finish(v1::Device::Pack(builder, &recorded));
    device.readRecordBuffer(builder.GetBufferPointer(), builder.GetSize());
}

} // namespace

AbstractPlayerToDevicesAdapter::AbstractPlayerToDevicesAdapter(QObject* parent)
    : QObject(parent)
{
    // Qt can carry an argument through a queued connection only when its type is known to the
    // meta-type system, which matters for a player on another thread.
    registerPlayerMetaTypes();
}

AbstractPlayerToDevicesAdapter::~AbstractPlayerToDevicesAdapter() = default;

bool AbstractPlayerToDevicesAdapter::setDevices(DeviceList* devices)
{
    if (_devices == devices)
        return false;
    // Comes before the switch, as the stored live uids name devices of the old list.
    removeAllOwnedDevices();
    _devices = devices;
    emit devicesChanged(devices);
    return true;
}

bool AbstractPlayerToDevicesAdapter::setAllowInsert(const bool& value)
{
    return common::assignAndNotify(this, _allowInsert, value, &AbstractPlayerToDevicesAdapter::allowInsertChanged);
}

bool AbstractPlayerToDevicesAdapter::setAllowErase(const bool& value)
{
    return common::assignAndNotify(this, _allowErase, value, &AbstractPlayerToDevicesAdapter::allowEraseChanged);
}

void AbstractPlayerToDevicesAdapter::onPlayerClosed() { removeAllOwnedDevices(); }

std::uint32_t AbstractPlayerToDevicesAdapter::getDeviceUidMapping(std::uint32_t loadedUid) const
{
    const auto it = _loadedDevices.find(loadedUid);
    return it == _loadedDevices.end() ? 0 : it->second.listUid;
}

std::vector<std::pair<std::uint32_t, std::uint32_t>> AbstractPlayerToDevicesAdapter::getLoadedToListUid() const
{
    std::vector<std::pair<std::uint32_t, std::uint32_t>> pairs;
    for (const auto& [loaded, info] : _loadedDevices)
        pairs.emplace_back(loaded, info.listUid);
    return pairs;
}

Device* AbstractPlayerToDevicesAdapter::findMatching(const QString& serial) const
{
    // Devices without serial are not the same device.
    if (!_devices || serial.isEmpty())
        return nullptr;
    for (const auto& row : _devices->rows())
        if (row.item->serial() == serial)
            return row.item;
    return nullptr;
}

void AbstractPlayerToDevicesAdapter::onDevicesAvailable(const DevicePtrs& devices)
{
    if (!_devices)
        return;
    // Devices appended for the previous announcement go first, or their serials would match below
    // and they would pass for devices the list already had.
    removeAllOwnedDevices();
    _warnedDevices.clear();
    // Matching ends before the first append. With two recorded devices of serial A and none in the
    // list, both are appended; in a single pass the second would match the device just made for
    // the first and be read into it.
    std::vector<const v1::DeviceT*> unmatched;
    for (const auto& recorded : devices)
        if (recorded && !inflateAlreadyPresentDevice(*recorded))
            unmatched.push_back(recorded.get());
    if (!_allowInsert)
        return;
    for (const auto* recorded : unmatched)
        inflateNewDevice(*recorded);
}

bool AbstractPlayerToDevicesAdapter::inflateAlreadyPresentDevice(const v1::DeviceT& recorded)
{
    auto* device = findMatching(QString::fromStdString(recorded.serial));
    if (!device)
        return false;
    readInto(*device, recorded);
    // Not owned, so the device stays in the list when the player closes.
    insertDeviceInfo(recorded.uid, device->uid(), false);
    return true;
}

void AbstractPlayerToDevicesAdapter::inflateNewDevice(const v1::DeviceT& recorded)
{
    // A recorded uid of 0 falls back to id_deprecated: uid 0 with id_deprecated 3 is stored under
    // 3.
    const auto loadedUid = recorded.uid ? recorded.uid : std::uint32_t{recorded.id_deprecated};
    // The lambda captures by reference and so relies on append() calling it before it returns. The
    // device must have its uid by then, because that uid becomes the target of the mapping.
    _devices->append([&](Device* device) {
        readInto(*device, recorded);
        insertDeviceInfo(loadedUid, device->uid(), true);
    });
}

void AbstractPlayerToDevicesAdapter::insertDeviceInfo(std::uint32_t loadedUid, std::uint32_t listUid, bool owned)
{
    _loadedDevices.emplace(loadedUid, LoadedDeviceInfo{loadedUid, listUid, owned});
    emit loadedToListUidChanged();
}

void AbstractPlayerToDevicesAdapter::removeAllOwnedDevices()
{
    if (!_allowErase || !_devices)
        return;
    for (const auto& [loaded, info] : _loadedDevices)
        if (info.owned)
            _devices->eraseImpl(info.listUid);
    // Frames that arrive after this find no mapping and are dropped.
    _loadedDevices.clear();
}

void AbstractPlayerToDevicesAdapter::onRecordEntryAvailable(const PlayerRecordEntryPtr& entry)
{
    if (!entry)
        return;
    for (const auto& frame : entry->cameraFrames)
        dispatchDeviceFrame(frame);
}

Device* AbstractPlayerToDevicesAdapter::liveDeviceOf(std::uint32_t loadedUid)
{
    // A frame goes to the device its recorded device became, never to a guess: another
    // device's camera would show it.
    const auto listUid = getDeviceUidMapping(loadedUid);
    // A listUid of 0 means no mapping. A mapped device can also have left the list in the
    // meantime, so the lookup result is checked as well. The caller has already made sure that
    // _devices is set.
    auto* device = listUid ? _devices->item(listUid) : nullptr;
    // insert().second is true only the first time, so 500 dropped frames of one recorded device
    // give one warning.
    if (!device && _warnedDevices.insert(loadedUid).second)
        Logger::MEDIA_DEVICE_PLAYER->warn("Drop replayed frames of recorded device {} that maps to no device of the list", loadedUid);
    return device;
}

void AbstractPlayerToDevicesAdapter::dispatchDeviceFrame(const std::shared_ptr<v1::CameraFrameT>& frame)
{
    if (!_devices || !frame)
        return;
    const auto loadedUid = frame->uid ? frame->uid->device_uid() : 0;
    auto* device = liveDeviceOf(loadedUid);
    if (!device)
        return;
    // A std::exception from one frame is logged and goes no further, so the entry's other frames
    // still get their turn.
    try {
        if (const auto bytes = deliverReplayedFrame(*device, frame, loadedUid))
            onFrameDelivered(device->uid(), frame->uid->camera_uid(), *bytes);
    } catch (const std::exception& e) {
        Logger::MEDIA_DEVICE_PLAYER->warn(e.what());
    }
}

// Does nothing by default; a derived adapter can override it to follow deliveries.
void AbstractPlayerToDevicesAdapter::onFrameDelivered(std::uint32_t, std::uint32_t, std::uint64_t) { }

} // namespace lumivex
