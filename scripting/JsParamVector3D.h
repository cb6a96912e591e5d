#pragma once

#include "scripting/JsParamObject.h"
#include "scripting/JsVector3D.h"
#include "scripting/JsVectorCache.h"

#include <QVector3D>

namespace tesmir {

// A Vector3D parameter: its value is a live Vector3D whose component changes write the
// parameter.
class JsParamVector3D : public JsParamObject {
    Q_OBJECT
    Q_PROPERTY(QJSValue value READ value WRITE setValue NOTIFY valueChanged)

public:
    JsParamVector3D(const QString& name, ActionParamList* list, Show* show, JavaScriptEngine* engine);
    JsParamVector3D(const QString& name, ActionParamList* list, JavaScriptEngine* engine);

    // Undefined without a parameter.
    QJSValue value();
    void setValue(const QJSValue& value);
    void setValue(const QVector3D& value);
    QVariant defaultParamValue() const override { return QVector3D(); }

public slots:
    void onChange(const QJSValue& callback) { storeCallback(callback); }

protected:
    void connectToParam(ActionParam* param) override { announceValueChanges(param); }
    QJSValue changeArgument() override { return value(); }

private:
    JsVectorCache<JsVector3D, QVector3D> _cachedVector;
};

} // namespace tesmir
