/*
 * Registers the kit's QML types in one module and gives the dispatcher class the id it needs to
 * find an engine's instance.
 */
#include "platform/quickflux/QuickFlux.h"

#include "platform/quickflux/ActionCreator.h"
#include "platform/quickflux/Dispatcher.h"
#include "platform/quickflux/KeyTable.h"
#include "platform/quickflux/Middleware.h"
#include "platform/quickflux/MiddlewareList.h"
#include "platform/quickflux/Store.h"

#include "common/qt/ModuleName.h"

#include <QtQml>

namespace quickflux {

void registerQmlTypes(const char* uri, std::uint8_t major, std::uint8_t minor)
{
    static common::qt::ModuleName name("QuickFlux");
    const char* module = name.use(uri);
    qmlRegisterType<ActionCreator>(module, major, minor, "ActionCreator");
    qmlRegisterType<KeyTable>(module, major, minor, "KeyTable");
    qmlRegisterType<Store>(module, major, minor, "Store");
    qmlRegisterType<Middleware>(module, major, minor, "Middleware");
    qmlRegisterType<MiddlewareList>(module, major, minor, "MiddlewareList");
    // `Dispatcher::of` returns null until this id is stored. The callback runs once per engine,
    // when the singleton is first needed, and the engine owns the object it returns.
    Dispatcher::setTypeId(qmlRegisterSingletonType<Dispatcher>(
        module, major, minor, "AppDispatcher", [](QQmlEngine*, QJSEngine*) -> QObject* { return new Dispatcher; }));
}

} // namespace quickflux
