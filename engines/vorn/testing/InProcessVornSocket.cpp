/*
 * Replaces the network link with flags and a list: start and stop only set the connection state,
 * and each transaction handed to the worker signal is counted and, if keeping is on, serialized on
 * the spot.
 */
#include "engines/vorn/testing/InProcessVornSocket.h"

namespace tesmir::testing {

InProcessVornSocket::InProcessVornSocket(QObject* parent)
    : lumivex::net::tcp::Socket(parent)
{
    connect(this, &Socket::sendToWorker, this, [this](const std::shared_ptr<lumivex::net::ITransaction>& transaction) {
        ++_sentCount;
        // Counting comes first, so sentCount also covers messages that are not kept.
        if (!_keeping)
            return;
        flatbuffers::FlatBufferBuilder builder;
        builder.Finish(flatbuffers::Offset<void>(transaction->write(builder)));
        _sent.emplace_back(reinterpret_cast<const char*>(builder.GetBufferPointer()), int(builder.GetSize()));
    });
}

bool InProcessVornSocket::start(QString host, quint16 port)
{
    ++_starts;
    // The address is set before the state changes, so whoever reacts to the connection already
    // sees the new peer.
    setPeerAddress(host);
    setPeerPort(port);
    setRunning(true);
    setConnected(true);
    return true;
}

bool InProcessVornSocket::stop()
{
    setConnected(false);
    setRunning(false);
    return true;
}

} // namespace tesmir::testing
