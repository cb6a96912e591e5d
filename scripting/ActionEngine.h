#pragma once

#include "scripting/PluginEngine.h"

#include <QPointer>

namespace tesmir {

class Action;
class ActionScript;
class ActionScriptList;
class ActionScriptReference;
class JavaScriptEngine;
class JsGlobalAction;

// Runs one action's script in an interpreter of its own, with the globals console, Vector2D,
// Vector3D, action and show: the script declares the action's parameters when evaluated, then
// its enable, update and disable callbacks follow the plug-in life cycle. A script error fills
// the action's error fields and stops the plug-in.
class ActionEngine : public PluginEngine {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled RESET resetEnabled NOTIFY enabledChanged)

public:
    explicit ActionEngine(QObject* parent = nullptr);

    bool enabled() const { return _enabled; }
    void resetEnabled() { setEnabled(true); }
    Action* action() const { return _action; }
    ActionScript* script() const { return _script; }
    JavaScriptEngine* jsEngine() const { return _jsEngine; }

    void setAction(Action* action);
    void setScript(ActionScript* script);
    void setScripts(ActionScriptList* scripts);
    ActionScriptList* scripts() const;
    QString userScript() const;
    bool evaluateScript();
    void callEnableActionScript();
    void callUpdateActionScript(int dt);
    void callDisableActionScript();
    void jsActionDestroyedByUser();

public slots:
    virtual bool setEnabled(const bool& enabled);

signals:
    void enabledChanged(bool enabled);
    void scriptError(QString name, QString msg, int lineNumber, QString stack);

protected:
    bool isInitAllowed() const override;
    void initPlugin() override;
    void deinitPlugin() override;
    void initProperties() override { evaluateScript(); }
    void enablePlugin() override;
    void updatePlugin(unsigned long dt) override { callUpdateActionScript(static_cast<int>(dt)); }
    void disablePlugin() override;
    bool isPluginInError() const override { return _jsEngine == nullptr; }
    bool isEnabledRequested() const override;

private:
    void connectToAction();
    void disconnectFromAction();
    void connectToActionScript();
    void disconnectFromActionScript();
    void followScriptUid();
    JsGlobalAction* globalAction() const;
    void registerGlobals();

    bool _enabled = true;
    Action* _action = nullptr;
    ActionScript* _script = nullptr;
    ActionScriptReference* const _scriptReference;
    JavaScriptEngine* _jsEngine = nullptr;
    QPointer<JsGlobalAction> _globalAction;
};

} // namespace tesmir
