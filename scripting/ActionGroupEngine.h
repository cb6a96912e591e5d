/*
 * Declares the link between an action group and the engine that runs its actions: the setters keep
 * the group, the scripts and the log switch, and the console signals carry lines outward with the
 * action's uid.
 */
#pragma once

#include "engines/BaseEngine.h"

namespace tesmir {

class ActionEngine;
class ActionGroup;
class ActionScriptList;
class ActionsEngine;

// The engine of one action group: its actions engine runs the group's actions, enabled while
// the group is.
class ActionGroupEngine : public BaseEngine {
    Q_OBJECT
    Q_PROPERTY(tesmir::ActionGroup* actionGroup READ actionGroup WRITE setActionGroup NOTIFY actionGroupChanged)
    Q_PROPERTY(tesmir::ActionScriptList* scripts READ scripts WRITE setScripts NOTIFY scriptsChanged)
    Q_PROPERTY(bool internalLogs READ internalLogs WRITE setInternalLogs RESET resetInternalLogs NOTIFY
            internalLogsChanged)

public:
    explicit ActionGroupEngine(QObject* parent = nullptr);

    ActionGroup* actionGroup() const { return _actionGroup; }
    ActionScriptList* scripts() const { return _scripts; }
    bool internalLogs() const { return _internalLogs; }
    ActionsEngine* actionsEngine() const { return _actionsEngine; }
    // The three setters return false and emit nothing when the value is unchanged.
    virtual bool setActionGroup(ActionGroup* actionGroup);
    virtual bool setScripts(ActionScriptList* scripts);
    virtual bool setInternalLogs(bool internalLogs);
    // Back to the default, which is logs on.
    void resetInternalLogs() { setInternalLogs(true); }

    // Null when none of the current action engines has an action with this uid.
    ActionEngine* getActionEngine(const uint& actionUid) const;
    void connectToActionGroup();
    void disconnectFromActionGroup();

    void onStart() override;
    void onStop() override;
    void onUpdate(qulonglong dt) override;

signals:
    void actionGroupChanged();
    void scriptsChanged();
    void internalLogsChanged(bool internalLogs);
    void consoleDebug(uint actionUid, QString msg);
    void consoleLog(uint actionUid, QString msg);
    void consoleWarn(uint actionUid, QString msg);
    void consoleError(uint actionUid, QString msg);
    void consoleClear(uint actionUid);

private:
    // Neither the group nor the scripts are deleted by this class.
    ActionGroup* _actionGroup = nullptr;
    ActionScriptList* _scripts = nullptr;
    bool _internalLogs = true;
    // Made once in the constructor as a child object; changing groups gives it another list, not a
    // new engine.
    ActionsEngine* const _actionsEngine;
};

} // namespace tesmir
