/*
 * Declares the view through which scripts read and steer one target, on top of the reference
 * template that keeps bound() in step with the chosen uid. Vector properties travel as QJSValue
 * because a script receives a shared vector object, while the other properties are plain values.
 */
#pragma once

#include "model/show/TargetReference.h"
#include "scripting/JsShowObjectReference.h"
#include "scripting/JsVector3D.h"
#include "scripting/JsVectorCache.h"

#include <QString>
#include <QVector3D>

namespace tesmir {

// The script view of one target. Writing its position places the target by hand; reading it
// never does.
class JsTarget : public JsShowObjectReference<TargetReference> {
    Q_OBJECT
    Q_PROPERTY(QJSValue position READ position WRITE setPosition)
    Q_PROPERTY(QJSValue predictedPosition READ predictedPosition)
    Q_PROPERTY(QJSValue speed READ speed WRITE setSpeed)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(double validity READ validity NOTIFY validityChanged)
    Q_PROPERTY(uint trackerUid READ trackerUid WRITE setTrackerUid NOTIFY trackerUidChanged)
    Q_PROPERTY(bool manual READ manual WRITE setManual NOTIFY manualChanged)
    Q_PROPERTY(bool mode2D READ mode2D WRITE setMode2D NOTIFY mode2DChanged)
    Q_PROPERTY(int prediction READ prediction WRITE setPrediction NOTIFY predictionChanged)
    Q_PROPERTY(int smoothingTime READ smoothingTime WRITE setSmoothingTime NOTIFY smoothingTimeChanged)

public:
    explicit JsTarget(JavaScriptEngine* engine);

    // Not const, since a read may create the cached vector and brings it up to date. A vector kept
    // by a script therefore changes when the property is read again.
    QJSValue position();
    QJSValue predictedPosition();
    QJSValue speed();
    // Property writes arrive at the QJSValue overloads, which convert and may throw into the
    // script; the QVector3D overloads check and store.
    void setPosition(const QJSValue& value);
    void setPosition(const QVector3D& value);
    void setSpeed(const QJSValue& value);
    void setSpeed(const QVector3D& value);
    // Plain copies that leave the caches alone; the zero vector when no target is bound.
    QVector3D targetPosition() const;
    QVector3D targetPredictedPosition() const;
    QVector3D targetSpeed() const;

    QString name() const;
    // Has no setter, so a script can read a target's validity but not assign it.
    double validity() const;
    uint trackerUid() const;
    bool manual() const;
    bool mode2D() const;
    int prediction() const;
    int smoothingTime() const;
    void setName(const QString& name);
    void setTrackerUid(uint trackerUid);
    void setManual(bool manual);
    void setMode2D(bool mode2D);
    void setPrediction(int prediction);
    void setSmoothingTime(int smoothingTime);

signals:
    void nameChanged();
    void validityChanged();
    void trackerUidChanged();
    void manualChanged();
    void mode2DChanged();
    void predictionChanged();
    void smoothingTimeChanged();

protected:
    void connectToValue() override {}
    void disconnectFromValue() override {}

private:
    // The write-back connection captures the cache's address, so each cache must stay a member of
    // the view, which is also that connection's context.
    JsVectorCache<JsVector3D, QVector3D> _position;
    JsVectorCache<JsVector3D, QVector3D> _predictedPosition;
    JsVectorCache<JsVector3D, QVector3D> _speed;
};

} // namespace tesmir
