#pragma once

#include "lumivex/Device.h"
#include "lumivex/media/FrameProcessorSettings.h"
#include "lumivex/streaming/IFrameProcessor.h"
#include "lumivex/streaming/ServerStreamingSocket.h"

#include "net/tcp/Server.h"

#include <QPointer>
#include <QSet>
#include <QStringList>

#include <memory>

namespace lumivex {

// The device side of the streaming link: serves one device to every accepted client through a
// ServerStreamingSocket each. The device captures while at least one client is connected. A
// client asking for an exclusive connection makes the others leave and keeps new ones out
// until it leaves (each eviction is logged). Power-user rights (stereo pairs taken from the
// client) go only to peers listed in `powerUserAddresses`. The frame processing settings kept
// here reach every socket's processor. Main thread.
class StreamingServer : public ::net::tcp::Server {
    Q_OBJECT

public:
    explicit StreamingServer(QObject* parent = nullptr);

    Device* device() const { return _device; }
    ServerStreamingSocket* exclusiveSocket() const { return _exclusive; }
    bool hasExclusiveClient() const { return _exclusive != nullptr; }
    bool isUniqueTransactionCounterAvailableInServer() const { return _uniqueTransactionCounterAvailable; }
    bool useStreamingSocketWorkerThread() const { return _useStreamingSocketWorkerThread; }
    QStringList powerUserAddresses() const { return _powerUserAddresses; }
    // Given to each new socket, in place of its own frame processor.
    void setFrameProcessor(std::shared_ptr<IFrameProcessor> processor) { _processor = std::move(processor); }

    const FrameProcessorSettings& processorSettings() const { return _processorSettings; }
    // The entry of that camera uid, or null.
    const FrameProcessorSettingsEntry* getProcessorSettings(std::uint32_t uid) const;
    void addProcessorSettings(const FrameProcessorSettingsEntry& entry);
    void removeProcessorSettings(std::uint32_t uid);
    void clearProcessorSettings();
    // Reads "TDFP" JSON into the settings, then gives every socket the settings as they stand,
    // whether or not the text was read.
    bool jsonReadFrameProcessorSettings(const QString& json);
    // Empty when the settings cannot be written.
    QString jsonWriteFrameProcessorSettings() const;

public slots:
    bool setDevice(lumivex::Device* device);
    bool setIsUniqueTransactionCounterAvailableInServer(bool value);
    bool setUseStreamingSocketWorkerThread(bool value);
    void setPowerUserAddresses(const QStringList& addresses);

protected:
    bool canAcceptNewClient() const override;
    ::net::tcp::Socket* newSocket(QObject* parent) override;

private:
    void onExclusive(ServerStreamingSocket* socket);
    void restartIfRunning();
    void pushProcessorSettings();

    QPointer<Device> _device;
    QPointer<ServerStreamingSocket> _exclusive;
    QSet<ServerStreamingSocket*> _sockets;
    bool _uniqueTransactionCounterAvailable = true;
    bool _useStreamingSocketWorkerThread = true;
    QStringList _powerUserAddresses;
    std::shared_ptr<IFrameProcessor> _processor;
    FrameProcessorSettings _processorSettings;
};

} // namespace lumivex
