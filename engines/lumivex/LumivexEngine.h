#pragma once

#include "engines/BaseEngine.h"

#include "lumivex/DeviceList.h"
#include "lumivex/NotifyDeviceClient.h"
#include "lumivex/NotifyDeviceList.h"

#include "common/LogRateLimiter.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

#include <cstdint>

class QTimer;

namespace lumivex {
class DeviceEngine;
}

namespace tesmir {

class EngineSlots;

// Turns the announcements of the camera devices on the LAN into devices of the show: a device
// announcing a serial the show lacks is added, a known one is refreshed from its best
// announcement (loopback first), one that falls silent is marked timed out. Runs a device engine
// per device of the show and switches the devices' running state. Main thread; the discovery
// client and the device engines keep their own workers.
class LumivexEngine : public BaseEngine {
    Q_OBJECT
    Q_PROPERTY(lumivex::NotifyDeviceList* notifyDevices READ notifyDevices NOTIFY notifyDevicesChanged)
    Q_PROPERTY(lumivex::NotifyDeviceClient* notifyClient READ notifyClient NOTIFY notifyClientChanged)
    Q_PROPERTY(bool enableClient READ enableClient WRITE setEnableClient NOTIFY enableClientChanged)
    Q_PROPERTY(bool enableDevices READ enableDevices WRITE setEnableDevices NOTIFY enableDevicesChanged)
    Q_PROPERTY(lumivex::DeviceList* devices READ devices WRITE setDevices NOTIFY devicesChanged)

public:
    // Any host of the LAN can announce itself, and every device added is saved with the show:
    // with this many devices in the list, an announcement adds one only when another, announced and
    // of no use to the show, gives way.
    static constexpr int DEFAULT_MAX_AUTO_DEVICES = 64;
    // Lines about announced devices that pass before a flood of them is only counted.
    static constexpr int NEWS_BURST = 10;
    static constexpr int MISSING_DEVICES_PERIOD_MS = 1000;

    explicit LumivexEngine(QObject* parent = nullptr);
    ~LumivexEngine() override;

    // Fills the root engine's camera place: this engine, handed the show's devices.
    static void fillSlot(EngineSlots& places);

    lumivex::NotifyDeviceList* notifyDevices() const { return _notifyDevices; }
    lumivex::NotifyDeviceClient* notifyClient() const { return _notifyClient; }
    bool enableClient() const { return _enableClient; }
    bool enableDevices() const { return _enableDevices; }
    lumivex::DeviceList* devices() const { return _devices; }
    int maxAutoDevices() const { return _maxAutoDevices; }
    void setMaxAutoDevices(int value) { _maxAutoDevices = value; }
    // Exists while the devices are switched on with a list.
    QTimer* missingDevicesTimer() const { return _missingDevicesTimer; }

    virtual bool setEnableClient(bool value);
    virtual bool setEnableDevices(bool value);
    virtual bool setDevices(lumivex::DeviceList* devices);

    // The lowest-uid device with this serial, or null.
    lumivex::Device* getDevice(const QString& serial) const;
    lumivex::DeviceEngine* getEngine(const lumivex::Device* device) const;
    // The first announcement, unless a later one comes from loopback (the last of those wins).
    static lumivex::NotifyDevice* getBestNotifyDevice(const QList<lumivex::NotifyDevice*>& candidates);
    static void readFromNotifyDevice(lumivex::Device* device, const lumivex::NotifyDevice* notify);

    void evaluateNotifyDevice(const QString& serial);
    void evaluateNotifyDevice(const lumivex::NotifyDevice* notify);
    void evaluateNotifyDevices();

    void onStart() override;
    void onStop() override;
    void onUpdate(qulonglong) override {}

public slots:
    void createMissingDevices();

signals:
    void notifyDevicesChanged();
    void notifyClientChanged();
    void enableClientChanged(bool enableClient);
    void enableDevicesChanged(bool enableDevices);
    void devicesChanged();
    void deviceDetected(QString serial);
    void deviceLost(QString serial);
    void consoleMessage(int level, QString message, uint deviceUid, uint cameraUid);

private:
    void log(const QString& text, int level) const;
    // A line about what the LAN announces, to the log at `level` and, unless -1, to the console at
    // `consoleLevel`: any peer can make new serials, so these lines share one budget.
    void report(const QString& text, int level, int consoleLevel);
    void consoleDebug(const QString& text) { emit consoleMessage(0, text, 0, 0); }
    void consoleLog(const QString& text) { emit consoleMessage(1, text, 0, 0); }
    void consoleWarn(const QString& text) { emit consoleMessage(2, text, 0, 0); }

    void onNotifyDeviceInserted(lumivex::NotifyDevice* notify);
    void onNotifyDeviceRemoved(lumivex::NotifyDevice* notify);
    void announce(const char* what, const lumivex::NotifyDevice* notify);
    void addDevice(const lumivex::NotifyDevice* best);
    // Whether the newcomer may be added, one device giving way when the list is full.
    bool makeRoomFor(const lumivex::NotifyDevice& newcomer);
    bool mayGiveWay(const lumivex::Device& device) const;
    std::uint64_t lastHeardFrom(const QString& serial) const;

    void connectToDevices();
    void disconnectFromDevices();
    void startDeviceEngine(lumivex::Device* device);
    void stopDeviceEngine(lumivex::Device* device);
    void connectToDevice(lumivex::Device* device);
    void disconnectFromDevice(lumivex::Device* device);
    void startDevices();
    void stopDevices();
    void setAllDevicesToTimeout();
    void setAllDevicesRunning(bool running);

    lumivex::NotifyDeviceList* _notifyDevices;
    lumivex::NotifyDeviceClient* _notifyClient;
    bool _enableClient = true;
    bool _enableDevices = true;
    lumivex::DeviceList* _devices = nullptr;
    QHash<const lumivex::Device*, lumivex::DeviceEngine*> _engines;
    QPointer<QTimer> _missingDevicesTimer;
    int _maxAutoDevices = DEFAULT_MAX_AUTO_DEVICES;
    common::LogRateLimiter _news {{NEWS_BURST, 1000}};
};

} // namespace tesmir
