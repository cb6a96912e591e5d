/*
 * Exposes a Bool parameter to scripts as two writable properties, its value and a useSwitch flag,
 * and lets a script register a callback that receives the value.
 */
#pragma once

#include "scripting/JsParamObject.h"

namespace tesmir {

// A Bool parameter as scripts see it.
class JsParamBool : public JsParamObject {
    Q_OBJECT
    Q_PROPERTY(bool value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(bool useSwitch READ useSwitch WRITE setUseSwitch NOTIFY useSwitchChanged)

public:
    JsParamBool(const QString& name, ActionParamList* list, Show* show, JavaScriptEngine* engine);
    JsParamBool(const QString& name, ActionParamList* list, JavaScriptEngine* engine);

    bool value() const;
    void setValue(bool value);
    bool useSwitch() const;
    void setUseSwitch(bool useSwitch);
    QVariant defaultParamValue() const override { return false; }

public slots:
    void onChange(const QJSValue& callback) { storeCallback(callback); }

signals:
    void useSwitchChanged();

protected:
    void connectToParam(ActionParam* param) override;
    // Read when the queued callback runs, so flips to true and then false before that turn both
    // hand over false.
    QJSValue changeArgument() override { return QJSValue(value()); }
};

} // namespace tesmir
