#include "scripting/JsObject.h"

#include "model/Logger.h"
#include "scripting/JavaScriptEngine.h"

#include <QJSEngine>

namespace tesmir {

JsObject::JsObject(JavaScriptEngine* engine)
    : _engine(engine)
{
    watchForLeak();
}

void JsObject::watchForLeak()
{
    QJSEngine* interpreter = _engine ? _engine->jsEngine() : nullptr;
    if (!interpreter)
        return;
    // Queued: runs only for an object that survived the interpreter's end.
    connect(
        interpreter, &QObject::destroyed, this,
        [this] {
            Logger::JS->error("[{}] Memory leak detected: QJSEngine destroyed before JsObjectTo fix this memory leak, be "
                              "sure to always register any JsObject with JavaScriptEngine::newQObject.This might hide a "
                              "object ownership issue.",
                fmt::ptr(this));
            deleteLater();
        },
        Qt::QueuedConnection);
    connect(interpreter, &QObject::destroyed, this, [this, interpreter] {
        // Its own children go with it.
        if (parent() == interpreter)
            return;
        Logger::JS->error("[{}] Owning QJSEngine engine destroyed, but JsObject never registered with "
                          "JavaScriptEngine::newQObject. Parent is {}",
            fmt::ptr(this), fmt::ptr(parent()));
        deleteLater();
    });
}

bool JsObject::safeCall(QJSValue& callback, const QList<QJSValue>& arguments)
{
    if (!_engine->isRunning())
        return false;
    if (!_engine->callbacksEnabled())
        return true;
    return _engine->call(callback, arguments);
}

bool JsObject::nestedCallCurrentlyAllowed() const
{
    return _engine->allowNestedJsCallDuringEvaluation() || !_engine->isEvaluating();
}

} // namespace tesmir
