#include "scripting/BuiltInModuleEngine.h"

#include <algorithm>

#include "model/show/ActionParam.h"
#include "model/show/ActionParamList.h"
#include "model/Logger.h"
#include "model/show/ParamLookup.h"

#include <fmt/format.h>

namespace tesmir {

namespace {

template <class T>
bool store(BuiltInModuleEngine* owner, T& field, const T& value, void (BuiltInModuleEngine::*changed)(T))
{
    if (field == value)
        return false;
    field = value;
    (owner->*changed)(value);
    return true;
}

QStringList publishedNames(const QStringList& names)
{
    QStringList published;
    for (const QString& name : names)
        published << BuiltInModuleEngine::publishedName(name);
    published.sort();
    return published;
}

} // namespace

BuiltInModuleEngine::BuiltInModuleEngine(QObject* parent)
    : QObject(parent)
{
    connect(this, &BuiltInModuleEngine::paramChangeQueued, this, &BuiltInModuleEngine::dispatchParamChanged,
        Qt::QueuedConnection);
}

#define TESMIR_MODULE_SETTER(Setter, Type, field, signal)                                                               \
    bool BuiltInModuleEngine::Setter(const Type& value) { return store(this, field, value, &BuiltInModuleEngine::signal); }

TESMIR_MODULE_SETTER(setConnectionAvailable, bool, _connectionAvailable, connectionAvailableChanged)
TESMIR_MODULE_SETTER(setRxAvailable, bool, _rxAvailable, rxAvailableChanged)
TESMIR_MODULE_SETTER(setTxAvailable, bool, _txAvailable, txAvailableChanged)
TESMIR_MODULE_SETTER(setConnectionState, int, _connectionState, connectionStateChanged)
TESMIR_MODULE_SETTER(setRxBytesPerSeconds, qulonglong, _rxBytesPerSeconds, rxBytesPerSecondsChanged)
TESMIR_MODULE_SETTER(setTxBytesPerSeconds, qulonglong, _txBytesPerSeconds, txBytesPerSecondsChanged)
TESMIR_MODULE_SETTER(setRxBytesTotal, qulonglong, _rxBytesTotal, rxBytesTotalChanged)
TESMIR_MODULE_SETTER(setTxBytesTotal, qulonglong, _txBytesTotal, txBytesTotalChanged)
TESMIR_MODULE_SETTER(setPacketSentCount, qulonglong, _packetSentCount, packetSentCountChanged)
TESMIR_MODULE_SETTER(setPacketReceivedCount, qulonglong, _packetReceivedCount, packetReceivedCountChanged)
TESMIR_MODULE_SETTER(setInfoType, int, _infoType, infoTypeChanged)
TESMIR_MODULE_SETTER(setInfoMessage, QString, _infoMessage, infoMessageChanged)
TESMIR_MODULE_SETTER(setLogIncoming, bool, _logIncoming, logIncomingChanged)
TESMIR_MODULE_SETTER(setLogOutgoing, bool, _logOutgoing, logOutgoingChanged)

#undef TESMIR_MODULE_SETTER

bool BuiltInModuleEngine::setShow(Show* value)
{
    if (value == _show)
        return false;
    _show = value;
    emit showChanged();
    return true;
}

void BuiltInModuleEngine::setInfo(int messageType, const QString& message)
{
    if (messageType == _statusType && message == _statusMessage)
        return;
    _statusType = messageType;
    _statusMessage = message;
    showInfo();
    switch (messageType) {
    case MessageLevel::Debug: emit consoleDebug(message); break;
    case MessageLevel::Info: emit consoleLog(message); break;
    case MessageLevel::Warning: emit consoleWarn(message); break;
    case MessageLevel::Error: emit consoleError(message); break;
    default: break;
    }
}

void BuiltInModuleEngine::refuseParam(const QString& name, const QString& message)
{
    const auto standing = refusalOf(name);
    if (standing == _refusals.end())
        _refusals.push_back({name, message});
    else if (standing->message != message)
        standing->message = message;
    else
        return;
    showInfo();
    emit consoleError(message);
}

void BuiltInModuleEngine::acceptParam(const QString& name)
{
    const auto standing = refusalOf(name);
    if (standing == _refusals.end())
        return;
    _refusals.erase(standing);
    // Said already: the console is not told again.
    showInfo();
}

std::vector<BuiltInModuleEngine::Refusal>::iterator BuiltInModuleEngine::refusalOf(const QString& param)
{
    return std::find_if(_refusals.begin(), _refusals.end(), [&param](const Refusal& r) { return r.param == param; });
}

void BuiltInModuleEngine::showInfo()
{
    if (_refusals.empty()) {
        setInfoMessage(_statusMessage);
        setInfoType(_statusType);
        return;
    }
    QStringList lines;
    for (const Refusal& refusal : _refusals)
        lines << refusal.message;
    setInfoMessage(lines.join(QLatin1Char('\n')));
    setInfoType(MessageLevel::Error);
}

void BuiltInModuleEngine::logError(const std::string& message) const
{
    Logger::MODULEENGINE->error("[{}] {}", static_cast<const void*>(this), message);
}

void BuiltInModuleEngine::callOnInitFunctions()
{
    _functions.clear();
    _initFunctionsPending = true;
    onInitFunctions();
    _initFunctionsPending = false;
}

void BuiltInModuleEngine::callOnInitCallbacks()
{
    _callbacks.clear();
    _initCallbackPending = true;
    onInitCallbacks();
    _initCallbackPending = false;
}

void BuiltInModuleEngine::callOnInitProperties()
{
    _paramHandlers.clear();
    _initPropertiesPending = true;
    onInitProperties();
    _initPropertiesPending = false;
}

QString BuiltInModuleEngine::publishedName(const QString& name)
{
    return name.simplified().replace(QLatin1Char(' '), QLatin1Char('_'));
}

QStringList BuiltInModuleEngine::functionNames() const { return publishedNames(_functions.keys()); }

QStringList BuiltInModuleEngine::callbackNames() const { return publishedNames(_callbacks.values()); }

void BuiltInModuleEngine::addFunction(const QString& name, Function fn)
{
    if (!fn)
        return;
    if (name.isEmpty())
        return logError("addFunction can't add empty named function");
    if (!_initFunctionsPending)
        return logError("addFunction is only allowed from 'onInitFunctions'");
    _functions.insert(name, std::move(fn));
}

void BuiltInModuleEngine::addCallback(const QString& name)
{
    if (name.isEmpty())
        return logError("addCallback can't add empty named callback");
    if (!_initCallbackPending)
        return logError("addCallback is only allowed from 'onInitCallbacks'");
    _callbacks.insert(name);
}

void BuiltInModuleEngine::onParamChanged(const QString& name, ParamHandler fn)
{
    if (!fn || !_params)
        return;
    if (!_initPropertiesPending)
        return logError("onParamChanged is only allowed from 'onInitProperties'");
    if (!_paramHandlers.contains(name))
        _paramHandlers.insert(name, std::move(fn));
}

ActionParam* BuiltInModuleEngine::addParam(fbs::ActionParamType type, const QString& name, const ParamInit& init)
{
    if (!_params)
        return nullptr;
    if (!_initPropertiesPending) {
        logError("addParam is only allowed from 'onInitProperties'");
        return nullptr;
    }
    if (ActionParam* existing = getParam(name)) {
        if (init)
            init(existing);
        return existing;
    }
    return _params->append([&](ActionParam* param) {
        param->setType(type);
        param->setName(name);
        if (init)
            init(param);
    });
}

ActionParam* BuiltInModuleEngine::addBool(const QString& name, const ParamInit& init)
{
    return addParam(fbs::ActionParamType::Bool, name, init);
}
ActionParam* BuiltInModuleEngine::addInt(const QString& name, const ParamInit& init)
{
    return addParam(fbs::ActionParamType::Int, name, init);
}
ActionParam* BuiltInModuleEngine::addDouble(const QString& name, const ParamInit& init)
{
    return addParam(fbs::ActionParamType::Double, name, init);
}
ActionParam* BuiltInModuleEngine::addString(const QString& name, const ParamInit& init)
{
    return addParam(fbs::ActionParamType::String, name, init);
}
ActionParam* BuiltInModuleEngine::addTrigger(const QString& name, const ParamInit& init)
{
    return addParam(fbs::ActionParamType::Trigger, name, init);
}
ActionParam* BuiltInModuleEngine::addColor(const QString& name, const ParamInit& init)
{
    return addParam(fbs::ActionParamType::Color, name, init);
}
ActionParam* BuiltInModuleEngine::addVector2D(const QString& name, const ParamInit& init)
{
    return addParam(fbs::ActionParamType::Vector2D, name, init);
}
ActionParam* BuiltInModuleEngine::addVector3D(const QString& name, const ParamInit& init)
{
    return addParam(fbs::ActionParamType::Vector3D, name, init);
}
ActionParam* BuiltInModuleEngine::addTarget(const QString& name, const ParamInit& init)
{
    return addParam(fbs::ActionParamType::Target, name, init);
}

void BuiltInModuleEngine::setParams(ActionParamList* params)
{
    if (_params) {
        disconnect(_params, nullptr, this, nullptr);
        for (const auto& row : _params->rows())
            disconnect(row.item, nullptr, this, nullptr);
    }
    _paramHandlers.clear();
    _params = params;
    if (!_params)
        return;
    _params->onInserted(this, [this](ActionParam* param) { followParam(param); });
    _params->onRemoved(this, [this](ActionParam* param, std::uint32_t) { disconnect(param, nullptr, this, nullptr); });
}

void BuiltInModuleEngine::followParam(ActionParam* param)
{
    connect(param, &ActionParam::valueChanged, this, [this, param] {
        if (!_initPropertiesPending)
            emit paramChangeQueued(param->name());
    });
    if (!_initPropertiesPending)
        emit paramChangeQueued(param->name());
}

bool BuiltInModuleEngine::dispatchParamChanged(const QString& param)
{
    const auto handler = _paramHandlers.constFind(param);
    if (handler == _paramHandlers.constEnd())
        return false;
    if (const ActionParam* found = getParam(param))
        (*handler)(found);
    return true;
}

ActionParam* BuiltInModuleEngine::getParam(const QString& name) const
{
    return _params ? findParam(*_params, name) : nullptr;
}

QVariant BuiltInModuleEngine::getParamVariant(const QString& name) const
{
    const ActionParam* param = getParam(name);
    return param ? param->value() : QVariant();
}

QString BuiltInModuleEngine::getStringParam(const QString& name, const QString& def) const
{
    const ActionParam* param = getParam(name);
    return param ? param->value().toString() : def;
}

quint16 BuiltInModuleEngine::getUInt16Param(const QString& name, const quint16& def) const
{
    const ActionParam* param = getParam(name);
    return param ? static_cast<quint16>(param->value().toUInt()) : def;
}

int BuiltInModuleEngine::getIntParam(const QString& name, const int& def) const
{
    const ActionParam* param = getParam(name);
    return param ? param->value().toInt() : def;
}

bool BuiltInModuleEngine::getBoolParam(const QString& name, const bool& def) const
{
    const ActionParam* param = getParam(name);
    return param ? param->value().toBool() : def;
}

bool BuiltInModuleEngine::dispatchFunctionCall(const QString& name, const QVariantList& args)
{
    auto found = _functions.constFind(name);
    for (auto it = _functions.constBegin(); found == _functions.constEnd() && it != _functions.constEnd(); ++it)
        if (publishedName(it.key()) == name)
            found = it;
    if (found == _functions.constEnd()) {
        logError(fmt::format("Fail to call unknown function '{}'", name.toStdString()));
        return false;
    }
    if (*found)
        (*found)(args);
    return true;
}

bool BuiltInModuleEngine::dispatchCallback(const QString& name, const QVariantList& args)
{
    if (!_callbacks.contains(name)) {
        logError(fmt::format("Callback {} doesn't exist", name.toStdString()));
        return false;
    }
    emit callCallback(name, args);
    return true;
}

} // namespace tesmir
