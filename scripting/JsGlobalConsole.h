#pragma once

#include "scripting/JsObject.h"

#include <QHash>
#include <QJSValue>
#include <QString>

#include <cstdint>

namespace tesmir {

// The native half of the script global `console`: published as "__console", behind a fixed
// script wrapper that hands every call's arguments over as one array. Each call becomes one
// message signal.
class JsGlobalConsole : public JsObject {
    Q_OBJECT

public:
    explicit JsGlobalConsole(JavaScriptEngine* engine);

    // The value of the wrapper's evaluation: the console, or the error it ended with.
    QJSValue registerAsGlobal();
    // The text of one call: arrays flattened, their elements run together.
    static QString evaluateString(const QJSValue& value);

public slots:
    void debug(const QJSValue& msg);
    void log(const QJSValue& msg);
    void warn(const QJSValue& msg);
    void error(const QJSValue& msg);
    void time(const QString& timer);
    void timeEnd(const QString& timer);
    void count(const QString& counter);
    void countReset(const QString& counter);
    void clear();

signals:
    void __debugMsg(QString msg);
    void __logMsg(QString msg);
    void __warnMsg(QString msg);
    void __errorMsg(QString msg);
    void __clear();

private:
    QHash<QString, std::uint64_t> _timers;
    QHash<QString, std::uint64_t> _counters;
};

} // namespace tesmir
