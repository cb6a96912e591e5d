/*
 * Declares the engine that turns a list of action groups into group engines: callers set the list,
 * the scripts and the log switch, then find engines by uid or receive console lines by signal.
 * Starting and stopping create and remove the group engines, as does setting another list during a
 * run.
 */
#pragma once

#include "engines/BaseEngine.h"

#include <QList>

namespace tesmir {

class ActionEngine;
class ActionGroup;
class ActionGroupEngine;
class ActionGroupList;
class ActionScriptList;

// One running group engine per action group of the show, while this engine runs and has the
// list; console lines come out with the group's and the action's uids in front.
class ActionGroupsEngine : public BaseEngine {
    Q_OBJECT
    Q_PROPERTY(tesmir::ActionGroupList* actionGroups READ actionGroups WRITE setActionGroups RESET resetActionGroups
            NOTIFY actionGroupsChanged)
    Q_PROPERTY(tesmir::ActionScriptList* scripts READ scripts WRITE setScripts RESET resetScripts NOTIFY scriptsChanged)
    Q_PROPERTY(bool internalLogs READ internalLogs WRITE setInternalLogs RESET resetInternalLogs NOTIFY
            internalLogsChanged)

public:
    explicit ActionGroupsEngine(QObject* parent = nullptr);

    ActionGroupList* actionGroups() const { return _actionGroups; }
    ActionScriptList* scripts() const { return _scripts; }
    bool internalLogs() const { return _internalLogs; }
    virtual void setActionGroups(ActionGroupList* actionGroups);
    virtual void setScripts(ActionScriptList* scripts);
    virtual void setInternalLogs(bool internalLogs);
    // With a null list the group engines are stopped and removed, and none are made until another
    // list is set.
    void resetActionGroups() { setActionGroups(nullptr); }
    void resetScripts() { setScripts(nullptr); }
    void resetInternalLogs() { setInternalLogs(true); }

    // The live list, not a copy: it changes as groups come and go, so don't insert or remove
    // groups while iterating over it.
    const QList<ActionGroupEngine*>& engines() const { return _engines; }
    ActionGroupEngine* getActionGroupEngine(uint groupUid) const;
    // Null if either the group or the action within it is not found.
    ActionEngine* getActionEngine(uint groupUid, uint actionUid) const;

    // Called for rows of the list and for insertions; a second call for the same group would add a
    // second engine.
    void connectToActionGroup(ActionGroup* actionGroup);
    void disconnectFromActionGroup(ActionGroup* actionGroup);
    void connectToActionGroups();
    void disconnectFromActionGroups();

    // Relies on running() being true already, since connectToActionGroups does nothing otherwise.
    void onStart() override { connectToActionGroups(); }
    void onStop() override { disconnectFromActionGroups(); }
    void onUpdate(qulonglong dt) override;

signals:
    void actionGroupsChanged();
    void scriptsChanged();
    void internalLogsChanged(bool internalLogs);
    void consoleDebug(uint groupUid, uint actionUid, QString msg);
    void consoleLog(uint groupUid, uint actionUid, QString msg);
    void consoleWarn(uint groupUid, uint actionUid, QString msg);
    void consoleError(uint groupUid, uint actionUid, QString msg);
    void consoleClear(uint groupUid, uint actionUid);

private:
    ActionGroupList* _actionGroups = nullptr;
    ActionScriptList* _scripts = nullptr;
    bool _internalLogs = true;
    // In order of creation, which need not be the order of the groups in the list.
    QList<ActionGroupEngine*> _engines;
};

} // namespace tesmir
