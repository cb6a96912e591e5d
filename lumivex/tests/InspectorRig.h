#pragma once

#include "lumivex/NotifyDeviceClient.h"
#include "lumivex/NotifyDeviceList.h"
#include "lumivex/Timestamp.h"

#include "common/testing/ManualClock.h"

#include <QObject>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QVariantMap>

#include <cstdint>
#include <memory>

namespace lumivex::test {

// What the camera library's QML cases set up beside their objects ("rig" in QML): the states a
// device or camera only takes from its link, a record to play, and a discovery client hearing a
// device announce itself inside a network namespace of the test's own.
class InspectorRig : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* discoveredDevices READ discoveredDevices CONSTANT)

public:
    explicit InspectorRig(QObject* parent = nullptr);
    ~InspectorRig() override;

    QObject* discoveredDevices() { return &_discovered; }

    // The values QML may not write, by property name, on a `lumivex::Device` or a `lumivex::Camera`.
    Q_INVOKABLE void setState(QObject* object, const QVariantMap& values) const;
    // A record of device 1 with two cameras, 100 ms long with an entry every 10 ms.
    Q_INVOKABLE QString writeRecord(const QString& name);
    Q_INVOKABLE QString temporaryPath(const QString& name) const { return _files.filePath(name); }
    // A file of that text in the temporary folder; its path.
    Q_INVOKABLE QString writeText(const QString& name, const QString& text);

    // Listening to announcements, the library's clock moved by hand; false with the reason in
    // `discoveryError` when no private network namespace can be made.
    Q_INVOKABLE bool startDiscovery();
    Q_INVOKABLE void stopDiscovery();
    Q_INVOKABLE QString discoveryError() const { return QString::fromStdString(_discoveryError); }
    // Sends an announcement to the client: the fields of test::Announcement by name.
    Q_INVOKABLE void announce(const QVariantMap& fields);
    // Moves the library's clock on and runs the client's timeout check.
    Q_INVOKABLE void advanceDiscoveryClock(int ms);

private:
    QTemporaryDir _files;
    NotifyDeviceList _discovered;
    std::unique_ptr<NotifyDeviceClient> _client;
    std::unique_ptr<QUdpSocket> _announcer;
    std::unique_ptr<common::testing::ManualClock<Timestamp, std::int64_t>> _clock;
    quint16 _port = 0;
    bool _inNamespace = false;
    std::string _discoveryError;
};

} // namespace lumivex::test
