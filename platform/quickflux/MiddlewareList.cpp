/*
 * Keeps the middlewares in order and ties them to one dispatcher. The dispatcher asks for the
 * middleware of a stage; when that one passes an action on, the list finds its position and sends
 * the action back for the stage after. Attachment waits for the component's completion, and a
 * later change of target detaches the old dispatcher before the new one is attached.
 */
#include "platform/quickflux/MiddlewareList.h"

#include "platform/quickflux/Dispatcher.h"
#include "platform/quickflux/Middleware.h"

namespace quickflux {

void MiddlewareList::setApplyTarget(QObject* target)
{
    if (_applyTarget == target)
        return;
    _applyTarget = target;
    emit applyTargetChanged();
    if (_complete)
        apply();
}

QQmlListProperty<QObject> MiddlewareList::data()
{
    return {this, this, &MiddlewareList::append, &MiddlewareList::count, &MiddlewareList::at, &MiddlewareList::clear};
}

Middleware* MiddlewareList::middleware(int stage) const
{
    // Null also ends the chain: the dispatcher then announces the action to the stores.
    return stage >= 0 && stage < _middlewares.size() ? _middlewares[stage] : nullptr;
}

void MiddlewareList::passOn(const Middleware* from, const QString& type, const QJSValue& message)
{
    // With three middlewares, the one at 0 passes on to stage 1 and the one at 2 to stage 3, where
    // there is none. A middleware no longer in the list gives -1, and its action is dropped.
    const int stage = _middlewares.indexOf(const_cast<Middleware*>(from));
    if (stage >= 0 && _dispatcher)
        _dispatcher->passOn(stage + 1, type, message);
}

void MiddlewareList::componentComplete()
{
    _complete = true;
    apply();
}

void MiddlewareList::apply()
{
    if (_dispatcher)
        _dispatcher->setMiddlewares(nullptr);
    _dispatcher = nullptr;
    if (!_applyTarget)
        return;
    _dispatcher = qobject_cast<Dispatcher*>(_applyTarget);
    if (!_dispatcher)
        _dispatcher = Dispatcher::of(_applyTarget);
    if (_dispatcher)
        _dispatcher->setMiddlewares(this);
}

void MiddlewareList::append(QQmlListProperty<QObject>* property, QObject* child)
{
    auto* list = static_cast<MiddlewareList*>(property->object);
    list->_children.append(child);
    // Other objects may be declared here too; they count as children but get no stage.
    if (auto* middleware = qobject_cast<Middleware*>(child)) {
        middleware->setList(list);
        list->_middlewares.append(middleware);
    }
}

int MiddlewareList::count(QQmlListProperty<QObject>* property)
{
    return static_cast<MiddlewareList*>(property->object)->_children.size();
}

QObject* MiddlewareList::at(QQmlListProperty<QObject>* property, int index)
{
    return static_cast<MiddlewareList*>(property->object)->_children.value(index);
}

void MiddlewareList::clear(QQmlListProperty<QObject>* property)
{
    auto* list = static_cast<MiddlewareList*>(property->object);
    // Cuts the way back, so a `next` from a removed middleware goes nowhere.
    for (Middleware* middleware : list->_middlewares)
        middleware->setList(nullptr);
    list->_children.clear();
    list->_middlewares.clear();
}

} // namespace quickflux
