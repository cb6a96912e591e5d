#include "scripting/JsModule.h"

#include "model/show/ConnectionState.h"
#include "model/Logger.h"
#include "model/show/Module.h"
#include "scripting/JavaScriptEngine.h"
#include "scripting/JsName.h"

#include <QJSEngine>
#include <QMetaEnum>

namespace tesmir {

JsModule::JsModule(JavaScriptEngine* engine)
    : JsShowObjectReference<ModuleReference>(engine)
{
    setFunctionNames({});
    setCallbackNames({});
}

QString JsModule::name() const
{
    return bound() ? bound()->name() : QString();
}

bool JsModule::enabled() const
{
    return bound() && bound()->enabled();
}

bool JsModule::logIncoming() const
{
    return bound() && bound()->logIncoming();
}

bool JsModule::logOutgoing() const
{
    return bound() && bound()->logOutgoing();
}

QString JsModule::connectionState() const
{
    if (!bound())
        return {};
    return QString::fromLatin1(QMetaEnum::fromType<ConnectionState::Enum>().valueToKey(bound()->connectionState()));
}

void JsModule::setName(const QString& name)
{
    if (bound() && acceptName(*engine(), *bound(), name))
        bound()->setName(name);
}

void JsModule::setEnabled(bool enabled)
{
    if (bound())
        bound()->setEnabled(enabled);
}

void JsModule::setLogIncoming(bool logIncoming)
{
    if (bound())
        bound()->setLogIncoming(logIncoming);
}

void JsModule::setLogOutgoing(bool logOutgoing)
{
    if (bound())
        bound()->setLogOutgoing(logOutgoing);
}

void JsModule::setFunctionNames(const QStringList& names)
{
    if (!engine()->isRunning()) {
        Logger::JS->error("[{}] setFunctionNames called, but engine is not running. QJSEngine children wasn't cleared in "
                          "expected timing.",
            fmt::ptr(this));
        return;
    }
    installStubs("function", _functionNames, names, DEFAULT_FUNCTION_NAMES);
}

void JsModule::setCallbackNames(const QStringList& names)
{
    if (!engine()->isRunning()) {
        Logger::JS->error("[{}] setCallbackNames called, but engine is not running. QJSEngine children wasn't cleared in "
                          "expected timing.",
            fmt::ptr(this));
        return;
    }
    installStubs("callback", _callbackNames, names, DEFAULT_CALLBACK_NAMES);
}

void JsModule::installStubs(const char* kind, QStringList& installed, const QStringList& names, const QStringList& defaults)
{
    QJSValue self = engine()->newQObject(this);
    for (const QString& name : qAsConst(installed))
        self.deleteProperty(name);
    installed = names;
    for (const QString& name : defaults)
        if (!installed.contains(name))
            installed.append(name);
    for (const QString& name : qAsConst(installed)) {
        // The name stays a value: the stub comes from the engine's one fixed factory.
        QJSValue stub = engine()->newModuleStub(QString::fromLatin1(kind), name);
        if (!engine()->isRunning())
            return;
        self.setProperty(name, stub);
    }
}

void JsModule::dispatchCallback(const QString& name, const QVariantList& args)
{
    auto callback = _callbacks.find(name);
    if (callback == _callbacks.end() || !engine()->isRunning())
        return;
    QList<QJSValue> arguments;
    for (const QVariant& arg : args)
        arguments.append(engine()->jsEngine()->toScriptValue(arg));
    safeCall(*callback, arguments);
}

void JsModule::__callFunction(const QString& functionName, const QVariantList& args)
{
    if (bound())
        emit bound()->requestFunctionCall(functionName, args);
}

void JsModule::__registerCallback(const QString& name, const QJSValue& callback)
{
    if (callback.isCallable())
        _callbacks.insert(name, callback);
    else
        _callbacks.remove(name);
}

void JsModule::connectToValue()
{
    Module* module = bound();
    if (!module) {
        setFunctionNames({});
        setCallbackNames({});
        return;
    }
    setFunctionNames(module->functionNames());
    connect(module, &Module::functionNamesChanged, this, &JsModule::setFunctionNames);
    setCallbackNames(module->callbackNames());
    connect(module, &Module::callbackNamesChanged, this, &JsModule::setCallbackNames);
    connect(module, &Module::requestCallbackCall, this, &JsModule::dispatchCallback);
    connect(module, &Module::nameChanged, this, &JsModule::nameChanged);
    emit nameChanged();
    connect(module, &Module::enabledChanged, this, &JsModule::enabledChanged);
    emit enabledChanged();
    connect(module, &Module::logIncomingChanged, this, &JsModule::logIncomingChanged);
    emit logIncomingChanged();
    connect(module, &Module::logOutgoingChanged, this, &JsModule::logOutgoingChanged);
    emit logOutgoingChanged();
}

void JsModule::disconnectFromValue()
{
    if (bound())
        disconnect(bound(), nullptr, this, nullptr);
}

} // namespace tesmir
