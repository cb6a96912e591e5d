/*
 * Exposes a String parameter to scripts as a writable text property with a change callback.
 */
#pragma once

#include "scripting/JsParamObject.h"

namespace tesmir {

// A String parameter as scripts see it.
class JsParamString : public JsParamObject {
    Q_OBJECT
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY valueChanged)

public:
    JsParamString(const QString& name, ActionParamList* list, Show* show, JavaScriptEngine* engine);
    JsParamString(const QString& name, ActionParamList* list, JavaScriptEngine* engine);

    QString value() const;
    void setValue(const QString& value);
    QVariant defaultParamValue() const override { return QString(); }

public slots:
    void onChange(const QJSValue& callback) { storeCallback(callback); }

protected:
    // The constructor also calls this, for a parameter that was already in the list.
    void connectToParam(ActionParam* param) override { announceValueChanges(param); }
    // Taken when the callback runs: "a" and then "b" written in one turn arrive as "b" twice.
    QJSValue changeArgument() override { return QJSValue(value()); }
};

} // namespace tesmir
