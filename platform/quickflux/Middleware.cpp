/*
 * Looks up, by signature in the meta-object, the QML function that takes an action and calls it
 * synchronously. Without a match the action goes to `next`, which hands it through the list to the
 * dispatcher's following stage.
 */
#include "platform/quickflux/Middleware.h"

#include "platform/quickflux/MiddlewareList.h"

#include <QMetaMethod>

namespace quickflux {

void Middleware::next(const QString& type, const QJSValue& message)
{
    // Outside a list the action is dropped.
    if (_list)
        _list->passOn(this, type, message);
}

void Middleware::setFilterFunctionEnabled(bool enabled)
{
    if (_filterFunctionEnabled == enabled)
        return;
    _filterFunctionEnabled = enabled;
    emit filterFunctionEnabledChanged();
}

int Middleware::ownMethod(const QByteArray& signature) const
{
    // Only the functions of the deriving component: never QObject's own or this class's.
    const int index = metaObject()->indexOfMethod(signature.constData());
    return index >= staticMetaObject.methodCount() ? index : -1;
}

void Middleware::receive(const QString& type, const QJSValue& message)
{
    if (_filterFunctionEnabled) {
        // Untyped QML parameters appear as QVariant: type `addItem` matches `function
        // addItem(message)`, but not one with two parameters.
        const int index = ownMethod(QString(type + QStringLiteral("(QVariant)")).toUtf8());
        if (index < 0)
            next(type, message);
        else
            metaObject()->method(index).invoke(this, Qt::DirectConnection, Q_ARG(QVariant, QVariant::fromValue(message)));
        return;
    }
    const int index = ownMethod("dispatch(QVariant,QVariant)");
    if (index < 0) {
        next(type, message);
        return;
    }
    // The call must be direct: the dispatcher's `_stage` is set only during `receive`, and a
    // `next` from inside relies on it to continue at once.
    metaObject()->method(index).invoke(
        this, Qt::DirectConnection, Q_ARG(QVariant, type), Q_ARG(QVariant, QVariant::fromValue(message)));
}

} // namespace quickflux
