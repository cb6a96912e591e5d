#include "scripting/DebugActionsEngine.h"

#include "model/show/Action.h"
#include "model/show/ActionList.h"
#include "model/show/ActionScript.h"
#include "model/show/ActionScriptList.h"
#include "model/Logger.h"
#include "model/show/Show.h"
#include "model/Timestamp.h"
#include "scripting/ActionEngine.h"
#include "scripting/ConsoleForwarding.h"

#include <QJSValue>
#include <QPointer>
#include <QTimer>

namespace tesmir {

DebugActionsEngine::DebugActionsEngine(QObject* parent)
    : BaseEngine(parent)
{
    connect(this, &DebugActionsEngine::internalLogsChanged, this, [this](bool internalLogs) {
        for (const auto& entry : qAsConst(_entries))
            entry.engine->setInternalLogs(internalLogs);
    });
}

bool DebugActionsEngine::setActionLifeTime(int actionLifetime)
{
    if (actionLifetime == _actionLifetime)
        return false;
    _actionLifetime = actionLifetime;
    emit actionLifetimeChanged(actionLifetime);
    return true;
}

bool DebugActionsEngine::setInternalLogs(bool internalLogs)
{
    if (internalLogs == _internalLogs)
        return false;
    _internalLogs = internalLogs;
    emit internalLogsChanged(internalLogs);
    return true;
}

bool DebugActionsEngine::expiryTimerActive() const
{
    return _expiryTimer && _expiryTimer->isActive();
}

Action* DebugActionsEngine::getDebugAction(uint uid) const
{
    return _debugActions ? _debugActions->item(uid) : nullptr;
}

ActionEngine* DebugActionsEngine::getActionEngine(uint scriptUid) const
{
    for (const auto& entry : _entries)
        if (entry.engine->script() && entry.engine->script()->uid() == scriptUid)
            return entry.engine;
    return nullptr;
}

int DebugActionsEngine::entryOf(const ActionScript* script) const
{
    for (int i = 0; i < _entries.size(); ++i)
        if (_entries[i].engine->script() == script)
            return i;
    return -1;
}

void DebugActionsEngine::connectToShow()
{
    if (!show())
        return;
    setDebugActions(show()->debugActionList());
    setActionScripts(show()->actionScriptList());
}

void DebugActionsEngine::disconnectFromShow()
{
    if (!show())
        return;
    disconnect(show(), nullptr, this, nullptr);
    setActionScripts(nullptr);
    setDebugActions(nullptr);
    clearActionEngines();
}

void DebugActionsEngine::setDebugActions(ActionList* actions)
{
    _debugActions = actions;
}

void DebugActionsEngine::setActionScripts(ActionScriptList* scripts)
{
    if (scripts == _scripts)
        return;
    disconnectFromActionScripts();
    _scripts = scripts;
    connectToActionScripts();
}

void DebugActionsEngine::connectToActionScripts()
{
    if (!_scripts)
        return;
    for (const auto& row : _scripts->rows())
        connectToActionScript(row.item);
    _scripts->onInserted(this, [this](ActionScript* script) { connectToActionScript(script); });
    _scripts->onRemoved(this, [this](ActionScript* script, std::uint32_t) { disconnectFromActionScript(script); });
}

void DebugActionsEngine::disconnectFromActionScripts()
{
    if (!_scripts)
        return;
    for (const auto& row : _scripts->rows())
        disconnect(row.item, nullptr, this, nullptr);
    disconnect(_scripts, nullptr, this, nullptr);
    clearActionEngines();
}

void DebugActionsEngine::connectToActionScript(ActionScript* script)
{
    connect(script, &ActionScript::requestTestLive, this, [this, script] { onRequestTestLive(script); });
    connect(script, &ActionScript::requestStopLive, this, [this, script] { onRequestStopLive(script); });
    connect(script, &ActionScript::requestReload, this, [this, script] {
        if (running())
            emit consoleClear(script->uid());
    });
    connect(
        script, &ActionScript::requestClearLog, this,
        [this, script] {
            if (running())
                emit consoleClear(script->uid());
        },
        Qt::QueuedConnection);
    connect(
        script, &ActionScript::requestReload, this, [this, script] { onRequestReload(script); }, Qt::QueuedConnection);
}

void DebugActionsEngine::disconnectFromActionScript(ActionScript* script)
{
    disconnect(script, nullptr, this, nullptr);
    clearActionEngines();
}

void DebugActionsEngine::initAction(Action* action, ActionScript* script)
{
    action->setScriptUid(script->uid());
    action->setName(script->name());
    connect(script, &ActionScript::nameChanged, action, &Action::setName, Qt::UniqueConnection);
    action->setEnabled(true);
}

Action* DebugActionsEngine::appendAction(ActionScript* script)
{
    if (Action* present = getDebugAction(script->uid())) {
        initAction(present, script);
        return present;
    }
    return _debugActions->insert(script->uid(), [script](Action* action) { initAction(action, script); });
}

DebugActionsEngine::DebugActionEntry& DebugActionsEngine::createEntry(ActionScript* script)
{
    auto* engine = new ActionEngine(this);
    engine->setScripts(_scripts);
    engine->setShow(show());
    engine->setInternalLogs(_internalLogs);
    forwardConsole(engine, this, [script = QPointer<ActionScript>(script)] { return script ? uint(script->uid()) : 0u; });
    _entries.append({engine, 0});
    return _entries.last();
}

void DebugActionsEngine::onRequestTestLive(ActionScript* script)
{
    if (!running())
        return;
    if (!_debugActions) {
        Logger::ACTIONENGINE->warn(
            "[{}] Fail to start action engine for script {} because there is no debugActions", fmt::ptr(this), script->uid());
        return;
    }
    // The debug action first: a test the list refuses to hold leaves no entry behind.
    Action* action = getDebugAction(script->uid());
    if (!action)
        action = appendAction(script);
    if (!action)
        return;
    const int found = entryOf(script);
    DebugActionEntry& entry = found >= 0 ? _entries[found] : createEntry(script);
    entry.lastRequest = Timestamp::now();
    ActionEngine* engine = entry.engine;
    if (!engine->action())
        engine->setAction(action);
    action->setScriptBuiltIn(false);
    action->setScriptUid(script->uid());
    action->setName(script->name());
    action->setEnabled(true);
    if (!engine->running()) {
        Logger::ACTIONENGINE->info("[{}] Start debug Action {} for script \"{}\".", fmt::ptr(this), action->uid(),
            script->name().toStdString());
        engine->start();
    }
    if (_expiryTimer && !_expiryTimer->isActive())
        _expiryTimer->start();
}

void DebugActionsEngine::onRequestStopLive(ActionScript* script)
{
    if (!running() || !_debugActions)
        return;
    const int found = entryOf(script);
    if (found < 0)
        return;
    Logger::ACTIONENGINE->info("[{}] Stop debug Action for script \"{}\".", fmt::ptr(this), script->name().toStdString());
    ActionEngine* engine = _entries[found].engine;
    engine->stop();
    engine->deleteLater();
    disconnect(engine, nullptr, this, nullptr);
    if (getDebugAction(script->uid()))
        _debugActions->eraseImpl(script->uid());
    _entries.remove(found);
    if (_entries.isEmpty() && _expiryTimer)
        _expiryTimer->stop();
}

void DebugActionsEngine::onRequestReload(ActionScript* script)
{
    if (!running())
        return;
    const bool existed = getDebugAction(script->uid()) != nullptr;
    onRequestStopLive(script);
    onRequestTestLive(script);
    if (!existed)
        onRequestStopLive(script);
}

void DebugActionsEngine::deleteExpiredActions()
{
    const std::uint64_t now = Timestamp::now();
    QVector<ActionScript*> expired;
    for (const auto& entry : qAsConst(_entries)) {
        const auto elapsed = static_cast<std::int32_t>(static_cast<std::uint32_t>(now - entry.lastRequest));
        if (elapsed > _actionLifetime && entry.engine->script())
            expired.append(entry.engine->script());
    }
    for (ActionScript* script : qAsConst(expired)) {
        Logger::ACTIONENGINE->info("[{}] Stop expired script : \"{}\".", fmt::ptr(this), script->name().toStdString());
        onRequestStopLive(script);
    }
}

void DebugActionsEngine::clearActionEngines()
{
    for (const auto& entry : qAsConst(_entries)) {
        entry.engine->stop();
        entry.engine->deleteLater();
        disconnect(entry.engine, nullptr, this, nullptr);
    }
    _entries.clear();
    if (_debugActions)
        _debugActions->clear(QJSValue());
    if (_expiryTimer && _expiryTimer->isActive())
        _expiryTimer->stop();
}

void DebugActionsEngine::onStart()
{
    _expiryTimer = new QTimer(this);
    _expiryTimer->setInterval(EXPIRY_PERIOD_MS);
    _expiryTimer->setTimerType(Qt::VeryCoarseTimer);
    connect(_expiryTimer, &QTimer::timeout, this, &DebugActionsEngine::deleteExpiredActions);
    // Tests left in a stored show are dropped.
    if (_debugActions)
        _debugActions->clear(QJSValue());
}

void DebugActionsEngine::onStop()
{
    if (_expiryTimer) {
        disconnect(_expiryTimer, nullptr, this, nullptr);
        _expiryTimer->deleteLater();
        _expiryTimer = nullptr;
    }
    clearActionEngines();
}

void DebugActionsEngine::onUpdate(qulonglong)
{
    for (const auto& entry : qAsConst(_entries))
        entry.engine->update();
}

} // namespace tesmir
