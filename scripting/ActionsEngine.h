#pragma once

#include "engines/BaseEngine.h"

#include <QList>

namespace tesmir {

class Action;
class ActionEngine;
class ActionList;
class ActionScriptList;

// One running action engine per action of a list, while this engine runs and has the list;
// each gets the show's scripts and this engine's switches, and its console lines come out here
// with the action's uid in front.
class ActionsEngine : public BaseEngine {
    Q_OBJECT
    Q_PROPERTY(tesmir::ActionList* actions READ actions WRITE setActions RESET resetActions NOTIFY actionsChanged)
    Q_PROPERTY(tesmir::ActionScriptList* scripts READ scripts WRITE setScripts RESET resetScripts NOTIFY scriptsChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled RESET resetEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool internalLogs READ internalLogs WRITE setInternalLogs RESET resetInternalLogs NOTIFY
            internalLogsChanged)

public:
    explicit ActionsEngine(QObject* parent = nullptr);

    ActionList* actions() const { return _actions; }
    ActionScriptList* scripts() const { return _scripts; }
    bool enabled() const { return _enabled; }
    bool internalLogs() const { return _internalLogs; }
    virtual void setActions(ActionList* actions);
    virtual void setScripts(ActionScriptList* scripts);
    virtual void setEnabled(bool enabled);
    virtual void setInternalLogs(bool internalLogs);
    void resetActions() { setActions(nullptr); }
    void resetScripts() { setScripts(nullptr); }
    void resetEnabled() { setEnabled(true); }
    void resetInternalLogs() { setInternalLogs(true); }

    const QList<ActionEngine*>& engines() const { return _engines; }
    // The first engine whose action has this uid now, or null.
    ActionEngine* getEngine(uint uid) const;

    void connectToAction(Action* action);
    void disconnectFromAction(Action* action);
    void connectToActions();
    void disconnectFromActions();

    void onStart() override { connectToActions(); }
    void onStop() override { disconnectFromActions(); }
    void onUpdate(qulonglong dt) override;

signals:
    void actionsChanged();
    void scriptsChanged();
    void enabledChanged(bool enabled);
    void internalLogsChanged(bool internalLogs);
    void consoleDebug(uint actionUid, QString msg);
    void consoleLog(uint actionUid, QString msg);
    void consoleWarn(uint actionUid, QString msg);
    void consoleError(uint actionUid, QString msg);
    void consoleClear(uint actionUid);

private:
    ActionList* _actions = nullptr;
    ActionScriptList* _scripts = nullptr;
    bool _enabled = true;
    bool _internalLogs = true;
    QList<ActionEngine*> _engines;
};

} // namespace tesmir
