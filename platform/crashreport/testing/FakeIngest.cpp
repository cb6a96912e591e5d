/*
 * A small HTTP server for tests, run by Qt signals. onConnection() wires up each socket,
 * onReadable() gathers its bytes in _pending until parseRequest() finds a whole request, then
 * answers and records it. events() later reads the crash events back out of the recorded bodies.
 */
#include "platform/crashreport/testing/FakeIngest.h"

#include "common/testing/FreePort.h"

#include <QJsonDocument>
#include <QTcpSocket>

namespace crashreport::testing {
namespace {

// The request when `bytes` holds a whole one; its size in `used`.
bool parseRequest(const QByteArray& bytes, FakeIngest::Request& request, int& used)
{
    const int end = bytes.indexOf("\r\n\r\n");
    if (end < 0)
        return false;
    // Splitting at '\n' leaves a '\r' at the line ends, which trimmed() takes off.
    const QList<QByteArray> lines = bytes.left(end).split('\n');
    const QList<QByteArray> first = lines.front().trimmed().split(' ');
    if (first.size() < 2)
        return false;
    request.method = first[0];
    request.path = first[1];
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    // Without the header the body counts as empty. With the blank line found at 50 and a length of
    // 10, the request is whole at 64 bytes; until then the caller keeps collecting.
    const int length = request.headers.value("content-length", "0").toInt();
    if (bytes.size() < end + 4 + length)
        return false;
    request.body = bytes.mid(end + 4, length);
    used = end + 4 + length;
    return true;
}

} // namespace

FakeIngest::FakeIngest(int status) : _status(status)
{
    // Port 0 lets the system choose a free port, which dsn() then reads from the server.
    _server.listen(QHostAddress::LocalHost, 0);
    connect(&_server, &QTcpServer::newConnection, this, &FakeIngest::onConnection);
}

std::string FakeIngest::dsn() const
{
    return dsnFor(_server.serverPort());
}

std::string FakeIngest::unreachableDsn()
{
    return dsnFor(common::testing::freeTcpPort());
}

std::string FakeIngest::dsnFor(quint16 port)
{
    return "http://" + std::string(PUBLIC_KEY) + "@127.0.0.1:" + std::to_string(port) + "/" + std::to_string(PROJECT);
}

std::vector<QJsonObject> FakeIngest::events() const
{
    std::vector<QJsonObject> all;
    for (const Request& request : _requests) {
        const QList<QByteArray> lines = request.body.split('\n');
        // An envelope is a header line, an item line and the payload, so the event is at index 2.
        // Shorter bodies are skipped, and the result can be smaller than requests().
        if (lines.size() >= 3)
            all.push_back(QJsonDocument::fromJson(lines[2]).object());
    }
    return all;
}

void FakeIngest::onConnection()
{
    // One signal can stand for several waiting connections, so the queue is emptied.
    while (QTcpSocket* socket = _server.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadable(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // The map is keyed by the pointer, which a later socket could get again; its bytes
            // must not be found there.
            _pending.remove(socket);
            socket->deleteLater();
        });
    }
}

void FakeIngest::onReadable(QTcpSocket* socket)
{
    // A reference into the map, so a request that arrives in pieces is continued at the next
    // readyRead.
    QByteArray& bytes = _pending[socket];
    bytes += socket->readAll();
    Request request;
    int used = 0;
    if (!parseRequest(bytes, request, used))
        return;
    bytes.remove(0, used);
    // The answer leaves before the request is counted, so a test that saw the request may block
    // its event loop while the client reads the answer.
    if (_status != 0) {
        socket->write("HTTP/1.1 " + QByteArray::number(_status) + " Status\r\nContent-Type: application/json\r\n"
            "Content-Length: 2\r\nConnection: close\r\n\r\n{}");
        socket->flush();
        socket->disconnectFromHost();
    }
    _requests.push_back(request);
}

} // namespace crashreport::testing
