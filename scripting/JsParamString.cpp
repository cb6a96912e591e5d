/*
 * Gives scripts a String parameter's text; while no parameter is bound, reads give a null QString
 * and writes are dropped.
 */
#include "scripting/JsParamString.h"

#include "model/show/ActionParam.h"

namespace tesmir {

JsParamString::JsParamString(const QString& name, ActionParamList* list, Show* show, JavaScriptEngine* engine)
    : JsParamObject(name, fbs::ActionParamType::String, list, show, engine)
{
    connectToParam(param());
    deliverChanges();
}

JsParamString::JsParamString(const QString& name, ActionParamList* list, JavaScriptEngine* engine)
    : JsParamString(name, list, nullptr, engine)
{
}

QString JsParamString::value() const
{
    // toString converts other stored types, so a number 5 reads as "5".
    return param() ? param()->value().toString() : QString();
}

void JsParamString::setValue(const QString& value)
{
    if (param())
        param()->setValue(value);
}

} // namespace tesmir
