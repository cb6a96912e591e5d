/*
 * Gives scripts a Double parameter's value and bounds, reading 0.0 for each while no parameter is
 * bound.
 */
#include "scripting/JsParamDouble.h"

#include "scripting/JsFinite.h"
#include "scripting/JsParamRange.h"

namespace tesmir {

JsParamDouble::JsParamDouble(const QString& name, ActionParamList* list, Show* show, JavaScriptEngine* engine)
    : JsParamObject(name, fbs::ActionParamType::Double, list, show, engine)
{
    connectToParam(param());
    deliverChanges();
}

JsParamDouble::JsParamDouble(const QString& name, ActionParamList* list, JavaScriptEngine* engine)
    : JsParamDouble(name, list, nullptr, engine)
{
}

double JsParamDouble::value() const
{
    return param() ? param()->value().value<double>() : 0.0;
}

void JsParamDouble::setValue(double value)
{
    // param() is tested first because the check needs the parameter's name; a value that
    // acceptFinite turns down leaves the stored one as it was.
    if (param() && acceptFinite(*engine(), value, param()->name()))
        param()->setValue(QVariant::fromValue(value));
}

double JsParamDouble::from() const
{
    return param() ? jsparam::bound<double>(param()->from()) : 0.0;
}

void JsParamDouble::setFrom(double from)
{
    // With value 3.0, setting from to 5.0 also raises the value to 5.0; a value of 7.0 would stay.
    jsparam::setFrom(param(), from);
}

double JsParamDouble::to() const
{
    return param() ? jsparam::bound<double>(param()->to()) : 0.0;
}

void JsParamDouble::setTo(double to)
{
    jsparam::setTo(param(), to);
}

} // namespace tesmir
