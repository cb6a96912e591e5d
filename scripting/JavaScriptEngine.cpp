/*
 * Wraps one QJSEngine that can be stopped and replaced while this object lives on. Script text
 * enters through evaluate and function calls through call, both run by runUnderSupervision; an
 * error value given to checkIsError is reported and ends the interpreter. Several methods start a
 * new interpreter when none is running, so whatever belongs to the old one, such as cached
 * wrappers and the module stub factory, is dropped when it stops.
 */
#include "scripting/JavaScriptEngine.h"

#include "model/Logger.h"
#include "scripting/JsGlobalConsole.h"
#include "scripting/JsObject.h"

#include <QJSEngine>

namespace tesmir {

namespace {

// Evaluated once per interpreter; module names reach it as values, never as source text.
const QString MODULE_STUB_FACTORY = QStringLiteral(
    "(function (kind, name) {\n"
    "    if (kind === 'function')\n"
    "        return function (...args) { this.__callFunction(name, args) }\n"
    "    return function (f) { this.__registerCallback(name, f) }\n"
    "})");

} // namespace

JavaScriptEngine::JavaScriptEngine(QObject* parent)
    : QObject(parent)
{
    start();
}

JavaScriptEngine::~JavaScriptEngine()
{
    stop();
}

void JavaScriptEngine::start()
{
    if (_engine) {
        Logger::JS->warn("[{}] JavaScriptEngine::start called, but engine is already running", fmt::ptr(this));
        return;
    }
    _engine = new QJSEngine(this);
    _interruptible = _engine;
    if (!_lastError.isEmpty())
        _lastError = QString();
    // Calls and evaluations still unwinding from a former interpreter don't count for the new one.
    _nestedCallLevel = 0;
    _evaluationDepth = 0;
}

void JavaScriptEngine::stop()
{
    if (!_engine)
        return;
    // Wrappers may be children of the interpreter and die with it. Emptying the cache first cuts
    // their destroyed connections, so the deletion below doesn't call back into removeCacheEntry.
    clearObjectWrapperCache();
    _moduleStubFactory = QJSValue();
    _interruptible = nullptr;
    delete _engine;
    _engine = nullptr;
}

// For stopping from within a running script, as checkIsError may do: deleting the interpreter at
// once would pull it from under its own call stack. It is interrupted and deleted later by the
// event loop, while this object counts as stopped immediately.
void JavaScriptEngine::asyncStop()
{
    if (!_engine)
        return;
    clearObjectWrapperCache();
    _moduleStubFactory = QJSValue();
    _engine->setInterrupted(true);
    _interruptible = nullptr;
    _engine->deleteLater();
    _engine = nullptr;
}

void JavaScriptEngine::restartIfNotRunning()
{
    if (!_engine)
        start();
}

void JavaScriptEngine::collectGarbage() const
{
    if (_engine)
        _engine->collectGarbage();
}

// Only raises the flag; the interpreter stays in place, and call refuses to run functions while
// the flag is set. Does nothing once a stop has cleared the pointer.
void JavaScriptEngine::forceInterrupt()
{
    if (auto* engine = _interruptible.load())
        engine->setInterrupted(true);
}

QJSValue JavaScriptEngine::evaluate(const QString& program)
{
    restartIfNotRunning();
    // A depth, not a flag: an evaluation nested in another leaves the outer one evaluating.
    ++_evaluationDepth;
    auto result = runUnderSupervision([this, &program] { return unsafeEvaluate(program); });
    // If the interpreter was restarted during the evaluation, start has already reset the depth to
    // 0, and a plain decrement would leave it at -1.
    if (_evaluationDepth > 0)
        --_evaluationDepth;
    return result;
}

QJSValue JavaScriptEngine::unsafeEvaluate(const QString& program) const
{
    return _engine->evaluate(program, QString(), 1);
}

bool JavaScriptEngine::call(QJSValue& function, const QList<QJSValue>& arguments)
{
    if (!_allowNestedJsCallDuringEvaluation && isEvaluating())
        return false;
    if (!_engine)
        return false;
    if (_engine->isInterrupted()) {
        Logger::JS->error("[{}] Fail to call js function, engine is interrupted", fmt::ptr(this));
        return false;
    }
    // With a limit of 3, calls entering at levels 0, 1 and 2 run and a fourth nested one is
    // refused. The thrown error lets the calling script see the refusal.
    if (_nestedCallLevel >= _maxNestedCallLevel) {
        Logger::JS->error("[{}] Fail to call js function, maximum nested call level {} has been reached.", fmt::ptr(this),
            _maxNestedCallLevel);
        throwError(QStringLiteral("Max nested call level %1 reached").arg(_maxNestedCallLevel));
        return false;
    }
    ++_nestedCallLevel;
    if (function.isCallable())
        runUnderSupervision([&function, &arguments] { return function.call(arguments); });
    if (_nestedCallLevel > 0)
        --_nestedCallLevel;
    // A value that isn't callable is skipped without an error, so true means the interpreter is
    // still running, not that the function ran.
    return isRunning();
}

bool JavaScriptEngine::checkIsError(const QJSValue& value)
{
    if (!value.isError()) {
        if (!_lastError.isNull())
            _lastError = QString();
        return false;
    }
    const QString name = value.property(QStringLiteral("name")).toString();
    const QString message = value.property(QStringLiteral("message")).toString();
    const int lineNumber = value.property(QStringLiteral("lineNumber")).toInt();
    const QString stack = value.property(QStringLiteral("stack")).toString();
    _lastError = QStringLiteral("Uncaught %1 : %2\n  at line %3").arg(name, message).arg(lineNumber);
    emit consoleError(_lastError);
    asyncStop();
    // Emitted after the stop, so a handler may call start and get a fresh interpreter.
    emit scriptError(name, message, lineNumber, stack);
    return true;
}

QObject* JavaScriptEngine::getGlobalObject(const QString& name) const
{
    if (!_engine)
        return nullptr;
    return _engine->globalObject().property(name).toQObject();
}

// Gives undefined when stopped, unlike newQObject, which starts an interpreter.
QJSValue JavaScriptEngine::newArray(uint length)
{
    return _engine ? _engine->newArray(length) : QJSValue();
}

QJSValue JavaScriptEngine::newQObject(QObject* object)
{
    restartIfNotRunning();
    return _engine->newQObject(object);
}

// Wraps the object again as a test: a null value means the interpreter has already given it up,
// although its pointer is still in the cache.
bool JavaScriptEngine::collected(QObject* owned)
{
    return owned && _engine && _engine->newQObject(owned).isNull();
}

QJSValue JavaScriptEngine::newQMetaMetaObject(const QMetaObject* metaObject)
{
    restartIfNotRunning();
    return _engine->newQMetaObject(metaObject);
}

void JavaScriptEngine::setGlobalProperty(const QString& name, const QJSValue& value)
{
    restartIfNotRunning();
    _engine->globalObject().setProperty(name, value);
}

QJSValue JavaScriptEngine::newGlobalObject(const QString& name, QObject* object)
{
    auto value = newQObject(object);
    setGlobalProperty(name, value);
    return value;
}

QJSValue JavaScriptEngine::newGlobalQMetaObject(const QString& name, const QMetaObject* metaObject)
{
    auto value = newQMetaMetaObject(metaObject);
    setGlobalProperty(name, value);
    return value;
}

void JavaScriptEngine::throwError(const QString& message)
{
    restartIfNotRunning();
    _engine->throwError(message);
}

void JavaScriptEngine::throwError(QJSValue::ErrorType errorType, const QString& message)
{
    restartIfNotRunning();
    _engine->throwError(errorType, message);
}

bool JavaScriptEngine::cacheObjectWrapper(QObject* object, JsObject* wrapper)
{
    if (!_engine) {
        Logger::JS->error("[{}] Fail to cache object wrapper without engine", fmt::ptr(this));
        return false;
    }
    if (!object) {
        Logger::JS->error("[{}] Fail to cache null object", fmt::ptr(this));
        return false;
    }
    if (!wrapper) {
        Logger::JS->error("[{}] Fail to cache null wrapper", fmt::ptr(this));
        return false;
    }
    if (wrapper->parent() && wrapper->parent() != _engine) {
        Logger::JS->error("[{}] Fail to cache object wrapper that isn't own by the engine", fmt::ptr(this));
        return false;
    }
    // The first wrapper stays; false tells the caller that the new one was not taken. The entry
    // made below goes as soon as either the object or its wrapper is destroyed.
    if (_objectWrapperCache.contains(object))
        return false;
    _objectWrapperCache.insert(object, wrapper);
    connect(object, &QObject::destroyed, this, [this, object] { removeCacheEntry(object); });
    connect(wrapper, &QObject::destroyed, this, [this, object] { removeCacheEntry(object); });
    return true;
}

void JavaScriptEngine::removeCacheEntry(QObject* object)
{
    // Taking the entry out first makes a second call for the same object do nothing.
    if (auto* wrapper = _objectWrapperCache.take(object)) {
        disconnect(object, nullptr, this, nullptr);
        disconnect(wrapper, nullptr, this, nullptr);
    }
}

JsObject* JavaScriptEngine::getCachedObjectWrapper(QObject* object)
{
    JsObject* wrapper = object ? _objectWrapperCache.value(object) : nullptr;
    if (wrapper && collected(wrapper)) {
        removeCacheEntry(object);
        return nullptr;
    }
    return wrapper;
}

void JavaScriptEngine::clearObjectWrapperCache()
{
    for (auto it = _objectWrapperCache.cbegin(); it != _objectWrapperCache.cend(); ++it) {
        disconnect(it.key(), nullptr, this, nullptr);
        disconnect(it.value(), nullptr, this, nullptr);
    }
    _objectWrapperCache.clear();
}

void JavaScriptEngine::registerConsole()
{
    restartIfNotRunning();
    if (!_engine->globalObject().property(QStringLiteral("console")).isUndefined()) {
        Logger::JS->error("[{}] Js console already exist, don't need to register it", fmt::ptr(this));
        return;
    }
    auto* console = new JsGlobalConsole(this);
    // The evaluation reported an error already and stopped the interpreter.
    if (console->registerAsGlobal().isError()) {
        Logger::JS->error("[{}] Fail to register 'console' as global", fmt::ptr(this));
        console->deleteLater();
        return;
    }
    // Connected only after the registration succeeded, so a failed console never forwards
    // messages.
    connect(console, &JsGlobalConsole::__debugMsg, this, &JavaScriptEngine::consoleDebug);
    connect(console, &JsGlobalConsole::__logMsg, this, &JavaScriptEngine::consoleLog);
    connect(console, &JsGlobalConsole::__warnMsg, this, &JavaScriptEngine::consoleWarn);
    connect(console, &JsGlobalConsole::__errorMsg, this, &JavaScriptEngine::consoleError);
    connect(console, &JsGlobalConsole::__clear, this, &JavaScriptEngine::consoleClear);
}

QJSValue JavaScriptEngine::newModuleStub(const QString& kind, const QString& name)
{
    restartIfNotRunning();
    // A stop resets the factory to undefined, so this compiles it again for a new interpreter and
    // reuses it otherwise.
    if (!_moduleStubFactory.isCallable())
        _moduleStubFactory = unsafeEvaluate(MODULE_STUB_FACTORY);
    // For kind "function" and name "hello", calling the stub with 1 and 2 runs
    // this.__callFunction("hello", [1, 2]). Any other kind gives a stub that registers a callback.
    // Both need to be called on an object that has these methods.
    return _moduleStubFactory.call({ QJSValue(kind), QJSValue(name) });
}

} // namespace tesmir
