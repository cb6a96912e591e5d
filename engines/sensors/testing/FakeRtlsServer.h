#pragma once

#include "common/testing/LoopbackTcpPeer.h"
#include "common/testing/WaitFor.h"

#include <QStringList>

// The RTLS server side of the UWB link on 127.0.0.1: takes each new connection in place of the
// previous one and keeps the lines it received on the current one.
class FakeRtlsServer {
public:
    quint16 port() const { return peer.port(); }
    int connections() const { return peer.connections(); }

    QStringList lines() const
    {
        QStringList all = QString::fromLatin1(peer.receivedOnCurrent()).split("\r\n");
        all.removeLast();
        return all;
    }

    // Waits for at least `count` complete lines on the current connection.
    bool waitForLines(int count) const
    {
        return common::testing::waitFor([&] { return lines().size() >= count; });
    }

    void send(const QStringList& sentences)
    {
        QByteArray bytes;
        for (const QString& sentence : sentences)
            bytes += ("$PEKIO," + sentence + "\r\n").toLatin1();
        peer.write(bytes);
    }

    common::testing::LoopbackTcpPeer peer;
};
