/*
 * Keeps a group engine for each row of the action group list while running. Setting the list and
 * starting both lead to connectToActionGroups, which acts once both conditions hold, adds an
 * engine per existing group and then follows insertions and removals. Changes of scripts and log
 * switch are fanned out to the engines in _engines, and their console lines are re-emitted with
 * the group's uid added.
 */
#include "scripting/ActionGroupsEngine.h"

#include "model/show/ActionGroup.h"
#include "model/show/ActionGroupList.h"
#include "scripting/ActionGroupEngine.h"

#include <QPointer>

namespace tesmir {

ActionGroupsEngine::ActionGroupsEngine(QObject* parent)
    : BaseEngine(parent)
{
    connect(this, &ActionGroupsEngine::scriptsChanged, this, [this] {
        // qAsConst keeps the range loop from detaching, and so copying, the shared QList.
        for (ActionGroupEngine* engine : qAsConst(_engines))
            engine->setScripts(_scripts);
    });
    connect(this, &ActionGroupsEngine::internalLogsChanged, this, [this](bool internalLogs) {
        for (ActionGroupEngine* engine : qAsConst(_engines))
            engine->setInternalLogs(internalLogs);
    });
}

void ActionGroupsEngine::setActionGroups(ActionGroupList* actionGroups)
{
    if (actionGroups == _actionGroups)
        return;
    // Takes down the engines by walking the old list, so it must come before the pointer changes.
    disconnectFromActionGroups();
    _actionGroups = actionGroups;
    connectToActionGroups();
    emit actionGroupsChanged();
}

void ActionGroupsEngine::setScripts(ActionScriptList* scripts)
{
    if (scripts == _scripts)
        return;
    _scripts = scripts;
    emit scriptsChanged();
}

void ActionGroupsEngine::setInternalLogs(bool internalLogs)
{
    if (internalLogs == _internalLogs)
        return;
    _internalLogs = internalLogs;
    emit internalLogsChanged(internalLogs);
}

ActionGroupEngine* ActionGroupsEngine::getActionGroupEngine(uint groupUid) const
{
    // Compares uids as they are now, so a uid remembered from before a change may find another
    // group or none.
    for (ActionGroupEngine* engine : _engines)
        if (engine->actionGroup() && engine->actionGroup()->uid() == groupUid)
            return engine;
    return nullptr;
}

ActionEngine* ActionGroupsEngine::getActionEngine(uint groupUid, uint actionUid) const
{
    const ActionGroupEngine* engine = getActionGroupEngine(groupUid);
    return engine ? engine->getActionEngine(actionUid) : nullptr;
}

void ActionGroupsEngine::connectToActionGroups()
{
    // Given a list while stopped, nothing happens here; onStart calls again and then the engines
    // are made.
    if (!running() || !_actionGroups)
        return;
    for (const auto& row : _actionGroups->rows())
        connectToActionGroup(row.item);
    _actionGroups->onInserted(this, [this](ActionGroup* group) { connectToActionGroup(group); });
    _actionGroups->onRemoved(this, [this](ActionGroup* group, std::uint32_t) { disconnectFromActionGroup(group); });
}

void ActionGroupsEngine::disconnectFromActionGroups()
{
    if (!_actionGroups)
        return;
    for (const auto& row : _actionGroups->rows())
        disconnectFromActionGroup(row.item);
    // Without this, a stop and restart would leave two sets of insert and remove callbacks, and a
    // new group would get two engines.
    disconnect(_actionGroups, nullptr, this, nullptr);
}

void ActionGroupsEngine::connectToActionGroup(ActionGroup* actionGroup)
{
    auto* engine = new ActionGroupEngine(this);
    _engines.append(engine);
    registerChildEngine(engine);
    engine->setActionGroup(actionGroup);
    // The constructor's connections bring only later changes, so a new engine gets the present
    // values by hand.
    engine->setScripts(_scripts);
    engine->setInternalLogs(_internalLogs);
    // The group's uid as it is when the line comes: a moved group's lines reach its own log.
    const auto groupUid = [group = QPointer<ActionGroup>(actionGroup)] { return group ? uint(group->uid()) : 0u; };
    connect(engine, &ActionGroupEngine::consoleDebug, this,
        [this, groupUid](uint actionUid, const QString& msg) { emit consoleDebug(groupUid(), actionUid, msg); });
    connect(engine, &ActionGroupEngine::consoleLog, this,
        [this, groupUid](uint actionUid, const QString& msg) { emit consoleLog(groupUid(), actionUid, msg); });
    connect(engine, &ActionGroupEngine::consoleWarn, this,
        [this, groupUid](uint actionUid, const QString& msg) { emit consoleWarn(groupUid(), actionUid, msg); });
    connect(engine, &ActionGroupEngine::consoleError, this,
        [this, groupUid](uint actionUid, const QString& msg) { emit consoleError(groupUid(), actionUid, msg); });
    connect(engine, &ActionGroupEngine::consoleClear, this,
        [this, groupUid](uint actionUid) { emit consoleClear(groupUid(), actionUid); });
    // Started last, with scripts, log switch and console connections in place, so that lines
    // printed by the first evaluation are not lost.
    if (running())
        engine->start();
}

void ActionGroupsEngine::disconnectFromActionGroup(ActionGroup* actionGroup)
{
    // Matched by pointer, not uid, because a group's uid can change while its engine lives.
    const auto found = std::find_if(_engines.begin(), _engines.end(),
        [actionGroup](ActionGroupEngine* engine) { return engine->actionGroup() == actionGroup; });
    if (found == _engines.end())
        return;
    ActionGroupEngine* engine = *found;
    // Stopped while still connected, so console lines printed by disable callbacks get out; the
    // disconnect comes last.
    engine->stop();
    unRegisterChildEngine(engine);
    _engines.removeAll(engine);
    engine->deleteLater();
    disconnect(engine, nullptr, this, nullptr);
}

void ActionGroupsEngine::onUpdate(qulonglong)
{
    for (ActionGroupEngine* engine : qAsConst(_engines))
        engine->update();
}

} // namespace tesmir
