#pragma once

#include "lumivex/DeviceList.h"

#include <QObject>
#include <QPointer>

#include <map>

namespace lumivex {

class DeviceEngine;

// One device engine per device of a list, made when the device is inserted and removed with it,
// each given the two streaming flags of this engine. Main thread.
class DevicesEngine : public QObject {
    Q_OBJECT
    Q_PROPERTY(lumivex::DeviceList* devices READ devices WRITE setDevices NOTIFY devicesChanged)
    Q_PROPERTY(bool useStreamingSocketWorkerThread READ useStreamingSocketWorkerThread WRITE
            setUseStreamingSocketWorkerThread NOTIFY useStreamingSocketWorkerThreadChanged)
    Q_PROPERTY(bool useUniqueTransactionCounterPerCamera READ useUniqueTransactionCounterPerCamera WRITE
            setUseUniqueTransactionCounterPerCamera NOTIFY useUniqueTransactionCounterPerCameraChanged)

public:
    explicit DevicesEngine(QObject* parent = nullptr);
    ~DevicesEngine() override;

    DeviceList* devices() const { return _devices; }
    bool useStreamingSocketWorkerThread() const { return _useStreamingSocketWorkerThread; }
    bool useUniqueTransactionCounterPerCamera() const { return _useUniqueTransactionCounterPerCamera; }
    // The engine of the device with this uid; null when none.
    DeviceEngine* getDeviceEngine(quint32 deviceUid) const;

public slots:
    virtual bool setDevices(lumivex::DeviceList* devices);
    virtual bool setUseStreamingSocketWorkerThread(bool value);
    virtual bool setUseUniqueTransactionCounterPerCamera(bool value);

signals:
    void devicesChanged(lumivex::DeviceList* devices);
    void useStreamingSocketWorkerThreadChanged(bool value);
    void useUniqueTransactionCounterPerCameraChanged(bool value);

private:
    void connectToDevices();
    void disconnectFromDevices();
    void createEngine(Device* device);
    void removeEngine(quint32 uid);

    QPointer<DeviceList> _devices;
    bool _useStreamingSocketWorkerThread = true;
    bool _useUniqueTransactionCounterPerCamera = true;
    std::map<quint32, DeviceEngine*> _engines;
};

} // namespace lumivex
