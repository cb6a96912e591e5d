#include "lumivex/net/testing/FakeTrackingCore.h"

#include "lumivex/net/tcp/Crc.h"
#include "lumivex/net/tcp/FrameHeader.h"

#include <QHostAddress>

namespace lumivex::net::testing {

FakeTrackingCore::FakeTrackingCore(QObject* parent)
    : QObject(parent)
{
    connect(&_server, &QTcpServer::newConnection, this, &FakeTrackingCore::onNewConnection);
    _server.listen(QHostAddress::LocalHost, 0);
}

bool FakeTrackingCore::isConnected() const { return _client && _client->state() == QAbstractSocket::ConnectedState; }

QByteArray FakeTrackingCore::frame(const QByteArray& payload, bool useCrc)
{
    const tcp::FrameHeader header {std::uint32_t(payload.size()), useCrc ? tcp::Crc::compute(payload.constData(), std::size_t(payload.size())) : 0u};
    const auto bytes = header.encode();
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size())) + payload;
}

bool FakeTrackingCore::write(const QByteArray& bytes)
{
    if (!isConnected())
        return false;
    _client->write(bytes);
    _client->flush();
    return true;
}

void FakeTrackingCore::disconnectClient()
{
    if (_client)
        _client->disconnectFromHost();
}

std::vector<FakeTrackingCore::Frame> FakeTrackingCore::receivedFrames() const
{
    std::vector<Frame> frames;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(_received.constData());
    const auto size = std::size_t(_received.size());
    for (std::size_t at = 0; size - at >= tcp::FrameHeader::SIZE;) {
        const auto header = tcp::FrameHeader::decode(bytes + at);
        at += tcp::FrameHeader::SIZE;
        if (size - at < header.length)
            break;
        frames.push_back({header.crc, _received.mid(int(at), int(header.length))});
        at += header.length;
    }
    return frames;
}

void FakeTrackingCore::onNewConnection()
{
    while (auto* next = _server.nextPendingConnection()) {
        ++_connections;
        if (_client)
            _client->deleteLater();
        _client = next;
        connect(next, &QTcpSocket::readyRead, this, [this, next] { _received += next->readAll(); });
        connect(next, &QTcpSocket::disconnected, next, &QObject::deleteLater);
    }
}

} // namespace lumivex::net::testing
