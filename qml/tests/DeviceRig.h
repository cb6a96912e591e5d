#pragma once

#include "app/Application.h"

#include <QObject>
#include <QTimer>

#include <memory>

namespace lumivex {
class Device;
class DeviceEngine;
class DeviceServer;
} // namespace lumivex

namespace tesmir::test {

// A capture device on loopback for the camera devices page's cases ("rig" in QML): a fake
// device serving cameras 1 and 2 (64 x 48, grey) to the show's device that `connect` points at
// it, through the streaming link and an engine of that device, as a show does.
class DeviceRig : public QObject {
    Q_OBJECT

public:
    static constexpr const char* CONTEXT_NAME = "rig";
    static constexpr int WIDTH = 64;
    static constexpr int HEIGHT = 48;

    explicit DeviceRig(Application& application, QObject* parent = nullptr);
    ~DeviceRig() override;

    // The show's device `deviceUid` at the fake device's address, running, a connection asked for.
    Q_INVOKABLE bool connect(uint deviceUid);
    Q_INVOKABLE bool isConnected() const;
    // The show's camera as a pinhole one metre above the floor looking down: the floor point
    // (x, y, 0) shows at the normalised image position (x, y).
    Q_INVOKABLE void makeFloorCamera(uint deviceUid, uint cameraUid);
    // The show's camera as a thermal one.
    Q_INVOKABLE void makeThermalCamera(uint deviceUid, uint cameraUid);
    // One frame of the served camera: a diagonal gradient shifted by `phase`.
    Q_INVOKABLE bool sendFrame(uint cameraUid, int phase);
    // The served camera's measured rate, as a device reports it: a message of what changed only.
    Q_INVOKABLE void reportRate(uint cameraUid, double fps);
    // A frame of every served camera each `periodMs`, until stopped.
    Q_INVOKABLE void stream(int periodMs);
    Q_INVOKABLE void stopStream();
    // The engine and the link gone, the show's device left as it stands.
    Q_INVOKABLE void disconnect();
    // The fake device gone, as when it is killed: the show's device keeps its engine and tries
    // again.
    Q_INVOKABLE void stopServing();

private:
    Application& _application;
    std::unique_ptr<lumivex::Device> _served;
    std::unique_ptr<lumivex::DeviceServer> _server;
    std::unique_ptr<lumivex::DeviceEngine> _engine;
    QTimer _streamTimer;
    int _phase = 0;
};

} // namespace tesmir::test
