#include "scripting/ModulesEngine.h"

#include "model/show/Module.h"
#include "model/show/ModuleList.h"
#include "scripting/ConsoleForwarding.h"
#include "scripting/ModuleEngine.h"

namespace tesmir {

ModulesEngine::ModulesEngine(QObject* parent)
    : BaseEngine(parent)
{
    connect(this, &ModulesEngine::internalLogsChanged, this, [this](bool internalLogs) {
        for (ModuleEngine* engine : qAsConst(_engines))
            engine->setInternalLogs(internalLogs);
    });
}

void ModulesEngine::setModules(ModuleList* modules)
{
    if (modules == _modules)
        return;
    disconnectFromModules();
    _modules = modules;
    connectToModules();
    emit modulesChanged();
}

void ModulesEngine::setInternalLogs(bool internalLogs)
{
    if (internalLogs == _internalLogs)
        return;
    _internalLogs = internalLogs;
    emit internalLogsChanged(internalLogs);
}

ModuleEngine* ModulesEngine::getEngine(uint uid) const
{
    for (ModuleEngine* engine : _engines)
        if (engine->module() && engine->module()->uid() == uid)
            return engine;
    return nullptr;
}

void ModulesEngine::connectToModules()
{
    if (!running() || !_modules)
        return;
    for (const auto& row : _modules->rows())
        connectToModule(row.item);
    _modules->onInserted(this, [this](Module* module) { connectToModule(module); });
    _modules->onRemoved(this, [this](Module* module, std::uint32_t) { disconnectFromModule(module); });
}

void ModulesEngine::disconnectFromModules()
{
    if (!_modules)
        return;
    for (const auto& row : _modules->rows())
        disconnectFromModule(row.item);
    disconnect(_modules, nullptr, this, nullptr);
}

void ModulesEngine::connectToModule(Module* module)
{
    auto* engine = new ModuleEngine(this);
    _engines.append(engine);
    engine->setModule(module);
    engine->setInternalLogs(_internalLogs);
    registerChildEngine(engine);
    const uint uid = module->uid();
    forwardConsole(engine, this, [uid] { return uid; });
    if (running())
        engine->start();
}

void ModulesEngine::disconnectFromModule(Module* module)
{
    const auto found = std::find_if(
        _engines.begin(), _engines.end(), [module](ModuleEngine* engine) { return engine->module() == module; });
    if (found == _engines.end())
        return;
    ModuleEngine* engine = *found;
    engine->stop();
    unRegisterChildEngine(engine);
    _engines.removeAll(engine);
    engine->deleteLater();
    disconnect(engine, nullptr, this, nullptr);
}

void ModulesEngine::onUpdate(qulonglong)
{
    for (ModuleEngine* engine : qAsConst(_engines))
        engine->update();
}

} // namespace tesmir
