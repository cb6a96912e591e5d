#pragma once

#include "scripting/JsParamObject.h"

namespace tesmir {

// Base of the numeric parameters as scripts see them (TJsParamNumber): a value with its bounds,
// whose changes reach the script's callback.
class JsParamNumber : public JsParamObject {
    Q_OBJECT

public:
    JsParamNumber(const QString& name, fbs::ActionParamType type, ActionParamList* list, Show* show,
        JavaScriptEngine* engine);

public slots:
    void onChange(const QJSValue& callback) { storeCallback(callback); }

signals:
    void fromChanged();
    void toChanged();

protected:
    void connectToParam(ActionParam* param) override { announceValueChanges(param); }
};

} // namespace tesmir
