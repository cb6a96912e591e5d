#pragma once

#include "engines/recording/Player.h"
#include "engines/recording/PlayerRecordEntry.h"
#include "lumivex/DeviceList.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace tvex {

// Makes a replayed record look like live capture devices: recorded devices update the list's
// device of the same serial or are appended (and erased again when the player closes), and each
// replayed camera frame reaches its live device and camera wrapped without a copy. Publishes
// each camera's replayed bytes and frames once a second. Lives on the thread of its list.
class PlayerToDevicesAdapter : public QObject {
    Q_OBJECT
    Q_PROPERTY(lumivex::DeviceList* devices READ devices WRITE setDevices NOTIFY devicesChanged)
    Q_PROPERTY(tvex::Player* player READ player WRITE setPlayer NOTIFY playerChanged)
    Q_PROPERTY(bool allowInsert READ allowInsert WRITE setAllowInsert NOTIFY allowInsertChanged)
    Q_PROPERTY(bool allowErase READ allowErase WRITE setAllowErase NOTIFY allowEraseChanged)

public:
    static constexpr int BANDWIDTH_INTERVAL_MS = 1000;

    explicit PlayerToDevicesAdapter(QObject* parent = nullptr);
    ~PlayerToDevicesAdapter() override;

    lumivex::DeviceList* devices() const { return _devices; }
    Player* player() const { return _player; }
    bool allowInsert() const { return _allowInsert; }
    bool allowErase() const { return _allowErase; }

    // The live uid a recorded device uid maps to, 0 when none.
    std::uint32_t getDeviceUidMapping(std::uint32_t loadedUid) const;
    // (recorded uid, live uid) pairs in no particular order.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> getLoadedToListUid() const;
    // The first device of the list by uid with exactly this serial; null for an empty serial.
    lumivex::Device* findMatching(const QString& serial) const;

public Q_SLOTS:
    virtual bool setDevices(lumivex::DeviceList* devices);
    virtual bool setPlayer(tvex::Player* player);
    virtual bool setAllowInsert(const bool& value);
    virtual bool setAllowErase(const bool& value);

    void onDevicesAvailable(const tvex::DevicePtrs& devices);
    void onRecordEntryAvailable(const tvex::PlayerRecordEntryPtr& entry);
    void onPlayerClosed();
    // One tick of the bandwidth timer.
    void publishBandwidths();

Q_SIGNALS:
    void devicesChanged(lumivex::DeviceList* devices);
    void playerChanged(tvex::Player* player);
    void allowInsertChanged(bool value);
    void allowEraseChanged(bool value);
    void loadedToListUidChanged();

private:
    struct LoadedDeviceInfo {
        std::uint32_t loadedUid = 0;
        std::uint32_t listUid = 0;
        bool owned = false;
    };
    struct CameraBandwidth {
        std::uint32_t deviceUid = 0;
        std::uint32_t cameraUid = 0;
        std::uint64_t bytes = 0;
        std::uint32_t frames = 0;
    };

    void disconnectFromPlayer();
    bool inflateAlreadyPresentDevice(const bapi::lumivexio::v1::DeviceT& recorded);
    void inflateNewDevice(const bapi::lumivexio::v1::DeviceT& recorded);
    void insertDeviceInfo(std::uint32_t loadedUid, std::uint32_t listUid, bool owned);
    void removeAllOwnedDevices();
    void dispatchDeviceFrame(const std::shared_ptr<bapi::lumivexio::v1::CameraFrameT>& frame);
    lumivex::Device* liveDeviceOf(std::uint32_t loadedUid);
    void addBandwidth(std::uint32_t deviceUid, std::uint32_t cameraUid, std::uint64_t bytes);

    QPointer<lumivex::DeviceList> _devices;
    QPointer<Player> _player;
    bool _allowInsert = true;
    bool _allowErase = true;
    std::unordered_map<std::uint32_t, LoadedDeviceInfo> _loadedDevices;
    // Recorded devices whose frames were dropped, warned about once each.
    std::unordered_set<std::uint32_t> _warnedDevices;
    std::vector<CameraBandwidth> _bandwidths;
    QTimer _bandwidthTimer;
};

} // namespace tvex
