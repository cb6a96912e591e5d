#pragma once

#include <QHostAddress>
#include <QtGlobal>

#include <memory>

class QUdpSocket;

namespace netudp {

// Writes datagrams straight to a bound UDP socket's descriptor where the system allows, with the
// destination converted once while it stays the same, so that a steady stream allocates nothing
// (Qt's writeDatagram makes a sender address per datagram). A destination the descriptor cannot
// take as it is (an IPv6 scope, another family), a socket that is not bound, and a datagram the
// system refuses go through Qt's writeDatagram instead, which then reports any failure as it
// always did. Used only from the thread of the worker that owns it.
class NativeDatagramWriter {
public:
    NativeDatagramWriter();
    ~NativeDatagramWriter();

    // Like QUdpSocket::writeDatagram: the bytes written, or -1.
    qint64 write(QUdpSocket& socket, const char* bytes, qint64 length, const QHostAddress& address, quint16 port);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace netudp
