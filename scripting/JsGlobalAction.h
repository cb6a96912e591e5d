#pragma once

#include "scripting/JsObject.h"
#include "tesmir/fbs/ActionParam_generated.h"

#include <QJSValue>
#include <QString>
#include <QVariant>

#include <optional>

namespace tesmir {

class Action;
class JsGlobalActionGuard;
class ActionParam;
class Show;

// The script global `action`: the script's enable, update and disable callbacks, and the
// declaration of its typed parameters into the action's parameter list, allowed only while the
// action engine evaluates the script.
class JsGlobalAction : public JsObject {
    Q_OBJECT

public:
    struct AddParamConfiguration {
        AddParamConfiguration(const QJSValue& configuration, fbs::ActionParamType type);

        QString name;
        QString description;
        fbs::ActionParamType type;
        bool useSwitch = false;
        bool enabled = true;
        double from = 0;
        double to = 100;
        QVariant value;
    };

    JsGlobalAction(Action* action, Show* show, JavaScriptEngine* engine);

    // Publishes `action` as a global whose assignment is noticed, so that the engine's ticks
    // find this object without a property lookup and still learn that a script replaced it.
    QJSValue registerAsGlobal();
    bool replacedByScript() const;
    bool callOnEnable();
    bool callOnUpdate(int dt);
    bool callOnDisable();
    bool paramDeclarationAllowed() const { return _paramDeclarationAllowed; }
    void setParamDeclarationAllowed(bool allowed) { _paramDeclarationAllowed = allowed; }

    QJSValue addParam(const AddParamConfiguration& configuration);
    static void initParam(ActionParam* param, const AddParamConfiguration& configuration);
    QJSValue inflateJsParam(ActionParam* param) const;

public slots:
    void onEnable(const QJSValue& callback);
    void onUpdate(const QJSValue& callback);
    void onDisable(const QJSValue& callback);
    QJSValue addBool(const QJSValue& configuration = QJSValue());
    QJSValue addInt(const QJSValue& configuration = QJSValue());
    QJSValue addDouble(const QJSValue& configuration = QJSValue());
    QJSValue addString(const QJSValue& configuration = QJSValue());
    QJSValue addTrigger(const QJSValue& configuration = QJSValue());
    QJSValue addColor(const QJSValue& configuration = QJSValue());
    QJSValue addVector2D(const QJSValue& configuration = QJSValue());
    QJSValue addVector3D(const QJSValue& configuration = QJSValue());
    QJSValue addTarget(const QJSValue& configuration = QJSValue());
    QJSValue addModule(const QJSValue& configuration = QJSValue());
    QJSValue addActionArea(const QJSValue& configuration = QJSValue());

private:
    QJSValue _enableCallback;
    QJSValue _updateCallback;
    QJSValue _disableCallback;
    QJSValueList _updateArguments { QJSValue() };
    std::optional<int> _updateArgumentDt;
    Action* const _action;
    Show* const _show;
    bool _paramDeclarationAllowed = false;
    JsGlobalActionGuard* const _guard;
};

} // namespace tesmir
