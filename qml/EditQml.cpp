#include "qml/EditQml.h"

#include "controllers/ControllerQmlTypes.h"
#include "platform/quickflux/QuickFlux.h"

#include <QQmlEngine>

// Outside any namespace, as the resource's initialiser must be.
static void initEditQmlResources()
{
    Q_INIT_RESOURCE(TesmirEditQml);
}

namespace tesmir {

void registerEditQml(QQmlEngine& engine, ShowController* controller)
{
    initEditQmlResources();
    quickflux::registerQmlTypes();
    registerControllerQmlTypes(controller);
    engine.addImportPath(QStringLiteral("qrc:/qml"));
}

} // namespace tesmir
