/*
 * Implements the 2D vector object that scripts construct and edit, leaving conversion and
 * component rules to the helpers shared with the 3D type.
 */
#include "scripting/JsVector2D.h"

#include "scripting/JavaScriptEngine.h"
#include "scripting/JsVectorComponents.h"


namespace tesmir {

JsVector2D::JsVector2D() = default;

// Both error outputs are null, so the reason for a failed conversion is dropped.
JsVector2D::JsVector2D(const QJSValue& value)
    : _value(extractFromJsValue(value, nullptr, nullptr))
{
}

JsVector2D::JsVector2D(double x, double y)
    : _value(float(x), float(y))
{
}

JsVector2D::JsVector2D(QObject* parent)
    : QObject(parent)
{
}

JsVector2D::JsVector2D(const QVector2D& value, QObject* parent)
    : QObject(parent)
    , _value(value)
{
}

QJSValue JsVector2D::registerAsGlobal(JavaScriptEngine& engine)
{
    return engine.newGlobalQMetaObject(TYPE_NAME, &staticMetaObject);
}

// Extra array elements are ignored: [1, 2, 3] gives (1, 2), but [1] fails.
QVector2D JsVector2D::extractFromJsValue(const QJSValue& value, int* errorType, QString* errorMessage)
{
    return jsvector::extract<QVector2D, 2>(value, TYPE_NAME, errorType, errorMessage);
}

// A component that is not a number becomes 0, so 2 and the string "3" give (2, 0).
QVector2D JsVector2D::fromJsProperty(const QJSValue& x, const QJSValue& y)
{
    return jsvector::fromComponents<QVector2D, 2>({ x, y });
}

void JsVector2D::setX(float x)
{
    if (jsvector::setComponent(_value, 0, x))
        emit valueChanged();
}

void JsVector2D::setY(float y)
{
    if (jsvector::setComponent(_value, 1, y))
        emit valueChanged();
}

void JsVector2D::setValue(const QVector2D& value)
{
    // The early return keeps an unchanged value from emitting.
    if (_value == value)
        return;
    _value = value;
    emit valueChanged();
}

} // namespace tesmir
