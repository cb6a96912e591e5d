/*
 * Registers the library's QML types and resources along with those of the modules beside it, and
 * sets up an engine to import them.
 */
#include "QmlPrograms.h"

#include "lumivex/QmlRegistration.h"

#include "controls/Corvalite.h"
#include "net/stringify/Stringify.h"
#include "net/tcp/QmlRegistration.h"

#include <QLibraryInfo>
#include <QQmlContext>
#include <QQmlEngine>

namespace lumivex::test {

void registerLibraryQml()
{
    corvalite::loadQmlResources(true);
    corvalite::registerQmlTypes();
    stringify::registerQmlTypes();
    stringify::loadQmlResources();
    ::net::tcp::registerQmlTypes(nullptr, 1, 0);
    ::net::tcp::loadQmlResources();
    registerQmlTypes();
    loadQmlResources();
}

void prepareLibraryEngine(QQmlEngine& engine, QObject& rig)
{
    // This replaces the default import paths, leaving Qt's own modules and those in the resources.
    engine.setImportPathList({QLibraryInfo::location(QLibraryInfo::Qml2ImportsPath), QStringLiteral("qrc:/")});
    // The engine does not own the rig, which has to outlive its use there.
    engine.rootContext()->setContextProperty(QStringLiteral("rig"), &rig);
}

} // namespace lumivex::test
