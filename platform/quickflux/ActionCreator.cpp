/*
 * Turns signal emissions into dispatched actions. Once the component is complete, one relay object
 * is connected to each signal the deriving component adds, property notifiers aside. An emission
 * reaches the relay's `qt_metacall` as a bare number, which it maps back to the signal's index;
 * the creator then packs the arguments into a script object for the engine's dispatcher. Signals
 * emitted before completion are not sent, as nothing is connected yet.
 */
#include "platform/quickflux/ActionCreator.h"

#include "platform/quickflux/Dispatcher.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QQmlEngine>
#include <QSet>
#include <QVector>

namespace quickflux {

namespace {

// Receives any signal connected to it by method number, past QObject's own methods, the way a
// signal spy does: a QML component's meta-object would not hand unknown numbers on.
class SignalRelay : public QObject {
public:
    explicit SignalRelay(ActionCreator* creator)
        : QObject(creator)
        , _creator(creator)
    {
    }

    void relay(int signalIndex)
    {
        // This class has no Q_OBJECT, so `staticMetaObject` is QObject's and the number lies just
        // past its methods. The size is read before the append, so it equals the index the signal
        // gets.
        QMetaObject::connect(_creator, signalIndex, this, staticMetaObject.methodCount() + _signals.size(),
            Qt::DirectConnection);
        _signals.append(signalIndex);
    }

    int qt_metacall(QMetaObject::Call call, int id, void** arguments) override
    {
        // QObject takes off its own method count: the third connected signal arrives as 2 and
        // finds `_signals[2]`.
        id = QObject::qt_metacall(call, id, arguments);
        if (id < 0 || call != QMetaObject::InvokeMetaMethod)
            return id;
        if (id < _signals.size())
            _creator->relay(_signals[id], arguments);
        return -1;
    }

private:
    ActionCreator* _creator;
    QVector<int> _signals;
};

// The signals that announce a property change: not actions.
QSet<int> notifySignals(const QMetaObject& meta)
{
    QSet<int> notifiers;
    for (int i = 0; i < meta.propertyCount(); ++i) {
        if (meta.property(i).hasNotifySignal())
            notifiers.insert(meta.property(i).notifySignalIndex());
    }
    return notifiers;
}

} // namespace

void ActionCreator::componentComplete()
{
    const QMetaObject& meta = *metaObject();
    const QSet<int> notifiers = notifySignals(meta);
    auto* relay = new SignalRelay(this);
    // Starting past ActionCreator's own methods leaves out `destroyed` and the other inherited
    // signals.
    for (int i = staticMetaObject.methodCount(); i < meta.methodCount(); ++i) {
        if (meta.method(i).methodType() == QMetaMethod::Signal && !notifiers.contains(i))
            relay->relay(i);
    }
}

void ActionCreator::relay(int signalIndex, void** arguments)
{
    QQmlEngine* engine = qmlEngine(this);
    Dispatcher* dispatcher = Dispatcher::of(this);
    if (!engine || !dispatcher)
        return;
    const QMetaMethod signal = metaObject()->method(signalIndex);
    QJSValue message = engine->newObject();
    const QList<QByteArray> names = signal.parameterNames();
    for (int p = 0; p < signal.parameterCount(); ++p) {
        const int type = signal.parameterType(p);
        // Slot 0 of `arguments` is for the return value, so parameter p sits at p + 1. A QVariant
        // parameter is copied as it is, not wrapped in a second QVariant.
        const QVariant value = type == QMetaType::QVariant ? *static_cast<const QVariant*>(arguments[p + 1])
                                                           : QVariant(type, arguments[p + 1]);
        message.setProperty(QString::fromUtf8(names.value(p)), engine->toScriptValue(value));
    }
    dispatcher->dispatch(QString::fromUtf8(signal.name()), message);
}

} // namespace quickflux
