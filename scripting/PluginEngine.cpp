#include "scripting/PluginEngine.h"

#include "common/qt/EnumText.h"
#include "model/show/ActionParam.h"
#include "model/show/ActionParamList.h"
#include "model/show/ActionParamType.h"
#include "model/Logger.h"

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
        if (kept == _propertyBackups.constEnd() || !kept->value.isValid())
            continue;
        if (kept->type == row.item->type())
            row.item->setValue(kept->value);
        else
            reportOtherType(*row.item, *kept);
    }
    _propertyBackups.clear();
}

void PluginEngine::reportOtherType(const ActionParam& param, const PropertyBackup& kept)
{
    const auto typeName = [](int type) { return common::qt::enumKey<ActionParamType::Enum>(type); };
    const QString text = tr("Parameter \"%1\" is %2 in the show, but %3 here: its value %4 is not used, %5 is")
                             .arg(param.name(), typeName(kept.type), typeName(param.type()), kept.value.toString(),
                                 param.value().toString());
    Logger::PLUGINENGINE->warn("[{}] {}", static_cast<const void*>(this), text.toStdString());
    emit consoleWarn(text);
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
