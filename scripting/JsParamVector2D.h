#pragma once

#include "scripting/JsParamObject.h"
#include "scripting/JsVector2D.h"
#include "scripting/JsVectorCache.h"

#include <QVector2D>

namespace tesmir {

// A Vector2D parameter: its value is a live Vector2D whose component changes write the
// parameter.
class JsParamVector2D : public JsParamObject {
    Q_OBJECT
    Q_PROPERTY(QJSValue value READ value WRITE setValue NOTIFY valueChanged)

public:
    JsParamVector2D(const QString& name, ActionParamList* list, Show* show, JavaScriptEngine* engine);
    JsParamVector2D(const QString& name, ActionParamList* list, JavaScriptEngine* engine);

    // Undefined without a parameter.
    QJSValue value();
    void setValue(const QJSValue& value);
    void setValue(const QVector2D& value);
    QVariant defaultParamValue() const override { return QVector2D(); }

public slots:
    void onChange(const QJSValue& callback) { storeCallback(callback); }

protected:
    void connectToParam(ActionParam* param) override { announceValueChanges(param); }
    QJSValue changeArgument() override { return value(); }

private:
    JsVectorCache<JsVector2D, QVector2D> _cachedVector;
};

} // namespace tesmir
