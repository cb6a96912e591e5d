#pragma once

#include "scripting/JsParam.h"
#include "tesmir/fbs/ActionParam_generated.h"

#include <QJSValue>
#include <QVariant>

namespace tesmir {

class Show;

// Base of the typed parameter objects: finds the parameter of its name in the list, adopts one
// of its name and kind inserted later, lets go on any removal of its name. It also holds the
// script's change callback and delivers each announced change to it on a later turn.
class JsParamObject : public JsParam {
    Q_OBJECT

public:
    JsParamObject(const QString& name, fbs::ActionParamType type, ActionParamList* list, Show* show,
        JavaScriptEngine* engine);
    JsParamObject(const QString& name, fbs::ActionParamType type, ActionParamList* list, JavaScriptEngine* engine);

    QString name() const override;
    virtual QVariant defaultParamValue() const { return {}; }
    fbs::ActionParamType kind() const { return _type; }
    // The first parameter of the list with this name, whatever its kind.
    ActionParam* find() const;

protected:
    void disconnectFromParam(ActionParam* param) override;
    // The parameter's value changes announce valueChanged while a nested call is allowed.
    void announceValueChanges(ActionParam* param);
    // From now on each valueChanged calls the callback, queued, with `changeArgument()`.
    void deliverChanges();
    void storeCallback(const QJSValue& callback);
    virtual QJSValue changeArgument() { return {}; }

    QJSValue _changeCallback;

private:
    void deliverChange();

    const QString _name;
    const fbs::ActionParamType _type;
};

} // namespace tesmir
