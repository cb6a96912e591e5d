/*
 * Binds a throwaway loopback socket to port 0 so the system picks a port, which is released on
 * return.
 */
#include "common/testing/FreePort.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QUdpSocket>

namespace common::testing {

quint16 freeUdpPort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress(QHostAddress::LocalHost), 0);
    return probe.localPort();
}

quint16 freeTcpPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace common::testing
