#pragma once

#include "scripting/JsShowObject.h"

#include <QString>

namespace tesmir {

// What scripts see of the show: its name, every tracker and target, and lookups by uid.
class JsShow : public JsShowObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QJSValue trackers READ trackers)
    Q_PROPERTY(QJSValue targets READ targets)

public:
    explicit JsShow(JavaScriptEngine* engine);

    QString name() const;
    void setName(const QString& name);
    // A new array each read, of the cached views.
    QJSValue trackers() const;
    QJSValue targets() const;

public slots:
    QJSValue getTracker(const QJSValue& jsValue = QJSValue()) const;
    QJSValue getTarget(const QJSValue& jsValue = QJSValue()) const;

signals:
    void nameChanged();
};

} // namespace tesmir
