#include "listmodel/tests/Fixtures.h"

namespace {

Trace* current = nullptr;

} // namespace

Trace::Trace()
    : m_previous(qInstallMessageHandler(&Trace::handler))
{
    current = this;
}

Trace::~Trace()
{
    qInstallMessageHandler(m_previous);
    current = nullptr;
}

void Trace::record(const QString& line)
{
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
    QDebug(&text).nospace() << object;
    return text;
}
