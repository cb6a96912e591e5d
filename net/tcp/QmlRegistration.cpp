/*
 * Registers the QML types under a module name that is remembered between calls, and separately
 * links in the library's compiled resources.
 */
#include "net/tcp/QmlRegistration.h"

#include "net/tcp/Server.h"
#include "net/tcp/Socket.h"
#include "net/tcp/Version.h"

#include "common/qt/ModuleName.h"

#include <QAbstractSocket>
#include <QQmlEngine>

// Q_INIT_RESOURCE works at file scope only.
static void initNetTcpResources()
{
    // The macro declares an external function; inside `net::tcp` it would name a symbol of that
    // namespace, which does not exist.
    Q_INIT_RESOURCE(NetTcp);
}

namespace net::tcp {

void registerQmlTypes(const char* uri, quint8 major, quint8 minor)
{
    static common::qt::ModuleName moduleName("NetTcp");
    const char* module = moduleName.use(uri);
    qmlRegisterSingletonType<Version>(module, major, minor, "Version", &Version::setVersion);
    qmlRegisterType<Server>(module, major, minor, "Server");
    qmlRegisterType<Socket>(module, major, minor, "Socket");
    // Being static, it registers the type once, however many module names are used.
    static const int socketStateType = qRegisterMetaType<QAbstractSocket::SocketState>("QAbstractSocket::SocketState");
    Q_UNUSED(socketStateType)
}

bool loadQmlResources()
{
    initNetTcpResources();
    return true;
}

} // namespace net::tcp
