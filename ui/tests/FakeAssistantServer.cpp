/*
 * Speaks enough HTTP/1.1 to play a streaming service over one loopback connection. Incoming bytes
 * are parsed in place until a whole request is there, and the reply goes out as a header block
 * followed by chunks. A test calls waitForRequest(), then respond(), then send() as often as it
 * likes, and close() to end the body; another order would give the client a malformed reply.
 */
#include "ui/tests/FakeAssistantServer.h"

#include "common/testing/WaitFor.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>

namespace tesmir::test {

namespace {

// The request at the start of `bytes`, or none while it is not whole; `size` takes its length.
std::optional<FakeAssistantServer::Request> parsedRequest(const QByteArray& bytes, int& size)
{
    const int headerEnd = bytes.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return std::nullopt;
    // Splitting at the line feed leaves a carriage return on each line, which the trimming below
    // removes.
    const QList<QByteArray> lines = bytes.left(headerEnd).split('\n');
    FakeAssistantServer::Request request;
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    request.method = requestLine.value(0);
    request.path = requestLine.value(1);
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines[i].indexOf(':');
        request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    // A missing or unreadable length converts to 0, so such a request counts as whole once its
    // headers are in. The 4 added below is the length of the blank line that ends them.
    const int length = request.headers.value("content-length").toInt();
    if (bytes.size() < headerEnd + 4 + length)
        return std::nullopt;
    request.body = bytes.mid(headerEnd + 4, length);
    size = headerEnd + 4 + length;
    return request;
}

} // namespace

// The peer keeps what it has received, and `_consumed` marks where the next request starts. Each
// poll parses again from there, and bytes of a following request stay for the next call. On a
// timeout neither the mark nor the last request changes.
bool FakeAssistantServer::waitForRequest()
{
    std::optional<Request> next;
    int size = 0;
    const bool whole = common::testing::waitFor([&] {
        next = parsedRequest(_peer.received().mid(_consumed), size);
        return next.has_value();
    });
    if (!whole)
        return false;
    _consumed += size;
    _request = *next;
    return true;
}

bool FakeAssistantServer::respond(const QByteArray& status, const QByteArray& extraHeaders)
{
    return _peer.write("HTTP/1.1 " + status
        + "\r\nContent-Type: text/event-stream\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n" + extraHeaders
        + "\r\n");
}

bool FakeAssistantServer::send(const QByteArray& bytes)
{
    // Chunk sizes are hexadecimal: 26 bytes are announced as "1a". The bytes must not be empty,
    // since a chunk of size 0 ends the body.
    return _peer.write(QByteArray::number(bytes.size(), 16) + "\r\n" + bytes + "\r\n");
}

void FakeAssistantServer::close()
{
    _peer.write("0\r\n\r\n");
    _peer.disconnectClient();
}

QByteArray FakeAssistantServer::answerLine(const QString& text)
{
    const QJsonObject operation{{QStringLiteral("op"), QStringLiteral("replace")},
        {QStringLiteral("path"), QStringLiteral("/final_output")}, {QStringLiteral("value"), text}};
    const QJsonObject data{{QStringLiteral("ops"), QJsonArray{operation}}};
    // This ends the data line but not the event: in an event stream that takes a further blank
    // line, which the caller has to send.
    return "data: " + QJsonDocument(data).toJson(QJsonDocument::Compact) + "\r\n";
}

} // namespace tesmir::test
