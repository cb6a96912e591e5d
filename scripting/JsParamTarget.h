#pragma once

#include "model/show/TargetReference.h"
#include "scripting/JsParamShowObjectValue.h"
#include "scripting/JsParamValueTarget.h"

namespace tesmir {

// A Target parameter: the uid of a Target of the show (0 for none), seen by the script as a live
// view of that Target.
class JsParamTarget : public JsParamShowObjectValue<JsParamValueTarget, TargetReference> {
    Q_OBJECT
    Q_PROPERTY(QJSValue value READ value WRITE setValue NOTIFY valueChanged)

public:
    JsParamTarget(const QString& name, ActionParamList* list, Show* show, JavaScriptEngine* engine);

    QJSValue value() { return readValue(); }
    void setValue(const QJSValue& value) { writeValue(value); }

public slots:
    void onChange(const QJSValue& callback) { storeCallback(callback); }
};

} // namespace tesmir
