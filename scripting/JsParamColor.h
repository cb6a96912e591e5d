#pragma once

#include "scripting/JsParamObject.h"

#include <QColor>

namespace tesmir {

// A Color parameter as scripts see it.
class JsParamColor : public JsParamObject {
    Q_OBJECT
    Q_PROPERTY(QColor value READ value WRITE setValue NOTIFY valueChanged)

public:
    static inline const QColor DEFAULT_COLOR = QColor(QStringLiteral("#2196F3"));

    JsParamColor(const QString& name, ActionParamList* list, Show* show, JavaScriptEngine* engine);
    JsParamColor(const QString& name, ActionParamList* list, JavaScriptEngine* engine);

    // A stored text becomes its colour; a value that is no colour reads as an invalid colour.
    QColor value() const;
    void setValue(const QColor& value);
    QVariant defaultParamValue() const override { return DEFAULT_COLOR; }

public slots:
    void onChange(const QJSValue& callback) { storeCallback(callback); }

protected:
    void connectToParam(ActionParam* param) override { announceValueChanges(param); }
    QJSValue changeArgument() override;
};

} // namespace tesmir
