/*
 * Carries script reads and writes to whichever target the base class has bound. Reading a vector
 * refreshes a cached JsVector3D; changing one of its components, as in target.position.x = 5,
 * comes back through the write-back lambda to the QVector3D setter. Assigning a whole vector
 * converts it first and ends in the same setter. With no target bound, getters return zero, false
 * or an empty string, and setters change nothing.
 */
#include "scripting/JsTarget.h"

#include "model/show/Target.h"
#include "scripting/JsFinite.h"
#include "scripting/JsName.h"
#include "scripting/JsVectorWrite.h"

namespace tesmir {

JsTarget::JsTarget(JavaScriptEngine* engine)
    : JsShowObjectReference<TargetReference>(engine)
{
}

QJSValue JsTarget::position()
{
    // The lambda's argument is a QVector3D, so it picks that overload and skips the script
    // conversion.
    return _position.read(*engine(), this, targetPosition(), [this](const QVector3D& v) { setPosition(v); });
}

QJSValue JsTarget::predictedPosition()
{
    // No write-back is given: a script can alter the returned vector, but the change reaches no
    // target and the next read overwrites it.
    return _predictedPosition.read(*engine(), this, targetPredictedPosition());
}

QJSValue JsTarget::speed()
{
    return _speed.read(*engine(), this, targetSpeed(), [this](const QVector3D& v) { setSpeed(v); });
}

void JsTarget::setPosition(const QJSValue& value)
{
    // Conversion runs before the test for a bound target, so assigning null throws even on an
    // unbound view.
    writeJsVector3D(*engine(), value, [this](const QVector3D& v) { setPosition(v); });
}

void JsTarget::setPosition(const QVector3D& value)
{
    Target* target = bound();
    if (!target || !acceptFinite(*engine(), value, QStringLiteral("position")))
        return;
    // Position and manual position take the same vector, and the signal goes out only after both
    // calls.
    target->setPosition(value);
    target->setManualPosition(value);
    emit target->setManualPositionDeprecated(value, true);
}

void JsTarget::setSpeed(const QJSValue& value)
{
    writeJsVector3D(*engine(), value, [this](const QVector3D& v) { setSpeed(v); });
}

void JsTarget::setSpeed(const QVector3D& value)
{
    if (bound() && acceptFinite(*engine(), value, QStringLiteral("speed")))
        bound()->setSpeed(value);
}

QVector3D JsTarget::targetPosition() const
{
    return bound() ? bound()->position() : QVector3D();
}

QVector3D JsTarget::targetPredictedPosition() const
{
    return bound() ? bound()->predictedPosition() : QVector3D();
}

QVector3D JsTarget::targetSpeed() const
{
    return bound() ? bound()->speed() : QVector3D();
}

QString JsTarget::name() const
{
    return bound() ? bound()->name() : QString();
}

double JsTarget::validity() const
{
    return bound() ? bound()->validity() : 0.0;
}

uint JsTarget::trackerUid() const
{
    // Without a target this is 0 as well; isValid() tells whether one is bound.
    return bound() ? bound()->trackerUid() : 0;
}

bool JsTarget::manual() const
{
    return bound() && bound()->manual();
}

bool JsTarget::mode2D() const
{
    return bound() && bound()->mode2D();
}

int JsTarget::prediction() const
{
    return bound() ? bound()->prediction() : 0;
}

int JsTarget::smoothingTime() const
{
    return bound() ? bound()->smoothingTime() : 0;
}

void JsTarget::setName(const QString& name)
{
    if (bound() && acceptName(*engine(), *bound(), name))
        bound()->setName(name);
}

void JsTarget::setTrackerUid(uint trackerUid)
{
    if (bound())
        bound()->setTrackerUid(trackerUid);
}

void JsTarget::setManual(bool manual)
{
    if (bound())
        bound()->setManual(manual);
}

void JsTarget::setMode2D(bool mode2D)
{
    if (bound())
        bound()->setMode2D(mode2D);
}

void JsTarget::setPrediction(int prediction)
{
    if (bound())
        bound()->setPrediction(prediction);
}

void JsTarget::setSmoothingTime(int smoothingTime)
{
    if (bound())
        bound()->setSmoothingTime(smoothingTime);
}

} // namespace tesmir
