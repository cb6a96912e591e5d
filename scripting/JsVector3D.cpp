/*
 * Implements the 3D vector object behind the script properties of targets and trackers. Its
 * valueChanged signal is what carries a script's edit back to the item, so each setter stores
 * first and emits only on a change.
 */
#include "scripting/JsVector3D.h"

#include "scripting/JavaScriptEngine.h"
#include "scripting/JsVectorComponents.h"


namespace tesmir {

JsVector3D::JsVector3D() = default;

JsVector3D::JsVector3D(const QJSValue& value)
    : _value(extractFromJsValue(value, nullptr, nullptr))
{
}

// Two numbers leave z at 0, whereas converting a two-element array fails.
JsVector3D::JsVector3D(double x, double y)
    : _value(float(x), float(y), 0.F)
{
}

JsVector3D::JsVector3D(double x, double y, double z)
    : _value(float(x), float(y), float(z))
{
}

JsVector3D::JsVector3D(QObject* parent)
    : QObject(parent)
{
}

JsVector3D::JsVector3D(const QVector3D& value, QObject* parent)
    : QObject(parent)
    , _value(value)
{
}

QJSValue JsVector3D::registerAsGlobal(JavaScriptEngine& engine)
{
    return engine.newGlobalQMetaObject(TYPE_NAME, &staticMetaObject);
}

QVector3D JsVector3D::extractFromJsValue(const QJSValue& value, int* errorType, QString* errorMessage)
{
    return jsvector::extract<QVector3D, 3>(value, TYPE_NAME, errorType, errorMessage);
}

QVector3D JsVector3D::fromJsProperty(const QJSValue& x, const QJSValue& y, const QJSValue& z)
{
    return jsvector::fromComponents<QVector3D, 3>({ x, y, z });
}

void JsVector3D::setX(float x)
{
    // The tolerance is relative: with 100 stored, 100.0005 is ignored and 100.002 is stored.
    // Against a stored 0, any non-zero number counts as a change.
    if (jsvector::setComponent(_value, 0, x))
        emit valueChanged();
}

void JsVector3D::setY(float y)
{
    if (jsvector::setComponent(_value, 1, y))
        emit valueChanged();
}

void JsVector3D::setZ(float z)
{
    if (jsvector::setComponent(_value, 2, z))
        emit valueChanged();
}

void JsVector3D::setValue(const QVector3D& value)
{
    if (_value == value)
        return;
    // Stored before the signal, because the write-back in JsVectorCache reads value() while
    // handling it.
    _value = value;
    emit valueChanged();
}

} // namespace tesmir
