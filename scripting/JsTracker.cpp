/*
 * Reads and writes the bound tracker's position, speed and validity for scripts. Whole vectors and
 * single component changes both end in the QVector3D setters, where a value needs a bound tracker
 * and a pass from acceptFinite before it is stored.
 */
#include "scripting/JsTracker.h"

#include "model/show/Tracker.h"
#include "scripting/JsFinite.h"
#include "scripting/JsVectorWrite.h"

namespace tesmir {

JsTracker::JsTracker(JavaScriptEngine* engine)
    : JsShowObjectReference<TrackerReference>(engine)
{
}

QJSValue JsTracker::position()
{
    return _position.read(*engine(), this, targetPosition(), [this](const QVector3D& v) { setPosition(v); });
}

QJSValue JsTracker::speed()
{
    return _speed.read(*engine(), this, targetSpeed(), [this](const QVector3D& v) { setSpeed(v); });
}

double JsTracker::validity() const
{
    return bound() ? bound()->validity() : 0.0;
}

void JsTracker::setPosition(const QJSValue& value)
{
    // Missing object components count as 0, so { x: 1, y: 2 } writes (1, 2, 0), while an array of
    // fewer than three elements throws.
    writeJsVector3D(*engine(), value, [this](const QVector3D& v) { setPosition(v); });
}

void JsTracker::setPosition(const QVector3D& value)
{
    if (bound() && acceptFinite(*engine(), value, QStringLiteral("position")))
        bound()->setPosition(value);
}

void JsTracker::setSpeed(const QJSValue& value)
{
    writeJsVector3D(*engine(), value, [this](const QVector3D& v) { setSpeed(v); });
}

void JsTracker::setSpeed(const QVector3D& value)
{
    if (bound() && acceptFinite(*engine(), value, QStringLiteral("speed")))
        bound()->setSpeed(value);
}

void JsTracker::setValidity(double validity)
{
    // No range is enforced on the number here.
    if (bound() && acceptFinite(*engine(), validity, QStringLiteral("validity")))
        bound()->setValidity(validity);
}

// Despite its name this is the tracker's own position, the value that position() copies into its
// cached vector.
QVector3D JsTracker::targetPosition() const
{
    return bound() ? bound()->position() : QVector3D();
}

QVector3D JsTracker::targetSpeed() const
{
    return bound() ? bound()->speed() : QVector3D();
}

} // namespace tesmir
