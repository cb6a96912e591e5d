#pragma once

#include "model/show/ActionAreaReference.h"
#include "scripting/JsParamShowObjectValue.h"
#include "scripting/JsParamValueActionArea.h"

namespace tesmir {

// A ActionArea parameter: the uid of a ActionArea of the show (0 for none), seen by the script as a live
// view of that ActionArea.
class JsParamActionArea : public JsParamShowObjectValue<JsParamValueActionArea, ActionAreaReference> {
    Q_OBJECT
    Q_PROPERTY(QJSValue value READ value WRITE setValue NOTIFY valueChanged)

public:
    JsParamActionArea(const QString& name, ActionParamList* list, Show* show, JavaScriptEngine* engine);

    QJSValue value() { return readValue(); }
    void setValue(const QJSValue& value) { writeValue(value); }

public slots:
    void onChange(const QJSValue& callback) { storeCallback(callback); }
};

} // namespace tesmir
