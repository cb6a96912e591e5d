#include "scripting/JsGlobalConsole.h"

#include "model/Logger.h"
#include "model/Timestamp.h"
#include "scripting/JavaScriptEngine.h"

namespace tesmir {

namespace {

const QString WRAPPER = QStringLiteral(R"(const __consoleCreator = {
    debug: function (...messages) { __console.debug(messages) },
    log: function (...messages) { __console.log(messages) },
    warn: function (...messages) { __console.warn(messages) },
    error: function (...messages) { __console.error(messages) },
    assert: function (cond, ...messages) { if (cond === false) __console.error(messages) },
    time: function (timer) { __console.time(timer) },
    timeEnd: function (timer) { __console.timeEnd(timer) },
    count: function (timer) { __console.count(timer) },
    countReset: function (timer) { __console.countReset(timer) },
    clear: function () { __console.clear() }
};
Object.create(__consoleCreator)
)");

// Arrays nested deeper than this (or holding themselves) print nothing more.
constexpr int MAX_ARRAY_DEPTH = 64;

void appendText(const QJSValue& value, int depth, QString& text)
{
    if (!value.isArray()) {
        text += value.toString();
        return;
    }
    if (depth >= MAX_ARRAY_DEPTH)
        return;
    const quint32 length = value.property(QStringLiteral("length")).toUInt();
    for (quint32 i = 0; i < length; ++i)
        appendText(value.property(i), depth + 1, text);
}

} // namespace

JsGlobalConsole::JsGlobalConsole(JavaScriptEngine* engine)
    : JsObject(engine)
{
}

QJSValue JsGlobalConsole::registerAsGlobal()
{
    engine()->newGlobalObject(QStringLiteral("__console"), this);
    auto result = engine()->evaluate(WRAPPER);
    if (result.isError()) {
        Logger::JS->error("[{}] Fail to create 'console': {}", fmt::ptr(this), result.toString().toStdString());
        return result;
    }
    engine()->setGlobalProperty(QStringLiteral("console"), result);
    return result;
}

QString JsGlobalConsole::evaluateString(const QJSValue& value)
{
    QString text;
    appendText(value, 0, text);
    return text;
}

void JsGlobalConsole::debug(const QJSValue& msg)
{
    emit __debugMsg(evaluateString(msg));
}

void JsGlobalConsole::log(const QJSValue& msg)
{
    emit __logMsg(evaluateString(msg));
}

void JsGlobalConsole::warn(const QJSValue& msg)
{
    emit __warnMsg(evaluateString(msg));
}

void JsGlobalConsole::error(const QJSValue& msg)
{
    emit __errorMsg(evaluateString(msg));
}

void JsGlobalConsole::time(const QString& timer)
{
    if (_timers.contains(timer)) {
        emit __warnMsg(QStringLiteral("Timer '") + timer + QStringLiteral("' already exists"));
        return;
    }
    _timers.insert(timer, Timestamp::now());
}

void JsGlobalConsole::timeEnd(const QString& timer)
{
    const auto found = _timers.constFind(timer);
    if (found == _timers.cend()) {
        emit __warnMsg(QStringLiteral("Timer '") + timer + QStringLiteral("' does not exists"));
        return;
    }
    const std::uint64_t elapsed = Timestamp::now() - found.value();
    _timers.erase(found);
    emit __logMsg(timer + QStringLiteral(": ") + QString::number(elapsed) + QStringLiteral(" ms"));
}

void JsGlobalConsole::count(const QString& counter)
{
    const std::uint64_t value = ++_counters[counter];
    emit __logMsg(counter + QStringLiteral(": ") + QString::number(value));
}

void JsGlobalConsole::countReset(const QString& counter)
{
    _counters.remove(counter);
}

void JsGlobalConsole::clear()
{
    emit __clear();
}

} // namespace tesmir
