/*
 * Runs a script callback when a Trigger parameter announces a change. It uses its own queued
 * signal, requestCallTrigger, in place of deliverChanges, so valueChanged plays no part here.
 */
#include "scripting/JsParamTrigger.h"

#include "model/show/ActionParam.h"

namespace tesmir {

JsParamTrigger::JsParamTrigger(const QString& name, ActionParamList* list, Show* show, JavaScriptEngine* engine)
    : JsParamObject(name, fbs::ActionParamType::Trigger, list, show, engine)
{
    connectToParam(param());
    connect(this, &JsParamTrigger::requestCallTrigger, this, &JsParamTrigger::callTrigger, Qt::QueuedConnection);
}

JsParamTrigger::JsParamTrigger(const QString& name, ActionParamList* list, JavaScriptEngine* engine)
    : JsParamTrigger(name, list, nullptr, engine)
{
}

void JsParamTrigger::connectToParam(ActionParam* param)
{
    if (!param)
        return;
    // The nested-call check happens when the parameter fires, not when the queued call runs; a
    // firing it refuses is dropped.
    connect(param, &ActionParam::valueChanged, this, [this] {
        if (nestedCallCurrentlyAllowed())
            emit requestCallTrigger();
    });
}

QJSValue JsParamTrigger::callTrigger()
{
    return QJSValue(safeCall(_changeCallback, {}));
}

} // namespace tesmir
