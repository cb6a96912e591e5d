#pragma once

#include "lumivex/Device.h"
#include "lumivex/streaming/ClientStreamingSocket.h"

#include <QObject>
#include <QPointer>

#include <map>

class QTimer;

namespace lumivex {

class CameraEngine;

// Runs one capture device of the model while the show is open. A device with an address is
// remote: while it runs, is not replayed and a connection is asked for, a streaming socket
// mirrors it and its frames into the model. While it runs, every camera has a camera engine
// and the device's bandwidth is measured each second (the socket's received rate when remote,
// the sum of its cameras' otherwise). Changes of the device are applied on a later event-loop
// turn, all of one turn together. Main thread.
class DeviceEngine : public QObject {
    Q_OBJECT
    Q_PROPERTY(lumivex::Device* device READ device WRITE setDevice NOTIFY deviceChanged)
    Q_PROPERTY(lumivex::ClientStreamingSocket* streamingSocket READ streamingSocket NOTIFY streamingSocketChanged)
    Q_PROPERTY(bool useStreamingSocketWorkerThread READ useStreamingSocketWorkerThread WRITE
            setUseStreamingSocketWorkerThread NOTIFY useStreamingSocketWorkerThreadChanged)
    Q_PROPERTY(bool useUniqueTransactionCounterPerCamera READ useUniqueTransactionCounterPerCamera WRITE
            setUseUniqueTransactionCounterPerCamera NOTIFY useUniqueTransactionCounterPerCameraChanged)

public:
    explicit DeviceEngine(QObject* parent = nullptr);
    ~DeviceEngine() override;

    Device* device() const { return _device; }
    ClientStreamingSocket* streamingSocket() const { return _streamingSocket; }
    bool useStreamingSocketWorkerThread() const { return _useStreamingSocketWorkerThread; }
    bool useUniqueTransactionCounterPerCamera() const { return _useUniqueTransactionCounterPerCamera; }
    // The engine of the camera with this replicated uid; null when none.
    CameraEngine* getCameraEngine(quint32 cameraUid) const;
    // The timer that measures the bandwidth while the device runs; null otherwise.
    QTimer* bandwidthTimer() const { return _bandwidthTimer; }

public slots:
    virtual bool setDevice(lumivex::Device* device);
    virtual bool setUseStreamingSocketWorkerThread(bool value);
    virtual bool setUseUniqueTransactionCounterPerCamera(bool value);
    void updateEngine();
    void updateBandwidth();

signals:
    void deviceChanged(lumivex::Device* device);
    void streamingSocketChanged(lumivex::ClientStreamingSocket* streamingSocket);
    void useStreamingSocketWorkerThreadChanged(bool value);
    void useUniqueTransactionCounterPerCameraChanged(bool value);

private:
    void connectToDevice();
    void disconnectFromDevice();
    void updateStreamingSocket();
    void updateDeviceIsRemote();
    void createStreamingSocket();
    void destroyStreamingSocket();
    bool setStreamingSocket(ClientStreamingSocket* socket);
    void onConnectionChanged(bool connected);
    void updateCameraEngines();
    void createCameraEngines();
    void destroyCameraEngines();
    void createCameraEngine(Camera* camera);
    void destroyCameraEngine(Camera* camera);
    void updateBandwidthTimer();
    void createUpdateBandwidthTimer();
    void destroyUpdateBandwidthTimer();

    QPointer<Device> _device;
    ClientStreamingSocket* _streamingSocket = nullptr;
    // The address and port the socket was made for: another one needs another socket.
    QString _socketAddress;
    quint16 _socketPort = 0;
    bool _useStreamingSocketWorkerThread = true;
    bool _useUniqueTransactionCounterPerCamera = true;
    std::map<Camera*, CameraEngine*> _cameraEngines;
    QTimer* _bandwidthTimer = nullptr;
};

} // namespace lumivex
