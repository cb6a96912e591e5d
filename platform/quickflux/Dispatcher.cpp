#include "platform/quickflux/Dispatcher.h"

#include "platform/quickflux/Middleware.h"
#include "platform/quickflux/MiddlewareList.h"

#include <QQmlEngine>

namespace quickflux {

int Dispatcher::_typeId = -1;

Dispatcher* Dispatcher::of(QObject* qmlObject)
{
    QQmlEngine* engine = qmlEngine(qmlObject);
    if (!engine || _typeId < 0)
        return nullptr;
    return engine->singletonInstance<Dispatcher*>(_typeId);
}

void Dispatcher::dispatch(const QString& type, const QJSValue& message)
{
    enqueue({0, type, message});
}

void Dispatcher::passOn(int stage, const QString& type, const QJSValue& message)
{
    // A middleware that passes the action on from within its dispatch hands it straight to the
    // next stage; one that held it back and passes it on later queues it like a new action.
    if (_stage >= 0 && stage == _stage + 1)
        run(stage, type, message);
    else
        enqueue({stage, type, message});
}

void Dispatcher::setMiddlewares(MiddlewareList* middlewares)
{
    _middlewares = middlewares;
}

void Dispatcher::enqueue(Pending pending)
{
    _queue.push_back(std::move(pending));
    if (_delivering)
        return;
    _delivering = true;
    while (!_queue.empty()) {
        Pending next = std::move(_queue.front());
        _queue.pop_front();
        run(next.stage, next.type, next.message);
    }
    _delivering = false;
}

void Dispatcher::run(int stage, const QString& type, const QJSValue& message)
{
    Middleware* middleware = _middlewares ? _middlewares->middleware(stage) : nullptr;
    if (!middleware) {
        emit dispatched(type, message);
        return;
    }
    const int outer = _stage;
    _stage = stage;
    middleware->receive(type, message);
    _stage = outer;
}

} // namespace quickflux
