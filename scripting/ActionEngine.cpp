/*
 * Binds one action and the script it refers to, and runs that script in a fresh interpreter for
 * each initPlugin call. The action's script uid and the script list go into a shared reference;
 * when that resolves to another script, setScript stops the plug-in, swaps the pointer and
 * restarts. During a run, initPlugin builds the interpreter and its globals, evaluateScript loads
 * the text, and the enable, update and disable hooks call into the global action object. Errors
 * are emitted as scriptError before the plug-in is stopped, and a null _jsEngine marks the stopped
 * or failed state.
 */
#include "scripting/ActionEngine.h"

#include "model/show/Action.h"
#include "model/show/ActionScript.h"
#include "model/show/ActionScriptReference.h"
#include "model/Logger.h"
#include "scripting/JavaScriptEngine.h"
#include "scripting/JsGlobalAction.h"
#include "scripting/JsGlobalShow.h"
#include "scripting/JsVector2D.h"
#include "scripting/JsVector3D.h"

namespace tesmir {

ActionEngine::ActionEngine(QObject* parent)
    : PluginEngine(parent)
    , _scriptReference(new ActionScriptReference(this))
{
    // The reference decides which script runs: a new list or a new uid reaches setScript through
    // this signal, and setScripts and followScriptUid do not touch _script themselves.
    connect(_scriptReference, &ActionScriptReference::refQtObjectChanged, this,
        [this] { setScript(_scriptReference->ref()); });
    // The two switches are combined: with _enabled true but the action disabled,
    // isEnabledRequested gives false, so turning on this engine alone is not enough.
    connect(this, &ActionEngine::enabledChanged, this, [this] { onEnabledChanged(isEnabledRequested()); });
}

bool ActionEngine::setEnabled(const bool& enabled)
{
    if (enabled == _enabled)
        return false;
    _enabled = enabled;
    emit enabledChanged(enabled);
    return true;
}

void ActionEngine::setAction(Action* action)
{
    if (action == _action)
        return;
    // Must run while _action is still the old one: it removes that action's connections, and
    // disablePlugin reads the action's name if the stop calls it.
    disconnectFromAction();
    _action = action;
    connectToAction();
}

void ActionEngine::setScript(ActionScript* script)
{
    if (script == _script)
        return;
    disconnectFromActionScript();
    _script = script;
    connectToActionScript();
}

void ActionEngine::setScripts(ActionScriptList* scripts)
{
    _scriptReference->setList(scripts);
}

ActionScriptList* ActionEngine::scripts() const
{
    return _scriptReference->list();
}

QString ActionEngine::userScript() const
{
    return _script ? _script->script() : QString();
}

bool ActionEngine::isInitAllowed() const
{
    // An empty script counts as no script; initPlugin and evaluateScript use _action unchecked and
    // depend on this test.
    return _action && _script && !userScript().isEmpty();
}

bool ActionEngine::isEnabledRequested() const
{
    return _enabled && _action && _action->enabled();
}

void ActionEngine::initPlugin()
{
    // Cleared before the interpreter exists; any later and it could wipe an error raised by
    // registerGlobals.
    _action->resetScriptError();
    _jsEngine = new JavaScriptEngine(this);
    connect(_jsEngine, &JavaScriptEngine::consoleDebug, this, &PluginEngine::consoleDebug);
    connect(_jsEngine, &JavaScriptEngine::consoleLog, this, &PluginEngine::consoleLog);
    connect(_jsEngine, &JavaScriptEngine::consoleWarn, this, &PluginEngine::consoleWarn);
    connect(_jsEngine, &JavaScriptEngine::consoleError, this, &PluginEngine::consoleError);
    connect(_jsEngine, &JavaScriptEngine::consoleClear, this, &PluginEngine::consoleClear);
    connect(_jsEngine, &JavaScriptEngine::scriptError, this,
        [this](const QString& name, const QString& message, int lineNumber, const QString& stack) {
            // The error goes out first, so that the action can record it before the stop begins.
            emit scriptError(name, message, lineNumber, stack);
            stopPluginDueToError();
        });
    _jsEngine->setAllowNestedJsCallDuringEvaluation(false);
    _jsEngine->registerConsole();
    registerGlobals();
}

void ActionEngine::registerGlobals()
{
    _jsEngine->checkIsError(JsVector2D::registerAsGlobal(*_jsEngine));
    // If the failure stopped the plug-in, _jsEngine is null by now, and going on would dereference
    // it.
    if (isPluginInError()) {
        Logger::ACTIONENGINE->error("[{}] ActionEngine fail to register JsVector2D", fmt::ptr(this));
        return;
    }
    _jsEngine->checkIsError(JsVector3D::registerAsGlobal(*_jsEngine));
    if (isPluginInError()) {
        Logger::ACTIONENGINE->error("[{}] ActionEngine fail to register JsVector3D", fmt::ptr(this));
        return;
    }
    _globalAction = new JsGlobalAction(_action, show(), _jsEngine);
    _globalAction->registerAsGlobal();
    // A missing show is logged but not fatal: the script can still run, without the `show` global.
    if (show())
        (new JsGlobalShow(show(), _jsEngine))->registerAsGlobal();
    else
        Logger::ACTIONENGINE->error("[{}] Fail to create global `show` object, because show is nullptr", fmt::ptr(this));
}

void ActionEngine::deinitPlugin()
{
    if (!_jsEngine)
        return;
    // Disconnected before stop(), so that nothing the interpreter emits while stopping comes back
    // here and sets off another stop.
    disconnect(_jsEngine, nullptr, this, nullptr);
    _jsEngine->stop();
    // Deferred, because the stop may come from a callback of this same interpreter, whose code is
    // then still on the call stack.
    _jsEngine->deleteLater();
    _jsEngine = nullptr;
}

// Looked up afresh for each call, since script code run in between may have replaced or destroyed
// the object. The _jsEngine test matters after deinitPlugin, when the object can live on until the
// deferred deletion.
JsGlobalAction* ActionEngine::globalAction() const
{
    // Missing once the script destroyed it or assigned another value to `action`.
    if (!_jsEngine || !_globalAction || _globalAction->replacedByScript())
        return nullptr;
    return _globalAction;
}

bool ActionEngine::evaluateScript()
{
    // The script declares its parameters anew on evaluation, so the earlier ones go first; this
    // happens even if the global turns out to be missing.
    _action->params()->clear(QJSValue());
    JsGlobalAction* global = globalAction();
    if (!global) {
        Logger::ACTIONENGINE->error("[{}] Fail to evaluate user script, global object 'action' doesn't exist", fmt::ptr(this));
        return false;
    }
    // The old value is restored instead of false so that nesting works: an outer evaluation saves
    // false and sets true, an inner one saves true and puts true back, and the outer can go on
    // declaring until it restores false.
    const bool wasAllowed = global->paramDeclarationAllowed();
    global->setParamDeclarationAllowed(true);
    const QJSValue result = _jsEngine->evaluate(userScript());
    // The evaluation may have stopped the plug-in, yet the global lives as long as its engine.
    global->setParamDeclarationAllowed(wasAllowed);
    return !result.isError();
}

void ActionEngine::enablePlugin()
{
    // Callbacks go on before the enable callback runs and go off after the disable callback, so
    // both run with them enabled.
    _jsEngine->setCallbacksEnabled(true);
    if (internalLogs())
        emit consoleDebug(tr("Enable Action %1").arg(_action->name()));
    callEnableActionScript();
}

void ActionEngine::disablePlugin()
{
    if (internalLogs())
        emit consoleDebug(tr("Disable Action %1").arg(_action->name()));
    callDisableActionScript();
    // Tested again because the disable callback can fail and stop the plug-in, which leaves
    // _jsEngine null.
    if (_jsEngine)
        _jsEngine->setCallbacksEnabled(false);
}

void ActionEngine::callEnableActionScript()
{
    if (JsGlobalAction* global = globalAction()) {
        global->callOnEnable();
        return;
    }
    Logger::ACTIONENGINE->error("[{}] Fail to callEnableAction, global object 'action' doesn't exist", fmt::ptr(this));
    jsActionDestroyedByUser();
}

void ActionEngine::callUpdateActionScript(int dt)
{
    if (JsGlobalAction* global = globalAction()) {
        global->callOnUpdate(dt);
        return;
    }
    Logger::ACTIONENGINE->error("[{}] Fail to callUpdateAction, global object 'action' doesn't exist", fmt::ptr(this));
    jsActionDestroyedByUser();
}

void ActionEngine::callDisableActionScript()
{
    if (JsGlobalAction* global = globalAction()) {
        global->callOnDisable();
        return;
    }
    Logger::ACTIONENGINE->error("[{}] Fail to callDisableAction, global object 'action' doesn't exist", fmt::ptr(this));
    jsActionDestroyedByUser();
}

void ActionEngine::jsActionDestroyedByUser()
{
    emit scriptError(QStringLiteral("GenericError"),
        QStringLiteral("'action' Object has been destroyed by user. Please don't call 'action.destroy()', nor update the "
                       "action variable"),
        0, QString());
    stopPluginDueToError();
}

void ActionEngine::connectToAction()
{
    if (!_action)
        return;
    connect(this, &ActionEngine::scriptError, _action, &Action::setScriptError);
    // Queued, so the plug-in is switched from the event loop and not inside the action's setter;
    // _enabled is read at that later moment.
    connect(
        _action, &Action::enabledChanged, this, [this](bool enabled) { onEnabledChanged(enabled && _enabled); },
        Qt::QueuedConnection);
    connect(_action, &Action::requestReload, this, &PluginEngine::requestReload, Qt::QueuedConnection);
    connect(_action, &Action::requestClearLog, this, &PluginEngine::requestClearConsole, Qt::QueuedConnection);
    setProperties(_action->params());
    followScriptUid();
    connect(_action, &Action::scriptUidChanged, this, &ActionEngine::followScriptUid);
    // Needed although followScriptUid may have restarted already: if the new action refers to the
    // script held before, setScript returns early and starts nothing.
    restartPlugin();
}

void ActionEngine::followScriptUid()
{
    _scriptReference->setRefId(_action->scriptUid());
}

void ActionEngine::disconnectFromAction()
{
    if (!_action)
        return;
    setProperties(nullptr);
    disconnect(_action, nullptr, this, nullptr);
    disconnect(this, nullptr, _action, nullptr);
    // The error connection is gone by now, so a script error raised during the stop is not written
    // into the action being left.
    stopPlugin();
}

void ActionEngine::connectToActionScript()
{
    if (!_script)
        return;
    // Queued, so an edit of the script restarts the plug-in only after the code that changed the
    // text has returned to the event loop.
    connect(_script, &ActionScript::scriptChanged, this, &PluginEngine::restartPlugin, Qt::QueuedConnection);
    restartPlugin();
}

void ActionEngine::disconnectFromActionScript()
{
    if (!_script)
        return;
    disconnect(_script, nullptr, this, nullptr);
    stopPlugin();
}

} // namespace tesmir
