/*
 * Forwards text from QML to the TESMIR logger, one method per level, after converting it to UTF-8,
 * and gives the QML engine the shared Logger.
 */
#include "model/Logger.h"

#include "common/qt/QmlSingleton.h"

namespace tesmir {

QObject* Logger::setLogger(QQmlEngine*, QJSEngine*)
{
    return common::qt::qmlSingleton<Logger>();
}

void Logger::debug(const QString& text)
{
    TESMIR->debug(text.toStdString());
}

void Logger::info(const QString& text)
{
    TESMIR->info(text.toStdString());
}

void Logger::warn(const QString& text)
{
    TESMIR->warn(text.toStdString());
}

void Logger::error(const QString& text)
{
    TESMIR->error(text.toStdString());
}

} // namespace tesmir
