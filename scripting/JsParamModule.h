#pragma once

#include "model/show/ModuleReference.h"
#include "scripting/JsParamShowObjectValue.h"
#include "scripting/JsParamValueModule.h"

namespace tesmir {

// A Module parameter: the uid of a Module of the show (0 for none), seen by the script as a live
// view of that Module.
class JsParamModule : public JsParamShowObjectValue<JsParamValueModule, ModuleReference> {
    Q_OBJECT
    Q_PROPERTY(QJSValue value READ value WRITE setValue NOTIFY valueChanged)

public:
    JsParamModule(const QString& name, ActionParamList* list, Show* show, JavaScriptEngine* engine);

    QJSValue value() { return readValue(); }
    void setValue(const QJSValue& value) { writeValue(value); }

public slots:
    void onChange(const QJSValue& callback) { storeCallback(callback); }
};

} // namespace tesmir
