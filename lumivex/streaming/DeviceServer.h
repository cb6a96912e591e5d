#pragma once

#include "lumivex/fbs/NotifyDevice_generated.h"
#include "lumivex/media/FrameProcessorSettingsEntry.h"
#include "lumivex/streaming/IDeviceServer.h"

#include <QMetaObject>

#include <cstdint>
#include <vector>

class QTimer;

namespace lumivex {

// A capture device on the LAN: serves its device through a StreamingServer and, while running
// with a device, announces it once a second to the discovery group. The program plays this role
// only in tests, as the fake device of the streaming client. Main thread.
class DeviceServer : public IDeviceServer {
    Q_OBJECT

public:
    static constexpr int NOTIFY_PERIOD_MS = 1000;

    explicit DeviceServer(QObject* parent = nullptr);
    ~DeviceServer() override;

    lumivex::NotifySocket* notifySocket() const override { return _notifySocket; }
    lumivex::StreamingServer* streamingServer() const override { return _streamingServer; }
    // Present only while announcing.
    QTimer* notifyTimer() const { return _notifyTimer; }

    // The announcement of the moment: a NotifyDevice buffer, then its CRC trailer.
    std::vector<std::uint8_t> createNotify() const;

    // Handed to the streaming server as they stand.
    const FrameProcessorSettingsEntry* getProcessorSettings(std::uint32_t uid) const;
    void addProcessorSettings(const FrameProcessorSettingsEntry& entry);
    void removeProcessorSettings(std::uint32_t uid);
    void clearProcessorSettings();
    bool isUniqueTransactionCounterAvailableInServer() const;
    bool setIsUniqueTransactionCounterAvailableInServer(bool value);

public slots:
    bool start() override;
    bool start(quint16 port) override;
    bool start(const QString& address, quint16 port) override;
    bool stop() override;
    bool jsonReadFrameProcessorSettings(const QString& json);
    QString jsonWriteFrameProcessorSettings() const;

private:
    flatbuffers::Offset<fbs::NotifyDevice> flatbuffersWrite(flatbuffers::FlatBufferBuilder& builder) const;
    flatbuffers::Offset<fbs::NotifyDeviceInfo> flatbuffersWriteInfo(flatbuffers::FlatBufferBuilder& builder) const;
    // Follows the streaming server's state and clients; cut by stop, made again by start.
    void connectStreamingServer();
    void evaluateIfaceAndMaskFromAddress();
    void onDeviceChanged();
    void sendNotify();
    void startNotifyTimer();
    void stopNotifyTimer();

    NotifySocket* _notifySocket;
    StreamingServer* _streamingServer;
    QTimer* _notifyTimer = nullptr;
    std::vector<QMetaObject::Connection> _streamingConnections;
};

} // namespace lumivex
