#include "sensors/nettcpjson/SocketWorker.h"

#include "net/tcp/Timestamp.h"

#include <spdlog/fmt/fmt.h>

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
    const std::uint64_t now = net::tcp::Timestamp::now();
    std::uint64_t taken = 0;
    while (bytesAvailable() > 0) {
        const qint64 count = read(_readBuffer.data(), qint64(_readBuffer.size()));
        const bool framed = count > 0 && _extractor.extract(_readBuffer.data(), std::size_t(count));
        emitAvailable(now);
        if (!framed) {
            closeAndRestart();
            return;
        }
        taken += std::uint64_t(count);
        if (taken >= _budget.passBytes) {
            if (bytesAvailable() > 0)
                resumeLater();
            return;
        }
    }
}

void SocketWorker::resumeLater()
{
    if (_resumeQueued)
        return;
    _resumeQueued = true;
    // Posted behind what is queued already: those events come first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            _resumeQueued = false;
            onDataAvailable();
        },
        Qt::QueuedConnection);
}

void SocketWorker::emitAvailable(std::uint64_t now)
{
    for (const auto& text : _extractor.takeAvailableStrings()) {
        if (withinBudget(now, text.size()))
            emit jsonAvailable(QString::fromUtf8(text.data(), int(text.size())));
        else
            lineLog().warn("[{}] Drop a message: over the budget of {} messages or {} bytes in {} ms", fmt::ptr(this),
                _budget.texts, _budget.bytes, _budget.intervalMs);
    }
}

bool SocketWorker::withinBudget(std::uint64_t now, std::size_t size)
{
    if (now - _intervalStart >= _budget.intervalMs || now < _intervalStart) {
        _intervalStart = now;
        _intervalTexts = 0;
        _intervalBytes = 0;
    }
    if (_intervalTexts >= _budget.texts || _intervalBytes >= _budget.bytes)
        return false;
    ++_intervalTexts;
    _intervalBytes += size;
    return true;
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
