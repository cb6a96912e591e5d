#pragma once

#include "lumivex/Crc.h"
#include "lumivex/net/PacketSource.h"

#include "net/tcp/SocketWorker.h"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace lumivex::net {

// The worker of one framed link (`Reader`, a TPacketReader): reads the connection into packets
// handed to `deliver`; a broken stream is reported and closes the connection, which a client
// opens again after the watchdog period. The link's worker derives from it and declares the
// signals and slots, which a template cannot.
template <class Reader>
class TPacketSocketWorker : public ::net::tcp::SocketWorker {
public:
    using Header = typename Reader::Codec;
    using Packet = typename Reader::Packet;
    using Status = typename Reader::Status;

    using ::net::tcp::SocketWorker::SocketWorker;

    const Reader& reader() const { return _reader; }
    bool useCrc() const { return _reader.useCrc(); }
    std::uint64_t maxPayloadSize() const { return _reader.maxPayloadSize(); }
    void setUseCrc(bool value) { _reader.setUseCrc(value); }
    void setMaxPayloadSize(qulonglong value) { _reader.setMaxPayloadSize(value); }
    void resetCurrentBuffer() { _reader.resetCurrentBuffer(); }

    void onDataAvailable() override
    {
        ConnectionSource source(*this);
        const auto status = _reader.read(source, [this](const std::shared_ptr<Packet>& packet) { deliver(packet); });
        // Announced before a broken stream closes the connection, so that what was read comes
        // before the disconnection.
        emit readPassEnded();
        if (status == Status::Waiting)
            return;
        reportBrokenStream(status);
        closeAndRestart();
    }

    void onConnected() override
    {
        _reader.resetCurrentBuffer();
        ::net::tcp::SocketWorker::onConnected();
    }

    void onDisconnected() override
    {
        _reader.resetCurrentBuffer();
        ::net::tcp::SocketWorker::onDisconnected();
    }

protected:
    // Hands one complete packet on, in the worker's thread.
    virtual void deliver(const std::shared_ptr<Packet>& packet) = 0;
    // Says why the stream broke, just before the connection is dropped.
    virtual void reportBrokenStream(Status status) = 0;

    // The header's bytes for `payload` (`header.length` bytes), with the CRC the link's rule asks
    // for, 0 where it asks none.
    typename Header::Bytes encode(Header header, const std::uint8_t* payload) const
    {
        header.crc = Reader::Rule::applies(useCrc(), header) ? ::lumivex::Crc::compute(payload, header.length) : 0u;
        return header.encode();
    }

    // Lets go of every packet the reader keeps for reuse.
    void releaseRing() { _reader.releaseRing(); }

private:
    // The connection itself, so payload bytes go straight into the packet.
    class ConnectionSource : public PacketSource {
    public:
        explicit ConnectionSource(TPacketSocketWorker& worker)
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
        TPacketSocketWorker& _worker;
    };

    Reader _reader;
};

} // namespace lumivex::net
