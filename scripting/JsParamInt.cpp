/*
 * Gives scripts an Int parameter's value and bounds, reading 0 for each while no parameter is
 * bound.
 */
#include "scripting/JsParamInt.h"

#include "scripting/JsParamRange.h"

namespace tesmir {

JsParamInt::JsParamInt(const QString& name, ActionParamList* list, Show* show, JavaScriptEngine* engine)
    : JsParamObject(name, fbs::ActionParamType::Int, list, show, engine)
{
    connectToParam(param());
    deliverChanges();
}

JsParamInt::JsParamInt(const QString& name, ActionParamList* list, JavaScriptEngine* engine)
    : JsParamInt(name, list, nullptr, engine)
{
}

int JsParamInt::value() const
{
    return param() ? param()->value().value<int>() : 0;
}

void JsParamInt::setValue(int value)
{
    if (param())
        param()->setValue(QVariant::fromValue(value));
}

int JsParamInt::from() const
{
    // Bounds are stored as double: 2.9 reads as 2, -2.9 as -2 and 3e9 as 2147483647.
    return param() ? jsparam::bound<int>(param()->from()) : 0;
}

void JsParamInt::setFrom(int from)
{
    jsparam::setFrom(param(), from);
}

int JsParamInt::to() const
{
    return param() ? jsparam::bound<int>(param()->to()) : 0;
}

void JsParamInt::setTo(int to)
{
    // With from 10, to 20 and value 15, setting to to 5 moves the value to 5 and leaves from at
    // 10.
    jsparam::setTo(param(), to);
}

} // namespace tesmir
