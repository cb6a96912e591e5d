#include "net/udp/NetUdp.h"

#include "net/udp/Datagram.h"
#include "net/udp/InterfacesProviderSingleton.h"
#include "net/udp/Logger.h"
#include "net/udp/Socket.h"
#include "net/udp/Version.h"

#include "common/qt/ModuleName.h"

#include <QAbstractSocket>
#include <QtQml>

static void initNetUdpResources()
{
    Q_INIT_RESOURCE(NetUdp);
}

namespace netudp {

void registerQmlTypes(const char* uri, std::uint8_t major, std::uint8_t minor)
{
    static common::qt::ModuleName moduleName("NetUdp");
    const char* module = moduleName.use(uri);
    Logger::UTILS->debug("Register NetUdp {}", Version::version()->readable().toStdString());
    qmlRegisterSingletonType<Version>(module, major, minor, "Version", &Version::setVersion);
    qmlRegisterType<Socket>(module, major, minor, "Socket");
    qmlRegisterSingletonType<InterfacesProviderSingleton>(module, major, minor, "InterfacesProvider",
        &InterfacesProviderSingleton::setInterfacesProvider);
    static const int socketStateType = qRegisterMetaType<QAbstractSocket::SocketState>("QAbstractSocket::SocketState");
    Q_UNUSED(socketStateType)
    qRegisterMetaType<SharedDatagram>("netudp::SharedDatagram");
    qRegisterMetaType<SharedDatagram>("udp::SharedDatagram");
    qRegisterMetaType<SharedDatagram>("SharedDatagram");
}

void loadQmlResources()
{
    Logger::UTILS->debug("Load NetUdp.qrc {}", Version::version()->readable().toStdString());
    initNetUdpResources();
}

} // namespace netudp
