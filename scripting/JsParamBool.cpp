#include "scripting/JsParamBool.h"

#include "model/show/ActionParam.h"

namespace tesmir {

JsParamBool::JsParamBool(const QString& name, ActionParamList* list, Show* show, JavaScriptEngine* engine)
    : JsParamObject(name, fbs::ActionParamType::Bool, list, show, engine)
{
    connectToParam(param());
    deliverChanges();
}

JsParamBool::JsParamBool(const QString& name, ActionParamList* list, JavaScriptEngine* engine)
    : JsParamBool(name, list, nullptr, engine)
{
}

bool JsParamBool::value() const
{
    return param() && param()->value().toBool();
}

void JsParamBool::setValue(bool value)
{
    if (param())
        param()->setValue(value);
}

bool JsParamBool::useSwitch() const
{
    return param() && param()->useSwitch();
}

void JsParamBool::setUseSwitch(bool useSwitch)
{
    if (param())
        param()->setUseSwitch(useSwitch);
}

void JsParamBool::connectToParam(ActionParam* param)
{
    if (!param)
        return;
    announceValueChanges(param);
    connect(param, &ActionParam::useSwitchChanged, this, &JsParamBool::useSwitchChanged);
}

} // namespace tesmir
