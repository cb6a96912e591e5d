#include "lumivex/net/tcp/SocketWorker.h"

#include "lumivex/net/tcp/Crc.h"
#include "lumivex/net/tcp/FrameHeader.h"

#include <QDebug>

#include <algorithm>
#include <cstdint>

namespace lumivex::net::tcp {

SocketWorker::SocketWorker(QObject* parent)
    : ::net::tcp::SocketWorker(parent)
{
}

void SocketWorker::setUseCrc(bool value) { _reader.setUseCrc(value); }

void SocketWorker::setMaxPayloadSize(qulonglong value) { _reader.setMaxPayloadSize(value); }

void SocketWorker::resetCurrentBuffer() { _reader.resetCurrentBuffer(); }

void SocketWorker::onDataAvailable()
{
    // The connection itself, so payload bytes go straight into the packet.
    class ConnectionSource : public FrameReader::Source {
    public:
        explicit ConnectionSource(SocketWorker& worker)
            : _worker(worker)
        {
        }
        std::uint64_t available() const override
        {
            const auto count = _worker.bytesAvailable();
            return count > 0 ? std::uint64_t(count) : 0;
        }
        std::uint64_t read(std::uint8_t* data, std::uint64_t maxLength) override
        {
            const auto count = _worker.read(data, qint64(std::min<std::uint64_t>(maxLength, INT64_MAX)));
            return count > 0 ? std::uint64_t(count) : 0;
        }

    private:
        SocketWorker& _worker;
    } source(*this);
    const auto status = _reader.read(source, [this](const SharedPacket& packet) { Q_EMIT received(packet); });
    if (status == FrameReader::Status::Waiting)
        return;
    if (status == FrameReader::Status::WrongCrc)
        qDebug() << "Error : Receive LumivexNet packet with wrong crc. Close socket.";
    closeAndRestart();
}

void SocketWorker::onConnected()
{
    _reader.resetCurrentBuffer();
    ::net::tcp::SocketWorker::onConnected();
}

void SocketWorker::onDisconnected()
{
    _reader.resetCurrentBuffer();
    ::net::tcp::SocketWorker::onDisconnected();
}

void SocketWorker::writeToSocket(std::shared_ptr<ITransaction> packet)
{
    if (!packet)
        return;
    const auto outgoing = _sendRing.make();
    auto& builder = outgoing->builder();
    builder.Finish(flatbuffers::Offset<void>(packet->write(builder)));
    const FrameHeader header {std::uint32_t(outgoing->length()),
        useCrc() ? Crc::compute(outgoing->buffer(), outgoing->length()) : 0u};
    const auto bytes = header.encode();
    if (write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size()))
        write(outgoing, outgoing->buffer(), qint64(outgoing->length()));
}

} // namespace lumivex::net::tcp
