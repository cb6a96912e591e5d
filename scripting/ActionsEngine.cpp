/*
 * Gives each action of a list its own ActionEngine and passes scripts, enabled state, log switch
 * and updates on to them. setActions and onStart both call connectToActions, which does nothing
 * until there is a list and the engine is running; after that, list callbacks add and remove
 * engines singly. Forwarded console lines carry the action's uid.
 */
#include "scripting/ActionsEngine.h"

#include "model/show/Action.h"
#include "model/show/ActionList.h"
#include "scripting/ActionEngine.h"
#include "scripting/ConsoleForwarding.h"

#include <QPointer>

namespace tesmir {

ActionsEngine::ActionsEngine(QObject* parent)
    : BaseEngine(parent)
{
    connect(this, &ActionsEngine::enabledChanged, this, [this](bool enabled) {
        for (ActionEngine* engine : qAsConst(_engines))
            engine->setEnabled(enabled);
    });
    connect(this, &ActionsEngine::internalLogsChanged, this, [this](bool internalLogs) {
        for (ActionEngine* engine : qAsConst(_engines))
            engine->setInternalLogs(internalLogs);
    });
}

void ActionsEngine::setActions(ActionList* actions)
{
    if (actions == _actions)
        return;
    // Removal walks the old list, so it has to finish before _actions is replaced.
    disconnectFromActions();
    _actions = actions;
    connectToActions();
    emit actionsChanged();
}

void ActionsEngine::setScripts(ActionScriptList* scripts)
{
    if (scripts == _scripts)
        return;
    // Two passes: the old list is let go by all engines, while _scripts still names it, before any
    // engine takes the new one.
    for (ActionEngine* engine : qAsConst(_engines))
        engine->setScripts(nullptr);
    _scripts = scripts;
    for (ActionEngine* engine : qAsConst(_engines))
        engine->setScripts(scripts);
    emit scriptsChanged();
}

void ActionsEngine::setEnabled(bool enabled)
{
    if (enabled == _enabled)
        return;
    _enabled = enabled;
    emit enabledChanged(enabled);
}

void ActionsEngine::setInternalLogs(bool internalLogs)
{
    if (internalLogs == _internalLogs)
        return;
    _internalLogs = internalLogs;
    emit internalLogsChanged(internalLogs);
}

ActionEngine* ActionsEngine::getEngine(uint uid) const
{
    for (ActionEngine* engine : _engines)
        if (engine->action() && engine->action()->uid() == uid)
            return engine;
    return nullptr;
}

void ActionsEngine::connectToActions()
{
    // Also reached through setActions while stopped; the engines are then made by onStart.
    if (!running() || !_actions)
        return;
    for (const auto& row : _actions->rows())
        connectToAction(row.item);
    _actions->onInserted(this, [this](Action* action) { connectToAction(action); });
    _actions->onRemoved(this, [this](Action* action, std::uint32_t) { disconnectFromAction(action); });
}

void ActionsEngine::disconnectFromActions()
{
    if (!_actions)
        return;
    for (const auto& row : _actions->rows())
        disconnectFromAction(row.item);
    disconnect(_actions, nullptr, this, nullptr);
}

void ActionsEngine::connectToAction(Action* action)
{
    auto* engine = new ActionEngine(this);
    _engines.append(engine);
    engine->setAction(action);
    // The present values are copied because earlier change signals went out before this engine
    // existed.
    engine->setScripts(_scripts);
    engine->setEnabled(_enabled);
    engine->setInternalLogs(_internalLogs);
    registerChildEngine(engine);
    // The uid is looked up when a line arrives, and is 0 once the action is deleted; connected
    // before start() so early lines are kept.
    forwardConsole(engine, this, [action = QPointer<Action>(action)] { return action ? uint(action->uid()) : 0u; });
    if (running())
        engine->start();
}

void ActionsEngine::disconnectFromAction(Action* action)
{
    const auto found = std::find_if(
        _engines.begin(), _engines.end(), [action](ActionEngine* engine) { return engine->action() == action; });
    if (found == _engines.end())
        return;
    ActionEngine* engine = *found;
    // Stopping comes before the disconnect below so that the script's last console lines are still
    // forwarded.
    engine->stop();
    unRegisterChildEngine(engine);
    _engines.removeAll(engine);
    // Out of _engines first, so no later loop meets the engine; deletion waits for the event loop
    // in case the removal began in a call from this engine.
    engine->deleteLater();
    disconnect(engine, nullptr, this, nullptr);
}

void ActionsEngine::onUpdate(qulonglong)
{
    for (ActionEngine* engine : qAsConst(_engines))
        engine->update();
}

} // namespace tesmir
