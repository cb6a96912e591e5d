/*
 * Lets a script read, change and observe the action area it is bound to. While none is bound,
 * getters give an empty string or false and setters do nothing. The area's change signals are
 * passed on as property notifications, and its overlap signals bring a target's uid, which is
 * wrapped as a script object for the stored callback.
 */
#include "scripting/JsActionArea.h"

#include "model/show/ActionArea.h"
#include "model/show/ActionAreaType.h"
#include "scripting/JavaScriptEngine.h"
#include "scripting/JsTarget.h"
#include "scripting/JsVector3D.h"

#include <QJSEngine>
#include <QMetaEnum>

namespace tesmir {

JsActionArea::JsActionArea(JavaScriptEngine* engine)
    : JsShowObjectReference<ActionAreaReference>(engine)
{
}

QString JsActionArea::name() const
{
    return bound() ? bound()->name() : QString();
}

bool JsActionArea::enabled() const
{
    return bound() && bound()->enabled();
}

QString JsActionArea::type() const
{
    if (!bound())
        return {};
    // A value without a key in the enum gives a null pointer, which fromLatin1 turns into an empty
    // string.
    return QString::fromLatin1(QMetaEnum::fromType<ActionAreaType::Enum>().valueToKey(bound()->type()));
}

void JsActionArea::setName(const QString& name)
{
    if (bound())
        bound()->setName(name);
}

void JsActionArea::setEnabled(bool enabled)
{
    if (bound())
        bound()->setEnabled(enabled);
}

void JsActionArea::onTargetBeginOverlap(const QJSValue& callback)
{
    // The overlap connection reads this member at each delivery, so a script may register before
    // an area is bound or replace its callback later.
    _beginOverlapCallback = callableOrUndefined(callback);
}

void JsActionArea::onTargetEndOverlap(const QJSValue& callback)
{
    _endOverlapCallback = callableOrUndefined(callback);
}

template <class Convert>
QJSValue JsActionArea::convert(const QJSValue& location, Convert&& convert)
{
    int errorType = 0;
    QString errorMessage;
    const QVector3D vector = JsVector3D::extractFromJsValue(location, &errorType, &errorMessage);
    if (!errorMessage.isEmpty()) {
        engine()->throwError(static_cast<QJSValue::ErrorType>(errorType), errorMessage);
        return QJSValue(false);
    }
    // Tested after the location: an unreadable location throws even while no area is bound, a
    // readable one then gives false.
    if (!bound())
        return QJSValue(false);
    const QVector3D result = convert(*bound(), vector);
    // A plain script object, detached from the area: writing its x, y or z moves nothing.
    QJSValue object = engine()->jsEngine()->newObject();
    object.setProperty(QStringLiteral("x"), result.x());
    object.setProperty(QStringLiteral("y"), result.y());
    object.setProperty(QStringLiteral("z"), result.z());
    return object;
}

QJSValue JsActionArea::worldToLocal(const QJSValue& worldLocation)
{
    return convert(worldLocation, [](const ActionArea& area, const QVector3D& v) { return area.worldToLocal(v); });
}

QJSValue JsActionArea::localToWorld(const QJSValue& localLocation)
{
    return convert(localLocation, [](const ActionArea& area, const QVector3D& v) { return area.localToWorld(v); });
}

bool JsActionArea::isInside(const QJSValue& worldLocation)
{
    // Tested first here, unlike in convert: without an area even an unreadable location gives
    // false and no error.
    if (!bound())
        return false;
    // A script may pass a target itself, which is tested by its position. For a value that wraps
    // no QObject the cast gets null and yields null, and the value is then read as a vector.
    if (auto* target = qobject_cast<JsTarget*>(worldLocation.toQObject()))
        return bound()->isInside(target->targetPosition());
    int errorType = 0;
    QString errorMessage;
    const QVector3D vector = JsVector3D::extractFromJsValue(worldLocation, &errorType, &errorMessage);
    if (!errorMessage.isEmpty()) {
        engine()->throwError(static_cast<QJSValue::ErrorType>(errorType), errorMessage);
        return false;
    }
    return bound()->isInside(vector);
}

void JsActionArea::connectToValue()
{
    ActionArea* area = bound();
    if (!area)
        return;
    // Each connection is followed by one emit, because the newly bound area may differ from what
    // the script last read without sending a change of its own.
    connect(area, &ActionArea::nameChanged, this, &JsActionArea::nameChanged);
    emit nameChanged();
    connect(area, &ActionArea::enabledChanged, this, &JsActionArea::enabledChanged);
    emit enabledChanged();
    connect(area, &ActionArea::typeChanged, this, &JsActionArea::typeChanged);
    emit typeChanged();
    connect(area, &ActionArea::targetBeginOverlap, this, [this](quint32 uid) { deliverOverlap(_beginOverlapCallback, uid); });
    connect(area, &ActionArea::targetEndOverlap, this, [this](quint32 uid) { deliverOverlap(_endOverlapCallback, uid); });
}

void JsActionArea::disconnectFromValue()
{
    // Relies on the old area still being bound. The lambdas were connected with this object as
    // context, so this one call removes them along with the signal forwards.
    if (bound())
        disconnect(bound(), nullptr, this, nullptr);
}

void JsActionArea::deliverOverlap(QJSValue& callback, uint targetUid)
{
    // An overlap can arrive after a script error has stopped the interpreter; there is then none
    // to hold the target's wrapper.
    if (!engine()->isRunning())
        return;
    const QJSValue target = createJsTargetWrapper(targetUid);
    // Skips the callback when no object was made for the uid, so a callback may count on an object
    // as its argument.
    if (target.isObject())
        safeCall(callback, {target});
}

} // namespace tesmir
