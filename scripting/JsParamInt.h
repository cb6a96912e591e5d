#pragma once

#include "scripting/JsParamObject.h"

namespace tesmir {

// A Int parameter as scripts see it, with its bounds.
class JsParamInt : public JsParamObject {
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(int from READ from WRITE setFrom NOTIFY fromChanged)
    Q_PROPERTY(int to READ to WRITE setTo NOTIFY toChanged)

public:
    JsParamInt(const QString& name, ActionParamList* list, Show* show, JavaScriptEngine* engine);
    JsParamInt(const QString& name, ActionParamList* list, JavaScriptEngine* engine);

    int value() const;
    void setValue(int value);
    int from() const;
    void setFrom(int from);
    int to() const;
    void setTo(int to);
    QVariant defaultParamValue() const override { return QVariant::fromValue<int>(0); }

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
