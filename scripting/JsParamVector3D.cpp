/*
 * Lets scripts read a Vector3D parameter as a vector object and write it back. Both write paths,
 * the script setter and the vector object's lambda, meet in the QVector3D overload, so one finite
 * check covers them.
 */
#include "scripting/JsParamVector3D.h"

#include "model/show/ActionParam.h"
#include "scripting/JsFinite.h"
#include "scripting/JsVectorWrite.h"

namespace tesmir {

JsParamVector3D::JsParamVector3D(const QString& name, ActionParamList* list, Show* show, JavaScriptEngine* engine)
    : JsParamObject(name, fbs::ActionParamType::Vector3D, list, show, engine)
{
    connectToParam(param());
    deliverChanges();
}

JsParamVector3D::JsParamVector3D(const QString& name, ActionParamList* list, JavaScriptEngine* engine)
    : JsParamVector3D(name, list, nullptr, engine)
{
}

QJSValue JsParamVector3D::value()
{
    if (!param())
        return QJSValue();
    // The lambda lets the vector object handed out write back into this parameter.
    return _cachedVector.read(*engine(), this, param()->value().value<QVector3D>(),
        [this](const QVector3D& v) { setValue(v); });
}

void JsParamVector3D::setValue(const QJSValue& value)
{
    writeJsVector<JsVector3D>(*engine(), value, [this](const QVector3D& v) { setValue(v); });
}

void JsParamVector3D::setValue(const QVector3D& value)
{
    // A refused vector leaves all three stored components as they were.
    if (param() && acceptFinite(*engine(), value, param()->name()))
        param()->setValue(value);
}

} // namespace tesmir
