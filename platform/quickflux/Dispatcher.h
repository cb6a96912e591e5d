#pragma once

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QString>

#include <deque>

namespace quickflux {

class MiddlewareList;

// The application dispatcher ("AppDispatcher", one per QML engine): every action passes the
// middlewares of the applied list in order, then reaches every bound store through
// `dispatched`. One action is delivered at a time: an action dispatched while another is on its
// way (from a store's handler, say) waits until that one is delivered. Main thread only.
class Dispatcher : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The engine's dispatcher; the type id is the one registration gave.
    static Dispatcher* of(QObject* qmlObject);
    static void setTypeId(int typeId) { _typeId = typeId; }

    Q_INVOKABLE void dispatch(const QString& type, const QJSValue& message = QJSValue());

    // Middleware `stage` - 1 passes the action on to `stage` (the stores after the last).
    void passOn(int stage, const QString& type, const QJSValue& message);
    void setMiddlewares(MiddlewareList* middlewares);

signals:
    void dispatched(const QString& type, const QJSValue& message);

private:
    struct Pending {
        int stage;
        QString type;
        QJSValue message;
    };

    void enqueue(Pending pending);
    void run(int stage, const QString& type, const QJSValue& message);

    static int _typeId;
    QPointer<MiddlewareList> _middlewares;
    std::deque<Pending> _queue;
    bool _delivering = false;
    // The middleware now running its dispatch; -1 outside middlewares.
    int _stage = -1;
};

} // namespace quickflux
