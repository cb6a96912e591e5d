/*
 * Puts an action group's action list and enabled state into a single ActionsEngine and hands that
 * engine's console lines on with their action uid. Scripts and the log switch are stored here and
 * reach the inner engine through this class's own change signals. Start, stop and update are
 * passed straight down; the inner engine is what creates an engine per action.
 */
#include "scripting/ActionGroupEngine.h"

#include "model/show/ActionGroup.h"
#include "scripting/ActionsEngine.h"

namespace tesmir {

ActionGroupEngine::ActionGroupEngine(QObject* parent)
    : BaseEngine(parent)
    , _actionsEngine(new ActionsEngine(this))
{
    connect(_actionsEngine, &ActionsEngine::consoleDebug, this, &ActionGroupEngine::consoleDebug);
    connect(_actionsEngine, &ActionsEngine::consoleLog, this, &ActionGroupEngine::consoleLog);
    connect(_actionsEngine, &ActionsEngine::consoleWarn, this, &ActionGroupEngine::consoleWarn);
    connect(_actionsEngine, &ActionsEngine::consoleError, this, &ActionGroupEngine::consoleError);
    connect(_actionsEngine, &ActionsEngine::consoleClear, this, &ActionGroupEngine::consoleClear);
    connect(this, &ActionGroupEngine::scriptsChanged, this, [this] { _actionsEngine->setScripts(_scripts); });
    connect(this, &ActionGroupEngine::internalLogsChanged, _actionsEngine, &ActionsEngine::setInternalLogs);
    registerChildEngine(_actionsEngine);
}

bool ActionGroupEngine::setActionGroup(ActionGroup* actionGroup)
{
    if (actionGroup == _actionGroup)
        return false;
    // The old group must be released while _actionGroup still points to it, or its enabledChanged
    // would keep switching the next group's actions.
    disconnectFromActionGroup();
    _actionGroup = actionGroup;
    connectToActionGroup();
    emit actionGroupChanged();
    return true;
}

bool ActionGroupEngine::setScripts(ActionScriptList* scripts)
{
    if (scripts == _scripts)
        return false;
    _scripts = scripts;
    emit scriptsChanged();
    return true;
}

bool ActionGroupEngine::setInternalLogs(bool internalLogs)
{
    if (internalLogs == _internalLogs)
        return false;
    _internalLogs = internalLogs;
    emit internalLogsChanged(internalLogs);
    return true;
}

ActionEngine* ActionGroupEngine::getActionEngine(const uint& actionUid) const
{
    return _actionsEngine->getEngine(actionUid);
}

void ActionGroupEngine::connectToActionGroup()
{
    if (!_actionGroup)
        return;
    _actionsEngine->setActions(_actionGroup->actions());
    connect(
        _actionGroup, &ActionGroup::enabledChanged, this, [this](bool enabled) { _actionsEngine->setEnabled(enabled); },
        Qt::QueuedConnection);
    // The signal reports only later changes, so the present state is copied once here.
    _actionsEngine->setEnabled(_actionGroup->enabled());
}

void ActionGroupEngine::disconnectFromActionGroup()
{
    if (!_actionGroup)
        return;
    // A null list makes the inner engine stop and drop its action engines.
    _actionsEngine->setActions(nullptr);
    disconnect(_actionGroup, nullptr, this, nullptr);
}

void ActionGroupEngine::onStart()
{
    _actionsEngine->start();
}

void ActionGroupEngine::onStop()
{
    _actionsEngine->stop();
}

void ActionGroupEngine::onUpdate(qulonglong)
{
    // The elapsed time is not handed down; update() on the inner engine takes no argument.
    _actionsEngine->update();
}

} // namespace tesmir
