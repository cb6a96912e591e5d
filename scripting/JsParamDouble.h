#pragma once

#include "scripting/JsParamObject.h"

namespace tesmir {

// A Double parameter as scripts see it, with its bounds.
class JsParamDouble : public JsParamObject {
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(double from READ from WRITE setFrom NOTIFY fromChanged)
    Q_PROPERTY(double to READ to WRITE setTo NOTIFY toChanged)

public:
    JsParamDouble(const QString& name, ActionParamList* list, Show* show, JavaScriptEngine* engine);
    JsParamDouble(const QString& name, ActionParamList* list, JavaScriptEngine* engine);

    double value() const;
    void setValue(double value);
    double from() const;
    void setFrom(double from);
    double to() const;
    void setTo(double to);
    QVariant defaultParamValue() const override { return QVariant::fromValue<double>(0.0); }

public slots:
    void onChange(const QJSValue& callback) { storeCallback(callback); }

signals:
    void fromChanged();
    void toChanged();

protected:
    void connectToParam(ActionParam* param) override { announceValueChanges(param); }
    QJSValue changeArgument() override { return QJSValue(value()); }
};

} // namespace tesmir
