#pragma once

#include "lumivex/DeviceList.h"
#include "lumivex/media/IPlayer.h"
#include "lumivex/media/PlayerRecordEntry.h"

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace lumivex {

// What both libraries' adapters share: makes a replayed record look like live capture devices.
// Recorded devices update the list's device of the same serial or are appended (and erased
// again when the player closes), and each replayed camera frame reaches its live device and
// camera wrapped without a copy. Each library's adapter adds its `player` property. Lives on
// the thread of its list.
class AbstractPlayerToDevicesAdapter : public QObject {
    Q_OBJECT
    Q_PROPERTY(lumivex::DeviceList* devices READ devices WRITE setDevices NOTIFY devicesChanged)
    Q_PROPERTY(bool allowInsert READ allowInsert WRITE setAllowInsert NOTIFY allowInsertChanged)
    Q_PROPERTY(bool allowErase READ allowErase WRITE setAllowErase NOTIFY allowEraseChanged)

public:
    explicit AbstractPlayerToDevicesAdapter(QObject* parent = nullptr);
    // Devices the adapter appended stay in the list.
    ~AbstractPlayerToDevicesAdapter() override;

    DeviceList* devices() const { return _devices; }
    bool allowInsert() const { return _allowInsert; }
    bool allowErase() const { return _allowErase; }

    // The live uid a recorded device uid maps to, 0 when none.
    std::uint32_t getDeviceUidMapping(std::uint32_t loadedUid) const;
    // (recorded uid, live uid) pairs in no particular order.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> getLoadedToListUid() const;
    // The first device of the list by uid with exactly this serial; null for an empty serial.
    Device* findMatching(const QString& serial) const;

public slots:
    virtual bool setDevices(lumivex::DeviceList* devices);
    virtual bool setAllowInsert(const bool& value);
    virtual bool setAllowErase(const bool& value);

    void onDevicesAvailable(const lumivex::DevicePtrs& devices);
    // The player library's entries are the camera library's with more in them: both come here.
    void onRecordEntryAvailable(const lumivex::PlayerRecordEntryPtr& entry);
    void onPlayerClosed();

signals:
    void devicesChanged(lumivex::DeviceList* devices);
    void allowInsertChanged(bool value);
    void allowEraseChanged(bool value);
    void loadedToListUidChanged();

protected:
    // Replaces the player and signals it through `changed`: drops every connection of the old
    // one and the devices appended for it, then follows the new one's devices, entries and
    // closing. False when it is the same.
    template <class Adapter, class PlayerT>
    bool replacePlayer(QPointer<PlayerT>& current, PlayerT* player, void (Adapter::*changed)(PlayerT*))
    {
        if (current == player)
            return false;
        if (current)
            disconnect(current, nullptr, this, nullptr);
        removeAllOwnedDevices();
        current = player;
        if (player) {
            connect(player, &PlayerT::devicesAvailable, this, &AbstractPlayerToDevicesAdapter::onDevicesAvailable);
            connect(player, &PlayerT::recordEntryAvailable, this, &AbstractPlayerToDevicesAdapter::onRecordEntryAvailable);
            connect(player, &IPlayer::isOpenChanged, this, [this](bool open) {
                if (!open)
                    onPlayerClosed();
            });
        }
        emit (static_cast<Adapter*>(this)->*changed)(player);
        return true;
    }

    // A frame has reached camera `cameraUid` of live device `deviceUid`.
    virtual void onFrameDelivered(std::uint32_t deviceUid, std::uint32_t cameraUid, std::uint64_t bytes);

private:
    struct LoadedDeviceInfo {
        std::uint32_t loadedUid = 0;
        std::uint32_t listUid = 0;
        bool owned = false;
    };

    bool inflateAlreadyPresentDevice(const bapi::lumivexio::v1::DeviceT& recorded);
    void inflateNewDevice(const bapi::lumivexio::v1::DeviceT& recorded);
    void insertDeviceInfo(std::uint32_t loadedUid, std::uint32_t listUid, bool owned);
    void removeAllOwnedDevices();
    void dispatchDeviceFrame(const std::shared_ptr<bapi::lumivexio::v1::CameraFrameT>& frame);
    Device* liveDeviceOf(std::uint32_t loadedUid);

    QPointer<DeviceList> _devices;
    bool _allowInsert = true;
    bool _allowErase = true;
    std::unordered_map<std::uint32_t, LoadedDeviceInfo> _loadedDevices;
    // Recorded devices whose frames were dropped, warned about once each.
    std::unordered_set<std::uint32_t> _warnedDevices;
};

} // namespace lumivex
