#include "net/udp/SendOnlySocket.h"

#include <QUdpSocket>

namespace netudp {

void SendOnlySocket::dropWhatArrives(QUdpSocket& socket)
{
    QObject::connect(&socket, &QIODevice::readyRead, &socket, [&socket] { dropPending(socket); });
}

void SendOnlySocket::dropPending(QUdpSocket& socket)
{
    for (int i = 0; i < 1024 && socket.hasPendingDatagrams(); ++i) {
        if (socket.readDatagram(nullptr, 0) < 0)
            return;
    }
}

} // namespace netudp
