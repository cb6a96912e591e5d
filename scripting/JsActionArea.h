/*
 * Gives scripts live access to an action area through Qt's meta-object system: properties read and
 * write the area itself, and public slots are callable as methods. The connect and disconnect
 * hooks attach this object to an area's signals and detach it again.
 */
#pragma once

#include "model/show/ActionAreaReference.h"
#include "scripting/JsShowObjectReference.h"

#include <QString>

namespace tesmir {

// The script view of one action area: callbacks when a target starts or stops overlapping it,
// and conversions between world and area coordinates.
class JsActionArea : public JsShowObjectReference<ActionAreaReference> {
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(QString type READ type NOTIFY typeChanged)

public:
    explicit JsActionArea(JavaScriptEngine* engine);

    QString name() const;
    bool enabled() const;
    // The enum key's name, without a setter: scripts can read the type but not change it.
    QString type() const;
    void setName(const QString& name);
    void setEnabled(bool enabled);

signals:
    void nameChanged();
    void enabledChanged();
    void typeChanged();

public slots:
    void onTargetBeginOverlap(const QJSValue& callback);
    void onTargetEndOverlap(const QJSValue& callback);
    // Returns an object with x, y and z, or false when no area is bound.
    QJSValue worldToLocal(const QJSValue& worldLocation);
    QJSValue localToWorld(const QJSValue& localLocation);
    bool isInside(const QJSValue& worldLocation);

protected:
    void connectToValue() override;
    void disconnectFromValue() override;

private:
    void deliverOverlap(QJSValue& callback, uint targetUid);
    template <class Convert>
    QJSValue convert(const QJSValue& location, Convert&& convert);

    // Both callbacks outlive a change of area, as neither hook touches them.
    QJSValue _beginOverlapCallback;
    QJSValue _endOverlapCallback;
};

} // namespace tesmir
