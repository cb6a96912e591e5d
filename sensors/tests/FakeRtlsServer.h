#pragma once

#include "common/testing/WaitFor.h"

#include <QHostAddress>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

// The RTLS server side of the UWB link on 127.0.0.1: takes each new connection in place of the
// previous one and keeps the lines it received on the current one.
class FakeRtlsServer {
public:
    FakeRtlsServer()
    {
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* next = server.nextPendingConnection()) {
                client = next;
                received.clear();
                ++connections;
                QObject::connect(next, &QTcpSocket::readyRead, [this, next] {
                    if (next == client)
                        received += next->readAll();
                });
            }
        });
    }

    quint16 port() const { return server.serverPort(); }

    QStringList lines() const
    {
        QStringList all = QString::fromLatin1(received).split("\r\n");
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
        for (const QString& sentence : sentences)
            client->write(("$PEKIO," + sentence + "\r\n").toLatin1());
        client->flush();
    }

    QTcpServer server;
    QPointer<QTcpSocket> client;
    QByteArray received;
    int connections = 0;
};
