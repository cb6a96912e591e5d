/*
 * Lets a test drive a script engine from inside its own scripts and read back what it signalled.
 * Slots called by a running script enter the same engine again, while the recorder turns the
 * signals into plain strings that compare in one step.
 */
#pragma once

#include "scripting/JavaScriptEngine.h"
#include "scripting/JsObject.h"

#include <QJSValue>
#include <QString>

#include <string>
#include <vector>

namespace tesmir::jstest {

// A script global through which a script calls back into itself, natively.
class Reentry : public JsObject {
    Q_OBJECT

public:
    explicit Reentry(JavaScriptEngine* engine)
        : JsObject(engine)
    {
    }

public slots:
    bool call(QJSValue function) { return engine()->call(function, {}); }
    void evaluate(const QString& program) { engine()->evaluate(program); }
    // Read while a script runs, so the value is the depth at the point of the call.
    int level() const { return engine()->nestedCallLevel(); }
};

// Every console and error signal of an engine, in order, as "<kind> <text>".
class SignalRecord {
public:
    explicit SignalRecord(JavaScriptEngine& engine)
    {
        // The connections name no receiver that would end them, so the record has to outlive the
        // engine's last signal.
        auto add = [this](const char* kind) {
            return [this, kind](const QString& text) { lines.push_back(std::string(kind) + " " + text.toStdString()); };
        };
        QObject::connect(&engine, &JavaScriptEngine::consoleDebug, add("debug"));
        QObject::connect(&engine, &JavaScriptEngine::consoleLog, add("log"));
        QObject::connect(&engine, &JavaScriptEngine::consoleWarn, add("warn"));
        QObject::connect(&engine, &JavaScriptEngine::consoleError, add("error"));
        QObject::connect(&engine, &JavaScriptEngine::consoleClear, [this] { lines.push_back("clear"); });
        QObject::connect(&engine, &JavaScriptEngine::scriptError,
            [this](const QString& name, const QString& message, int line, const QString& stack) {
                lines.push_back("scriptError " + name.toStdString() + " | " + message.toStdString() + " | "
                    + std::to_string(line) + (stack.isEmpty() ? " | no stack" : " | stack"));
            });
    }

    std::vector<std::string> lines;
};

} // namespace tesmir::jstest
