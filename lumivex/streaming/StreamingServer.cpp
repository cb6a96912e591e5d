#include "lumivex/streaming/StreamingServer.h"

#include "lumivex/Device.h"
#include "lumivex/Logger.h"
#include "lumivex/streaming/ServerStreamingSocket.h"

#include <utility>

namespace lumivex {

StreamingServer::StreamingServer(QObject* parent)
    : ::net::tcp::Server(parent)
{
    onInserted(this, [this](::net::tcp::Socket*) {
        if (!_device)
            return;
        if (!_device->isRunning())
            _device->start();
        _device->setCapture(true);
    });
    onRemoved(this, [this](::net::tcp::Socket* client) {
        auto* socket = static_cast<ServerStreamingSocket*>(client);
        if (socket == _exclusive)
            _exclusive = nullptr;
        _sockets.remove(socket);
        if (count() == 0 && _device && _device->isRunning())
            _device->stop();
    });
}

bool StreamingServer::setDevice(Device* device)
{
    if (_device == device)
        return false;
    _device = device;
    restartIfRunning();
    return true;
}

void StreamingServer::restartIfRunning()
{
    if (isRunning())
        restart();
}

bool StreamingServer::setIsUniqueTransactionCounterAvailableInServer(bool value)
{
    if (_uniqueTransactionCounterAvailable == value)
        return false;
    _uniqueTransactionCounterAvailable = value;
    restartIfRunning();
    return true;
}

bool StreamingServer::setUseStreamingSocketWorkerThread(bool value)
{
    if (_useStreamingSocketWorkerThread == value)
        return false;
    _useStreamingSocketWorkerThread = value;
    restartIfRunning();
    return true;
}

void StreamingServer::setPowerUserAddresses(const QStringList& addresses) { _powerUserAddresses = addresses; }

bool StreamingServer::canAcceptNewClient() const
{
    // Without a device there is nothing to serve: the connection is refused.
    return _device && !_exclusive && ::net::tcp::Server::canAcceptNewClient();
}

::net::tcp::Socket* StreamingServer::newSocket(QObject* parent)
{
    if (!_device)
        return nullptr;
    auto* socket = new ServerStreamingSocket(_device, parent);
    socket->setIsUniqueTransactionCounterAvailableInServer(_uniqueTransactionCounterAvailable);
    socket->setUseWorkerThread(_useStreamingSocketWorkerThread);
    socket->setPowerUserAddresses(_powerUserAddresses);
    socket->setFrameProcessor(_processor);
    socket->setProcessorSettings(_processorSettings);
    _sockets.insert(socket);
    connect(socket, &ServerStreamingSocket::connectionExclusiveReceived, this, [this, socket] { onExclusive(socket); });
    connect(socket, &QObject::destroyed, this, [this, socket] { _sockets.remove(socket); });
    return socket;
}

const FrameProcessorSettingsEntry* StreamingServer::getProcessorSettings(std::uint32_t uid) const
{
    return _processorSettings.getSettings(uid);
}

void StreamingServer::addProcessorSettings(const FrameProcessorSettingsEntry& entry)
{
    _processorSettings.addSettings(entry);
    for (auto* socket : std::as_const(_sockets))
        socket->addProcessorSettings(entry);
}

void StreamingServer::removeProcessorSettings(std::uint32_t uid)
{
    _processorSettings.removeSettings(uid);
    for (auto* socket : std::as_const(_sockets))
        socket->removeProcessorSettings(uid);
}

void StreamingServer::clearProcessorSettings()
{
    _processorSettings.clearSettings();
    pushProcessorSettings();
}

bool StreamingServer::jsonReadFrameProcessorSettings(const QString& json)
{
    const bool read = _processorSettings.jsonRead(json.toStdString(), 0);
    pushProcessorSettings();
    return read;
}

QString StreamingServer::jsonWriteFrameProcessorSettings() const
{
    std::string text;
    if (!_processorSettings.jsonWrite(text, netrep::ALL_ATTRIBUTES, 0))
        return {};
    return QString::fromStdString(text);
}

void StreamingServer::pushProcessorSettings()
{
    for (auto* socket : std::as_const(_sockets))
        socket->setProcessorSettings(_processorSettings);
}

void StreamingServer::onExclusive(ServerStreamingSocket* socket)
{
    _exclusive = socket;
    for (auto* other : QSet<ServerStreamingSocket*>(_sockets)) {
        if (other == socket || !other->isRunning())
            continue;
        Logger::STREAMING_SOCKET->warn("[{}] Client {}:{} asked for an exclusive connection: close the client {}:{}", fmt::ptr(this),
            socket->peerAddress().toStdString(), socket->peerPort(), other->peerAddress().toStdString(),
            other->peerPort());
        other->stop();
    }
}

} // namespace lumivex
