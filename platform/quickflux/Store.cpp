/*
 * Connects a store to one dispatcher at a time and delivers its actions. The source is either the
 * dispatcher or an object whose engine leads to it; a source that yields none leaves the store
 * unbound.
 */
#include "platform/quickflux/Store.h"

#include "platform/quickflux/Dispatcher.h"

#include <QMetaMethod>

namespace quickflux {

void Store::setBindSource(QObject* source)
{
    if (_bindSource == source)
        return;
    // The old connection goes first, or the store would receive an action twice when both sources
    // lead to the same dispatcher.
    disconnect(_connection);
    _bindSource = source;
    Dispatcher* dispatcher = qobject_cast<Dispatcher*>(source);
    if (!dispatcher && source)
        dispatcher = Dispatcher::of(source);
    if (dispatcher)
        _connection = connect(dispatcher, &Dispatcher::dispatched, this, &Store::receive);
    emit bindSourceChanged();
}

void Store::setFilterFunctionEnabled(bool enabled)
{
    if (_filterFunctionEnabled == enabled)
        return;
    _filterFunctionEnabled = enabled;
    emit filterFunctionEnabledChanged();
}

void Store::receive(const QString& type, const QJSValue& message)
{
    if (_filterFunctionEnabled) {
        // Only the functions of the deriving component: never QObject's own or this class's.
        const int index = metaObject()->indexOfMethod(QString(type + "(QVariant)").toUtf8().constData());
        // An index of -1, for no match, fails this test too. The function finishes before
        // `dispatched` is emitted, so handlers see the state it left.
        if (index >= staticMetaObject.methodCount())
            metaObject()->method(index).invoke(this, Qt::DirectConnection, Q_ARG(QVariant, QVariant::fromValue(message)));
    }
    emit dispatched(type, message);
}

} // namespace quickflux
