#pragma once

#include "scripting/JsParamObject.h"

namespace tesmir {

// A Trigger parameter: each firing of the parameter runs the script's onTrigger callback once,
// on a later turn.
class JsParamTrigger : public JsParamObject {
    Q_OBJECT

public:
    JsParamTrigger(const QString& name, ActionParamList* list, Show* show, JavaScriptEngine* engine);
    JsParamTrigger(const QString& name, ActionParamList* list, JavaScriptEngine* engine);

public slots:
    void onTrigger(const QJSValue& callback) { storeCallback(callback); }

signals:
    void requestCallTrigger();

protected:
    void connectToParam(ActionParam* param) override;

private slots:
    QJSValue callTrigger();
};

} // namespace tesmir
