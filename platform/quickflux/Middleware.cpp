#include "platform/quickflux/Middleware.h"

#include "platform/quickflux/MiddlewareList.h"

#include <QMetaMethod>

namespace quickflux {

void Middleware::next(const QString& type, const QJSValue& message)
{
    if (_list)
        _list->passOn(this, type, message);
}

void Middleware::receive(const QString& type, const QJSValue& message)
{
    const int index = metaObject()->indexOfMethod("dispatch(QVariant,QVariant)");
    if (index < staticMetaObject.methodCount()) {
        next(type, message);
        return;
    }
    metaObject()->method(index).invoke(
        this, Qt::DirectConnection, Q_ARG(QVariant, type), Q_ARG(QVariant, QVariant::fromValue(message)));
}

} // namespace quickflux
