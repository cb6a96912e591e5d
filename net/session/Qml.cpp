#include "net/session/Qml.h"

#include "net/session/Application.h"
#include "net/session/ApplicationList.h"
#include "net/session/Session.h"

#include <QtQml>

namespace netsession {

void registerQmlTypes()
{
    constexpr const char* uri = "NetSession";
    qmlRegisterType<Application>(uri, 1, 0, "Application");
    qmlRegisterType<ApplicationList>(uri, 1, 0, "ApplicationList");
    qmlRegisterType<Session>(uri, 1, 0, "Session");
}

} // namespace netsession
