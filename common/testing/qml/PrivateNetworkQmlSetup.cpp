/*
 * Enters the namespace before any type is registered, so that library code run by
 * registerLibraryTypes() is already inside it, and keeps the outcome for prepareEngine() to hand
 * to each engine made later.
 */
#include "common/testing/qml/PrivateNetworkQmlSetup.h"

#include "common/testing/NetworkNamespace.h"
#include "common/testing/qml/FreePorts.h"

#include <QQmlContext>
#include <QQmlEngine>

#include <string>

namespace common::testing {

void PrivateNetworkQmlSetup::registerTypes()
{
    std::string why;
    _privateNetwork = NetworkNamespace::enterPrivate(why);
    FreePorts::registerTypes();
    registerLibraryTypes();
}

void PrivateNetworkQmlSetup::prepareEngine(QQmlEngine* engine)
{
    engine->addImportPath(QStringLiteral("qrc:/"));
    engine->rootContext()->setContextProperty(QStringLiteral("privateNetwork"), _privateNetwork);
}

} // namespace common::testing
