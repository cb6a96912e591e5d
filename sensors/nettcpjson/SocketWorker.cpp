#include "sensors/nettcpjson/SocketWorker.h"

namespace nettcpjson {

SocketWorker::SocketWorker(QObject* parent)
    : net::tcp::SocketWorker(parent)
    , _readBuffer(DEFAULT_BUFFER_SIZE)
{
}

void SocketWorker::onConnected()
{
    net::tcp::SocketWorker::onConnected();
    // A new connection never continues the unfinished object of the one before.
    _extractor.clear();
}

void SocketWorker::onDataAvailable()
{
    while (bytesAvailable() > 0) {
        const qint64 count = read(_readBuffer.data(), qint64(_readBuffer.size()));
        const bool framed = count > 0 && _extractor.extract(_readBuffer.data(), std::size_t(count));
        emitAvailable();
        if (!framed) {
            closeAndRestart();
            return;
        }
    }
}

void SocketWorker::emitAvailable()
{
    for (const auto& text : _extractor.takeAvailableStrings())
        emit jsonAvailable(QString::fromUtf8(text.data(), int(text.size())));
}

void SocketWorker::sendJson(QString s)
{
    const QByteArray bytes = s.toUtf8();
    // An empty text has nothing to write; it is not a failed write.
    if (!bytes.isEmpty() && write(bytes.constData(), bytes.size()) == 0)
        closeAndRestart();
}

void SocketWorker::setBufferSize(uint bufferSize)
{
    if (bufferSize != 0)
        _readBuffer.resize(bufferSize);
}

} // namespace nettcpjson
