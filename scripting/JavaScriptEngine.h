#pragma once

#include "scripting/JavaScriptEngineSupervisorScope.h"

#include <QHash>
#include <QJSValue>
#include <QList>
#include <QObject>
#include <QString>

#include <atomic>

class QJSEngine;
struct QMetaObject;

namespace tesmir {

class JsObject;

// One script interpreter for one running script: evaluations and calls run under the watchdog's
// supervision, an uncaught error becomes a console line, a `scriptError` and a stop of the
// interpreter, and the next evaluation starts a fresh one. The interpreter is a plain QJSEngine
// without extensions: scripts see the ECMAScript built-ins and the globals registered here only.
// Used on its creating thread only, except `forceInterrupt` (the watchdog's thread).
class JavaScriptEngine : public QObject {
    Q_OBJECT

public:
    static constexpr int DEFAULT_MAX_NESTED_CALL_LEVEL = 50;

    explicit JavaScriptEngine(QObject* parent = nullptr);
    ~JavaScriptEngine() override;

    void start();
    void stop();
    // Interrupts a script still running on the interpreter and releases the interpreter later.
    void asyncStop();
    void restartIfNotRunning();
    bool isRunning() const { return _engine != nullptr; }
    QString lastError() const { return _lastError; }
    bool isEvaluating() const { return _evaluationDepth > 0; }
    bool allowNestedJsCallDuringEvaluation() const { return _allowNestedJsCallDuringEvaluation; }
    void setAllowNestedJsCallDuringEvaluation(bool allow) { _allowNestedJsCallDuringEvaluation = allow; }
    bool callbacksEnabled() const { return _callbacksEnabled; }
    void setCallbacksEnabled(bool enabled) { _callbacksEnabled = enabled; }
    int nestedCallLevel() const { return _nestedCallLevel; }
    void collectGarbage() const;
    // Safe from another thread while a supervision scope of this engine is open.
    void forceInterrupt();

    QJSValue evaluate(const QString& program);
    // The caller makes sure an interpreter runs; no supervision, no error check.
    QJSValue unsafeEvaluate(const QString& program) const;
    // True when the interpreter still runs afterwards; a value that is not a function is skipped.
    bool call(QJSValue& function, const QList<QJSValue>& arguments);
    template <class Function>
    QJSValue runUnderSupervision(Function&& function);
    // True when `value` was an error, reported and the interpreter stopped.
    bool checkIsError(const QJSValue& value);

    QObject* getGlobalObject(const QString& name) const;
    QJSValue newArray(uint length);
    QJSValue newQObject(QObject* object);
    // Whether the collector took `owned`, an object handed to scripts and owned by the
    // interpreter: its deletion waits for the event loop, and until then the interpreter no
    // longer wraps it, so a cache that kept it makes a new one.
    bool collected(QObject* owned);
    QJSValue newQMetaMetaObject(const QMetaObject* metaObject);
    void setGlobalProperty(const QString& name, const QJSValue& value);
    QJSValue newGlobalObject(const QString& name, QObject* object);
    QJSValue newGlobalQMetaObject(const QString& name, const QMetaObject* metaObject);
    void throwError(const QString& message);
    void throwError(QJSValue::ErrorType errorType, const QString& message);

    bool cacheObjectWrapper(QObject* object, JsObject* wrapper);
    // None once the collector took the wrapper: its entry goes, and a new wrapper takes its place.
    JsObject* getCachedObjectWrapper(QObject* object);
    void clearObjectWrapperCache();

    void registerConsole();

    // A stub function of a module's script view: `kind` "function" forwards its arguments to
    // `this.__callFunction(name, args)`, "callback" registers its one argument with
    // `this.__registerCallback(name, f)`. The name stays a value and never becomes source text.
    QJSValue newModuleStub(const QString& kind, const QString& name);

    // The interpreter, for the script objects and tests; null while stopped.
    QJSEngine* jsEngine() const { return _engine; }

signals:
    void consoleDebug(QString msg);
    void consoleLog(QString msg);
    void consoleWarn(QString msg);
    void consoleError(QString msg);
    void consoleClear();
    void scriptError(QString name, QString msg, int lineNumber, QString stack);

private:
    void removeCacheEntry(QObject* object);

    QJSEngine* _engine = nullptr;
    // `_engine` as the watchdog's thread may read it.
    std::atomic<QJSEngine*> _interruptible { nullptr };
    QString _lastError;
    int _evaluationDepth = 0;
    int _nestedCallLevel = 0;
    int _maxNestedCallLevel = DEFAULT_MAX_NESTED_CALL_LEVEL;
    bool _allowNestedJsCallDuringEvaluation = true;
    QHash<QObject*, JsObject*> _objectWrapperCache;
    bool _callbacksEnabled = true;
    QJSValue _moduleStubFactory;
};

template <class Function>
QJSValue JavaScriptEngine::runUnderSupervision(Function&& function)
{
    QJSValue result;
    {
        // Supervision ends before the error check may stop the interpreter.
        const JavaScriptEngineSupervisorScope scope(this);
        result = function();
    }
    checkIsError(result);
    return result;
}

} // namespace tesmir
