/*
 * Reads and writes a Color parameter for scripts, coping with stored values of other types and
 * with no parameter being bound.
 */
#include "scripting/JsParamColor.h"

#include "model/show/ActionParam.h"
#include "scripting/JavaScriptEngine.h"

#include <QJSEngine>

namespace tesmir {

JsParamColor::JsParamColor(const QString& name, ActionParamList* list, Show* show, JavaScriptEngine* engine)
    : JsParamObject(name, fbs::ActionParamType::Color, list, show, engine)
{
    connectToParam(param());
    deliverChanges();
}

JsParamColor::JsParamColor(const QString& name, ActionParamList* list, JavaScriptEngine* engine)
    : JsParamColor(name, list, nullptr, engine)
{
}

QColor JsParamColor::value() const
{
    if (!param())
        return DEFAULT_COLOR;
    const QVariant stored = param()->value();
    if (stored.userType() == QMetaType::QColor)
        return stored.value<QColor>();
    // canConvert looks at the type, not the content: the text "#FF0000" reads as red, while a text
    // naming no colour comes out invalid.
    if (stored.canConvert<QColor>())
        return stored.value<QColor>();
    return QColor();
}

void JsParamColor::setValue(const QColor& value)
{
    if (param())
        param()->setValue(value);
}

QJSValue JsParamColor::changeArgument()
{
    // QJSValue has no constructor for a QColor, so the engine does the wrapping.
    return engine()->jsEngine()->toScriptValue(value());
}

} // namespace tesmir
