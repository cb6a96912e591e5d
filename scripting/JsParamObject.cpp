/*
 * Binds a script object to the list parameter of its name and carries value changes to the
 * script's callback. With announceValueChanges, a change passes from the parameter through the
 * nested-call check to this object's valueChanged, whose queued connection ends in deliverChange.
 * Derived constructors make these connections themselves, since virtual calls in this base
 * constructor cannot reach their overrides.
 */
#include "scripting/JsParamObject.h"

#include "model/show/ActionParam.h"
#include "model/show/ActionParamList.h"

namespace tesmir {

JsParamObject::JsParamObject(const QString& name, fbs::ActionParamType type, ActionParamList* list, Show* show,
    JavaScriptEngine* engine)
    : JsParam(engine)
    , _name(name)
    , _type(type)
{
    setShow(show);
    setList(list);
    // An object that is already bound ignores insertions, so a later duplicate of the name cannot
    // take over.
    list->onInserted(this, [this](ActionParam* inserted) {
        if (!param() && inserted->type() == static_cast<int>(_type) && inserted->name() == _name)
            setUid(inserted->uid());
    });
    list->onRemoved(this, [this](ActionParam* removed, std::uint32_t) {
        if (removed->name() == _name)
            setUid(0);
    });
    if (ActionParam* found = find())
        setUid(found->uid());
}

JsParamObject::JsParamObject(
    const QString& name, fbs::ActionParamType type, ActionParamList* list, JavaScriptEngine* engine)
    : JsParamObject(name, type, list, nullptr, engine)
{
}

QString JsParamObject::name() const
{
    const QString bound = JsParam::name();
    // Scripts still see the requested name while no parameter is bound.
    return bound.isEmpty() ? _name : bound;
}

ActionParam* JsParamObject::find() const
{
    if (!params())
        return nullptr;
    for (const auto& row : params()->rows())
        if (row.item->name() == _name)
            return row.item;
    return nullptr;
}

void JsParamObject::disconnectFromParam(ActionParam* param)
{
    // Removes every connection from param to this object, including lambdas that have it as their
    // context.
    if (param)
        disconnect(param, nullptr, this, nullptr);
}

void JsParamObject::announceValueChanges(ActionParam* param)
{
    if (!param)
        return;
    connect(param, &ActionParam::valueChanged, this, [this] {
        if (nestedCallCurrentlyAllowed())
            emit valueChanged();
    });
}

void JsParamObject::deliverChanges()
{
    // The argument is read at delivery: writing 1 and then 2 in one turn gives two calls, both
    // with 2. Call this once per object, as a second connection would double each delivery.
    connect(this, &BaseJsShowObjectReference::valueChanged, this, &JsParamObject::deliverChange, Qt::QueuedConnection);
}

void JsParamObject::storeCallback(const QJSValue& callback)
{
    _changeCallback = callableOrUndefined(callback);
}

void JsParamObject::deliverChange()
{
    if (!_changeCallback.isCallable())
        return;
    safeCall(_changeCallback, {changeArgument()});
}

} // namespace tesmir
