#pragma once

#include "outputs/osc/OscMessageConverter.h"
#include "outputs/osc/OscUdpServer.h"

#include "OscSamples.h"

#include "common/testing/FreePort.h"
#include "common/testing/WaitFor.h"

#include <QNetworkDatagram>
#include <QSignalSpy>
#include <QTimer>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <memory>

namespace tesmir::testing {

inline const QString LOOPBACK = QStringLiteral("127.0.0.1");

// A plain UDP peer on loopback.
struct Peer {
    QUdpSocket socket;

    explicit Peer(const QString& address = LOOPBACK, quint16 port = 0) { socket.bind(QHostAddress(address), port); }
    quint16 port() const { return socket.localPort(); }

    // The next datagram, or an empty one after the generous cap.
    QNetworkDatagram next()
    {
        if (!common::testing::waitFor([this] { return socket.hasPendingDatagrams(); }))
            return {};
        return socket.receiveDatagram();
    }

    // The address of the next message, or empty.
    QString nextAddress()
    {
        const auto payload = next().data();
        QString error;
        const auto map = OscMessageConverter::handlePacket(
            reinterpret_cast<const std::uint8_t*>(payload.constData()), std::size_t(payload.size()), error);
        return map.value(QStringLiteral("address")).toString();
    }
};

// An endpoint listening on 127.0.0.1 at a port of its own, receiving before the test goes on:
// probes go to it until one arrives (a binding notice may still be that of an earlier bind),
// then a last marker shows that no probe is left on the way.
inline std::unique_ptr<OscUdpServer> boundEndpoint()
{
    auto endpoint = std::make_unique<OscUdpServer>();
    endpoint->setRxAddress(LOOPBACK);
    const quint16 port = common::testing::freeUdpPort();
    endpoint->setRxPort(port);

    Peer prober;
    const auto probe = [&](const char* address) {
        Bytes bytes(64);
        QString error;
        const auto size = OscMessageConverter::makePacket(
            { { QStringLiteral("address"), QString::fromLatin1(address) } }, bytes.data(), bytes.size(), error);
        prober.socket.writeDatagram(reinterpret_cast<const char*>(bytes.data()), qint64(size), QHostAddress(LOOPBACK), port);
    };
    QStringList seen;
    QTimer timer;
    const auto connection = QObject::connect(endpoint.get(), &OscUdpServer::received, [&](const QVariantMap& message) {
        seen.append(message.value(QStringLiteral("address")).toString());
        timer.stop();
    });
    QObject::connect(&timer, &QTimer::timeout, [&] { probe("/probe"); });
    timer.start(20);
    EXPECT_TRUE(common::testing::waitFor([&] { return !seen.isEmpty(); })) << "port " << port << " never received";
    probe("/probe-end");
    EXPECT_TRUE(common::testing::waitFor([&] { return seen.contains(QStringLiteral("/probe-end")); }));
    QObject::disconnect(connection);
    return endpoint;
}

} // namespace tesmir::testing
