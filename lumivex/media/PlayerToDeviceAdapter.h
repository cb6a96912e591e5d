#pragma once

#include "lumivex/Device.h"
#include "lumivex/media/Player.h"

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <optional>

namespace lumivex {

// Plays a record back into one live device, for the device's own player panel. Of the devices
// the record holds, the one that is this device (the same serial, or the same uid when the
// device has no serial) reaches the device's cameras, each frame wrapped without a copy as the
// list adapter hands them; the device keeps its own description and playback state. Lives on the
// thread of its device.
class PlayerToDeviceAdapter : public QObject {
    Q_OBJECT
    Q_PROPERTY(lumivex::Player* player READ player WRITE setPlayer NOTIFY playerChanged)
    Q_PROPERTY(lumivex::Device* device READ device WRITE setDevice NOTIFY deviceChanged)
    Q_PROPERTY(bool recordHoldsDevice READ recordHoldsDevice NOTIFY recordHoldsDeviceChanged)

public:
    explicit PlayerToDeviceAdapter(QObject* parent = nullptr);
    ~PlayerToDeviceAdapter() override;

    Player* player() const { return _player; }
    Device* device() const { return _device; }
    // The open record holds this device.
    bool recordHoldsDevice() const { return _recordedUid.has_value(); }

public slots:
    bool setPlayer(lumivex::Player* player);
    bool setDevice(lumivex::Device* device);

signals:
    void playerChanged(lumivex::Player* player);
    void deviceChanged(lumivex::Device* device);
    void recordHoldsDeviceChanged(bool value);

private:
    bool isThisDevice(const bapi::lumivexio::v1::DeviceT& recorded) const;
    void onDevicesAvailable(const DevicePtrs& devices);
    void onRecordEntryAvailable(const PlayerRecordEntryPtr& entry);
    void onRecordClosed();
    // Finds this device among the open record's devices.
    void match();
    void setRecordedUid(std::optional<std::uint32_t> uid);

    QPointer<Player> _player;
    QPointer<Device> _device;
    // The devices of the open record, and the recorded uid of this device among them.
    DevicePtrs _recordedDevices;
    std::optional<std::uint32_t> _recordedUid;
};

} // namespace lumivex
