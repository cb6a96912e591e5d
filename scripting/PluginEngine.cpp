#include "scripting/PluginEngine.h"

#include "model/ActionParamList.h"

#include <QJSValue>

namespace tesmir {

PluginEngine::PluginEngine(QObject* parent)
    : BaseEngine(parent)
{
}

bool PluginEngine::setInternalLogs(bool internalLogs)
{
    if (internalLogs == _internalLogs)
        return false;
    _internalLogs = internalLogs;
    emit internalLogsChanged(internalLogs);
    return true;
}

void PluginEngine::startPlugin()
{
    if (!isInitAllowed())
        return;
    _state = Initializing;
    initPlugin();
    if (isPluginInError())
        return;
    if (_properties) {
        savePluginProperties();
        initProperties();
        restorePluginProperties();
        if (isPluginInError())
            return;
    }
    if (isEnabledRequested())
        callEnablePlugin();
    else
        _state = Disabled;
}

void PluginEngine::stopPlugin()
{
    if (_state == Enabled)
        callDisablePlugin();
    deinitPlugin();
    _state = Stopped;
}

void PluginEngine::stopPluginDueToError()
{
    // Not Enabled any more, so the unit's disable code is skipped.
    _state = Stopped;
    stopPlugin();
}

void PluginEngine::callEnablePlugin()
{
    enablePlugin();
    if (_state != Stopped)
        _state = Enabled;
}

void PluginEngine::callDisablePlugin()
{
    disablePlugin();
    if (_state != Stopped)
        _state = Disabled;
}

void PluginEngine::setProperties(ActionParamList* properties)
{
    _properties = properties;
    _propertyBackups.clear();
}

void PluginEngine::savePluginProperties()
{
    for (const auto& row : _properties->rows())
        _propertyBackups.insert(row.item->name(), {row.item->type(), row.item->value()});
    clearProperties();
}

void PluginEngine::restorePluginProperties()
{
    for (const auto& row : _properties->rows()) {
        const auto kept = _propertyBackups.constFind(row.item->name());
        if (kept != _propertyBackups.constEnd() && kept->type == row.item->type() && kept->value.isValid())
            row.item->setValue(kept->value);
    }
    _propertyBackups.clear();
}

void PluginEngine::clearProperties()
{
    _properties->clear(QJSValue());
}

void PluginEngine::restartPlugin()
{
    if (!running())
        return;
    stopPlugin();
    startPlugin();
}

void PluginEngine::requestReload()
{
    if (!running())
        return;
    if (_properties)
        clearProperties();
    restartPlugin();
}

void PluginEngine::requestClearConsole()
{
    if (running())
        emit consoleClear();
}

void PluginEngine::onEnabledChanged(bool value)
{
    if (!running())
        return;
    if (value && _state == Disabled)
        callEnablePlugin();
    else if (!value && _state == Enabled)
        callDisablePlugin();
}

void PluginEngine::onStart()
{
    _state = Stopped;
    startPlugin();
}

void PluginEngine::onStop()
{
    stopPlugin();
}

void PluginEngine::onUpdate(qulonglong dt)
{
    if (_state == Enabled)
        updatePlugin(static_cast<unsigned long>(dt));
}

} // namespace tesmir
