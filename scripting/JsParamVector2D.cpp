/*
 * Lets scripts read a Vector2D parameter as a vector object and write it back. Both the script
 * setter and the vector object's write lambda end in the QVector2D overload, which holds the
 * finite check.
 */
#include "scripting/JsParamVector2D.h"

#include "model/show/ActionParam.h"
#include "scripting/JsFinite.h"
#include "scripting/JsVectorWrite.h"

namespace tesmir {

JsParamVector2D::JsParamVector2D(const QString& name, ActionParamList* list, Show* show, JavaScriptEngine* engine)
    : JsParamObject(name, fbs::ActionParamType::Vector2D, list, show, engine)
{
    connectToParam(param());
    deliverChanges();
}

JsParamVector2D::JsParamVector2D(const QString& name, ActionParamList* list, JavaScriptEngine* engine)
    : JsParamVector2D(name, list, nullptr, engine)
{
}

QJSValue JsParamVector2D::value()
{
    if (!param())
        return QJSValue();
    // The lambda lets the vector object handed out write back into this parameter.
    return _cachedVector.read(*engine(), this, param()->value().value<QVector2D>(),
        [this](const QVector2D& v) { setValue(v); });
}

void JsParamVector2D::setValue(const QJSValue& value)
{
    writeJsVector<JsVector2D>(*engine(), value, [this](const QVector2D& v) { setValue(v); });
}

void JsParamVector2D::setValue(const QVector2D& value)
{
    // param() comes first because its name is an argument of the check.
    if (param() && acceptFinite(*engine(), value, param()->name()))
        param()->setValue(value);
}

} // namespace tesmir
