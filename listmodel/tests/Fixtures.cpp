/*
 * Gathers Qt's messages and the list's log lines into the one living trace, so that tests can
 * compare their order with the recorded signals. Both sources arrive through record(), which finds
 * the trace by a file-wide pointer because a Qt message handler is a plain function without an
 * object.
 */
#include "listmodel/tests/Fixtures.h"

#include "listmodel/Logger.h"

#include <spdlog/sinks/base_sink.h>

#include <mutex>

namespace {

Trace* current = nullptr;

// The list's logged warnings, in the trace as Qt's warnings were.
class WarningSink : public spdlog::sinks::base_sink<std::mutex> {
protected:
    void sink_it_(const spdlog::details::log_msg& message) override
    {
        if (message.level == spdlog::level::warn)
            Trace::record(QStringLiteral("warning: ")
                + QString::fromUtf8(message.payload.data(), static_cast<int>(message.payload.size())));
    }
    void flush_() override { }
};

} // namespace

Trace::Trace()
    : m_previous(qInstallMessageHandler(&Trace::handler))
    , m_sink(std::make_shared<WarningSink>())
{
    current = this;
    ivra::Logger::registerSink(m_sink);
}

Trace::~Trace()
{
    // Both sources are detached before the pointer is cleared.
    ivra::Logger::unRegisterSink(m_sink);
    qInstallMessageHandler(m_previous);
    current = nullptr;
}

void Trace::record(const QString& line)
{
    // Recording lists also work with no trace alive; their lines are then dropped.
    if (current)
        current->m_lines.append(line);
}

QStringList Trace::take()
{
    QStringList lines;
    lines.swap(m_lines);
    return lines;
}

QStringList Trace::takeWarnings()
{
    QStringList warnings;
    for (const QString& line : take()) {
        // The prefix is 9 characters long. Lines tagged with another category, such as
        // "qt.modeltest: ...", don't match and are dropped.
        if (line.startsWith(QLatin1String("warning: ")))
            warnings.append(line.mid(9));
    }
    return warnings;
}

void Trace::handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtWarningMsg)
        return;
    const QString category = QString::fromUtf8(context.category ? context.category : "default");
    record(category == QLatin1String("default") ? QStringLiteral("warning: ") + message
                                                : category + QStringLiteral(": ") + message);
}

QString nameOf(const QObject* object)
{
    return object ? object->objectName() : QStringLiteral("null");
}

QString debugText(const QObject* object)
{
    QString text;
    // The text is complete only once the temporary stream is destroyed, at the end of this
    // statement.
    QDebug(&text).nospace() << object;
    return text;
}

QString quoted(const QString& text)
{
    QString out;
    QDebug(&out).nospace() << text;
    return out;
}
