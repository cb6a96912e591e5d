#include "scripting/JsParam.h"

#include "model/show/ActionParam.h"

namespace tesmir {

JsParam::JsParam(JavaScriptEngine* engine)
    : JsShowObjectReference<ActionParamReference>(engine)
{
}

QString JsParam::name() const
{
    return param() ? param()->name() : QString();
}

QString JsParam::humanName() const
{
    return param() ? param()->humanName() : QString();
}

QString JsParam::description() const
{
    return param() ? param()->description() : QString();
}

bool JsParam::enabled() const
{
    return param() && param()->enabled();
}

void JsParam::setHumanName(const QString& humanName)
{
    if (param())
        param()->setHumanName(humanName);
}

void JsParam::setDescription(const QString& description)
{
    if (param())
        param()->setDescription(description);
}

void JsParam::setEnabled(const bool& enabled)
{
    if (param())
        param()->setEnabled(enabled);
}

void JsParam::connectToValue()
{
    ActionParam* bound = param();
    connectToParam(bound);
    if (!bound)
        return;
    connect(bound, &ActionParam::nameChanged, this, &JsParam::nameChanged);
    connect(bound, &ActionParam::humanNameChanged, this, &JsParam::humanNameChanged);
    connect(bound, &ActionParam::descriptionChanged, this, &JsParam::descriptionChanged);
    connect(bound, &ActionParam::enabledChanged, this, &JsParam::enabledChanged);
}

void JsParam::disconnectFromValue()
{
    ActionParam* bound = param();
    disconnectFromParam(bound);
    if (!bound)
        return;
    disconnect(bound, &ActionParam::nameChanged, this, &JsParam::nameChanged);
    disconnect(bound, &ActionParam::humanNameChanged, this, &JsParam::humanNameChanged);
    disconnect(bound, &ActionParam::descriptionChanged, this, &JsParam::descriptionChanged);
    disconnect(bound, &ActionParam::enabledChanged, this, &JsParam::enabledChanged);
}

} // namespace tesmir
