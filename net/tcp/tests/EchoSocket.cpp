/*
 * Produces test traffic: text given to send becomes UTF-8 bytes in a sendToWorker signal, which
 * the worker writes to its peer, while arriving bytes are read and, if asked, written back.
 */
#include "net/tcp/tests/EchoSocket.h"

#include "net/tcp/SocketWorker.h"

namespace net::tcp::testing {
namespace {

class EchoWorker : public SocketWorker {
public:
    explicit EchoWorker(bool echo)
        : _echo(echo)
    {
    }

    void onDataAvailable() override
    {
        char buffer[256];
        // Runs until nothing is left, in the socket or the system: 600 bytes take reads of 256,
        // 256 and 88.
        while (bytesAvailable() > 0) {
            const qint64 count = read(buffer, sizeof buffer);
            if (count <= 0)
                return;
            if (_echo)
                write(buffer, count);
        }
    }

    void send(const QByteArray& bytes) { write(bytes.constData(), bytes.size()); }

private:
    bool _echo;
};

} // namespace

EchoSocket::EchoSocket(QObject* parent)
    : Socket(parent)
{
}

SocketWorker* EchoSocket::createWorker()
{
    auto* worker = new EchoWorker(_echo);
    // With the worker as context object, the lambda runs in the worker's thread and the connection
    // ends with the worker.
    connect(this, &EchoSocket::sendToWorker, worker, [worker](const QByteArray& bytes) { worker->send(bytes); });
    return worker;
}

void EchoSocket::send(const QString& text)
{
    emit sendToWorker(text.toUtf8());
}

} // namespace net::tcp::testing
