#include "net/tcp/QmlRegistration.h"

#include "net/tcp/Server.h"
#include "net/tcp/Socket.h"
#include "net/tcp/Version.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QQmlEngine>

namespace net::tcp {

void registerQmlTypes(const char* uri, quint8 major, quint8 minor)
{
    // Kept for the process: the QML type registry refers to it.
    static QByteArray moduleName = QByteArrayLiteral("NetTcp");
    if (uri)
        moduleName = uri;
    qmlRegisterSingletonType<Version>(moduleName.constData(), major, minor, "Version", &Version::setVersion);
    qmlRegisterType<Server>(moduleName.constData(), major, minor, "Server");
    qmlRegisterType<Socket>(moduleName.constData(), major, minor, "Socket");
    static const int socketStateType = qRegisterMetaType<QAbstractSocket::SocketState>("QAbstractSocket::SocketState");
    Q_UNUSED(socketStateType)
}

} // namespace net::tcp
