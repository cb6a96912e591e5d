#pragma once

#include <QJSValue>
#include <QList>
#include <QObject>

namespace tesmir {

class JavaScriptEngine;

// Base of every native object a script sees that belongs to one script engine. Native code
// calls a script's callback only through `safeCall`. An object that outlives the interpreter it
// was made for without having been handed to it (`JavaScriptEngine::newQObject`) is reported
// and deleted.
class JsObject : public QObject {
    Q_OBJECT

public:
    // Made while `engine` runs, without a QObject parent.
    explicit JsObject(JavaScriptEngine* engine);

    // False without calling when the engine does not run; true without calling while its
    // callbacks are disabled; otherwise the engine's call.
    bool safeCall(QJSValue& callback, const QList<QJSValue>& arguments);
    bool nestedCallCurrentlyAllowed() const;

protected:
    JavaScriptEngine* engine() const { return _engine; }
    // A callback a script hands in is kept only when it can be called.
    static QJSValue callableOrUndefined(const QJSValue& callback) { return callback.isCallable() ? callback : QJSValue(); }

private:
    void watchForLeak();

    JavaScriptEngine* const _engine;
};

} // namespace tesmir
