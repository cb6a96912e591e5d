/*
 * Declares the script view of one tracker, with the uid tracking inherited from the reference
 * template and one vector cache per vector property. Unlike on a target, validity can be written
 * too.
 */
#pragma once

#include "model/show/TrackerReference.h"
#include "scripting/JsShowObjectReference.h"
#include "scripting/JsVector3D.h"
#include "scripting/JsVectorCache.h"

#include <QVector3D>

namespace tesmir {

// The script view of one tracker: its position, speed and validity, read and written directly.
class JsTracker : public JsShowObjectReference<TrackerReference> {
    Q_OBJECT
    Q_PROPERTY(QJSValue position READ position WRITE setPosition)
    Q_PROPERTY(QJSValue speed READ speed WRITE setSpeed)
    Q_PROPERTY(double validity READ validity WRITE setValidity NOTIFY validityChanged)

public:
    explicit JsTracker(JavaScriptEngine* engine);

    QJSValue position();
    QJSValue speed();
    double validity() const;
    void setPosition(const QJSValue& value);
    // Reached from the script overload and from a change to the cached vector, so a check placed
    // here covers both paths.
    void setPosition(const QVector3D& value);
    void setSpeed(const QJSValue& value);
    void setSpeed(const QVector3D& value);
    void setValidity(double validity);
    QVector3D targetPosition() const;
    QVector3D targetSpeed() const;

signals:
    void validityChanged();

protected:
    void connectToValue() override {}
    void disconnectFromValue() override {}

private:
    // Separate caches, so that the objects returned for position and speed are never the same one
    // and each writes back to its own setter.
    JsVectorCache<JsVector3D, QVector3D> _position;
    JsVectorCache<JsVector3D, QVector3D> _speed;
};

} // namespace tesmir
