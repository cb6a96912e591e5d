/*
 * Runs the native engine of a built-in module and keeps it in step with the module model. Setting
 * a module connects its signals, hands over its properties and restarts the plugin; initPlugin
 * then creates the native engine, and deinitPlugin releases it. While the engine lives, its status
 * flows straight to the module, and its console output goes through this object. The engine
 * pointer is null outside that span, so most methods test it first.
 */
#include "scripting/ModuleEngine.h"

#include "model/Logger.h"
#include "model/show/Module.h"
#include "scripting/BuiltInModuleEngine.h"
#include "scripting/BuiltInModuleEngineFactory.h"

namespace tesmir {

ModuleEngine::ModuleEngine(QObject* parent)
    : PluginEngine(parent)
{
}

void ModuleEngine::setModule(Module* module)
{
    // Setting the same module again must not restart a running plugin.
    if (module == _module)
        return;
    // The old module is let go while _module still points to it, since the disconnects and the
    // stop use that pointer.
    disconnectFromModule();
    _module = module;
    connectToModule();
}

bool ModuleEngine::isBuiltIn() const { return _module && _module->pluginBuiltIn(); }

// Needs both the module and the native engine; the two callers make sure of them first.
void ModuleEngine::initBuiltInEngineFromModule() const
{
    _builtInEngine->setParams(_module->properties());
    _builtInEngine->setLogOutgoing(_module->logOutgoing());
    _builtInEngine->setLogIncoming(_module->logIncoming());
}

void ModuleEngine::connectToModule()
{
    if (!_module)
        return;
    // Queued, so that a restart or enable change runs from the event loop and not inside the
    // module call that raised the signal. The log and function call connections below use the
    // default type.
    connect(_module, &Module::requestClearLog, this, &PluginEngine::requestClearConsole, Qt::QueuedConnection);
    connect(_module, &Module::enabledChanged, this, &PluginEngine::onEnabledChanged, Qt::QueuedConnection);
    connect(_module, &Module::pluginUidChanged, this, &PluginEngine::restartPlugin, Qt::QueuedConnection);
    connect(_module, &Module::pluginBuiltInChanged, this, &PluginEngine::restartPlugin, Qt::QueuedConnection);
    connect(_module, &Module::logOutgoingChanged, this, &ModuleEngine::setLogOutgoing);
    connect(_module, &Module::logIncomingChanged, this, &ModuleEngine::setLogIncoming);
    connect(_module, &Module::requestFunctionCall, this, &ModuleEngine::dispatchFunctionCall);
    // The properties are in place before the restart at the end.
    setProperties(_module->properties());
    if (_builtInEngine)
        initBuiltInEngineFromModule();
    restartPlugin();
}

void ModuleEngine::disconnectFromModule()
{
    if (!_module)
        return;
    // Removes all connections from the module to this object at once, so attaching the same module
    // later does not make handlers run twice.
    disconnect(_module, nullptr, this, nullptr);
    if (_builtInEngine) {
        // mirrorStatus connects the native engine directly to the module, so the call above does
        // not cover those links.
        disconnect(_builtInEngine, nullptr, _module, nullptr);
        _builtInEngine->setParams(nullptr);
    }
    setProperties(nullptr);
    stopPlugin();
}

void ModuleEngine::connectToShow()
{
    // With no engine yet there is nothing to pass on; initPlugin hands over the current show when
    // it creates one.
    if (_builtInEngine)
        _builtInEngine->setShow(show());
}

void ModuleEngine::disconnectFromShow()
{
    if (_builtInEngine)
        _builtInEngine->setShow(nullptr);
}

bool ModuleEngine::isInitAllowed() const { return isBuiltIn(); }

bool ModuleEngine::isEnabledRequested() const { return _module && _module->enabled(); }

// A built-in module without a native engine counts as failed, which is the state initPlugin leaves
// when the factory returns null.
bool ModuleEngine::isPluginInError() const { return isBuiltIn() && !_builtInEngine; }

void ModuleEngine::initPlugin()
{
    if (!isBuiltIn())
        return;
    _builtInEngine = BuiltInModuleEngineFactory::createBuiltInModuleEngine(
        static_cast<fbs::ModuleBuiltInUid>(_module->pluginUid()), this);
    if (!_builtInEngine) {
        Logger::MODULEENGINE->error("[{}] Fail to create engine for built in module {}", static_cast<const void*>(this),
            _module->pluginUid());
        stopPluginDueToError();
        return;
    }
    // Connected before onInit, so that console output from the engine's own start is forwarded
    // too.
    connect(_builtInEngine, &BuiltInModuleEngine::consoleDebug, this, &PluginEngine::consoleDebug);
    connect(_builtInEngine, &BuiltInModuleEngine::consoleLog, this, &PluginEngine::consoleLog);
    connect(_builtInEngine, &BuiltInModuleEngine::consoleWarn, this, &PluginEngine::consoleWarn);
    connect(_builtInEngine, &BuiltInModuleEngine::consoleError, this, &PluginEngine::consoleError);
    connect(_builtInEngine, &BuiltInModuleEngine::consoleClear, this, &PluginEngine::consoleClear);
    _builtInEngine->onInit();
    // Comes after onInit, so the first copy includes whatever status onInit has set.
    mirrorStatus();
    // Parameters and log flags are handed over before the function and callback hooks run, so
    // those hooks can rely on them.
    initBuiltInEngineFromModule();
    _builtInEngine->callOnInitFunctions();
    // The names are read only after the hook has run, so functions it registers are included;
    // callbacks follow the same order.
    _module->setFunctionNames(_builtInEngine->functionNames());
    _builtInEngine->callOnInitCallbacks();
    _module->setCallbackNames(_builtInEngine->callbackNames());
    _builtInEngine->setShow(show());
}

void ModuleEngine::mirrorStatus() const
{
    BuiltInModuleEngine* e = _builtInEngine;
    Module* m = _module;
    // The current values are copied first because the connections below report only later changes.
    // Without the copy, the module would keep the status of an earlier engine until each value
    // next changed.
    m->setConnectionAvailable(e->connectionAvailable());
    m->setRxAvailable(e->rxAvailable());
    m->setTxAvailable(e->txAvailable());
    m->setConnectionState(e->connectionState());
    m->setRxBytesPerSeconds(e->rxBytesPerSeconds());
    m->setTxBytesPerSeconds(e->txBytesPerSeconds());
    m->setRxBytesTotal(e->rxBytesTotal());
    m->setTxBytesTotal(e->txBytesTotal());
    m->setPacketReceivedCount(e->packetReceivedCount());
    m->setPacketSentCount(e->packetSentCount());
    m->setInfoMessage(e->infoMessage());
    m->setInfoType(e->infoType());
    connect(e, &BuiltInModuleEngine::connectionAvailableChanged, m, &Module::setConnectionAvailable);
    connect(e, &BuiltInModuleEngine::rxAvailableChanged, m, &Module::setRxAvailable);
    connect(e, &BuiltInModuleEngine::txAvailableChanged, m, &Module::setTxAvailable);
    connect(e, &BuiltInModuleEngine::connectionStateChanged, m, &Module::setConnectionState);
    connect(e, &BuiltInModuleEngine::rxBytesPerSecondsChanged, m, &Module::setRxBytesPerSeconds);
    connect(e, &BuiltInModuleEngine::txBytesPerSecondsChanged, m, &Module::setTxBytesPerSeconds);
    connect(e, &BuiltInModuleEngine::rxBytesTotalChanged, m, &Module::setRxBytesTotal);
    connect(e, &BuiltInModuleEngine::txBytesTotalChanged, m, &Module::setTxBytesTotal);
    connect(e, &BuiltInModuleEngine::packetReceivedCountChanged, m, &Module::setPacketReceivedCount);
    connect(e, &BuiltInModuleEngine::packetSentCountChanged, m, &Module::setPacketSentCount);
    connect(e, &BuiltInModuleEngine::infoMessageChanged, m, &Module::setInfoMessage);
    connect(e, &BuiltInModuleEngine::infoTypeChanged, m, &Module::setInfoType);
    // Joins signal to signal: a callback raised by the engine is re-emitted by the module with no
    // slot in between.
    connect(e, &BuiltInModuleEngine::callCallback, m, &Module::requestCallbackCall);
}

void ModuleEngine::initProperties()
{
    if (isBuiltIn() && _builtInEngine)
        _builtInEngine->callOnInitProperties();
}

void ModuleEngine::enablePlugin()
{
    if (internalLogs())
        emit consoleDebug(tr("Enable Module %1").arg(_module->name()));
    if (_builtInEngine)
        _builtInEngine->onEnable();
}

void ModuleEngine::updatePlugin(unsigned long dt)
{
    if (_builtInEngine)
        _builtInEngine->onUpdate(static_cast<int>(dt));
}

// The native engine is disabled and released whenever one exists, also after the module stopped
// being built in, so no driver keeps its sockets past the stop.
void ModuleEngine::disablePlugin()
{
    // The module can be null at this point, so it is tested before its name is used.
    if (internalLogs() && _module)
        emit consoleDebug(tr("Disable Module %1").arg(_module->name()));
    if (!_builtInEngine)
        return;
    _builtInEngine->onDisable();
    // Only the rates are reset, after onDisable has run; the byte totals and packet counts are
    // left as they are.
    _builtInEngine->setRxBytesPerSeconds(0);
    _builtInEngine->setTxBytesPerSeconds(0);
}

void ModuleEngine::deinitPlugin()
{
    if (!_builtInEngine)
        return;
    // Signals the engine emits between here and its deletion must no longer reach this object or
    // the module.
    disconnect(_builtInEngine, nullptr, this, nullptr);
    if (_module)
        disconnect(_builtInEngine, nullptr, _module, nullptr);
    _builtInEngine->setParams(nullptr);
    // Deletion waits for the event loop, so a call still running inside the engine can return. The
    // pointer is cleared at once, which makes the other methods treat the engine as gone.
    _builtInEngine->deleteLater();
    _builtInEngine = nullptr;
}

void ModuleEngine::dispatchFunctionCall(const QString& name, const QVariantList& args) const
{
    // A call that arrives while the plugin is stopped or the module disabled is dropped, not kept
    // for later. isBuiltIn() also proves _module non-null, so it must stay ahead of the enabled()
    // test.
    if (running() && isBuiltIn() && _module->enabled() && _builtInEngine)
        _builtInEngine->dispatchFunctionCall(name, args);
}

void ModuleEngine::setLogIncoming(bool value) const
{
    // A change made while no engine exists is not lost, because initBuiltInEngineFromModule reads
    // the module's current flag when the next one starts.
    if (_builtInEngine)
        _builtInEngine->setLogIncoming(value);
}

void ModuleEngine::setLogOutgoing(bool value) const
{
    if (_builtInEngine)
        _builtInEngine->setLogOutgoing(value);
}

} // namespace tesmir
