#include "net/udp/NetUdp.h"

#include "net/udp/Datagram.h"
#include "net/udp/InterfacesProviderSingleton.h"
#include "net/udp/Logging.h"
#include "net/udp/Socket.h"
#include "net/udp/Version.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QtQml>

static void initNetUdpResources()
{
    Q_INIT_RESOURCE(NetUdp);
}

namespace netudp {

void registerQmlTypes(const char* uri, std::uint8_t major, std::uint8_t minor)
{
    // Kept for the process: registration runs on the main thread at start-up.
    static QByteArray lastUri("NetUdp");
    if (uri)
        lastUri = uri;
    qCDebug(netudp_utils_log).noquote() << "Register NetUdp " << Version::version()->readable();
    qmlRegisterSingletonType<Version>(lastUri.constData(), major, minor, "Version", &Version::setVersion);
    qmlRegisterType<Socket>(lastUri.constData(), major, minor, "Socket");
    qmlRegisterSingletonType<InterfacesProviderSingleton>(lastUri.constData(), major, minor, "InterfacesProvider",
        &InterfacesProviderSingleton::setInterfacesProvider);
    static const int socketStateType = qRegisterMetaType<QAbstractSocket::SocketState>("QAbstractSocket::SocketState");
    Q_UNUSED(socketStateType)
    qRegisterMetaType<SharedDatagram>("netudp::SharedDatagram");
    qRegisterMetaType<SharedDatagram>("udp::SharedDatagram");
    qRegisterMetaType<SharedDatagram>("SharedDatagram");
}

void loadQmlResources()
{
    qCDebug(netudp_utils_log).noquote() << "Load NetUdp.qrc " << Version::version()->readable();
    initNetUdpResources();
}

} // namespace netudp
