/*
 * Sends console lines to the log of their uid and announces logs as they come and go. The write
 * slots share getOrCreateLogEntryModel, while removal takes a log out of the hash before
 * signalling.
 */
#include "model/logs/LogEntryModelList.h"

#include <utility>

namespace tesmir {

LogEntryModelList::LogEntryModelList(QObject* parent)
    : AbstractLogEntryCollection(parent)
{
    // The connections hold a reference to _models, so logs inserted later are reached as well.
    handDownTo(_models);
}

LogEntryModel* LogEntryModelList::getLogEntryModel(uint uid) const
{
    return _models.value(uid, nullptr);
}

LogEntryModel* LogEntryModelList::getOrCreateLogEntryModel(uint uid)
{
    if (auto* model = getLogEntryModel(uid))
        return model;
    // Configured before the insertion is announced, so listeners get a log with its final
    // settings.
    auto* model = configured(new LogEntryModel(this));
    _models.insert(uid, model);
    emit logEntryInserted(uid);
    return model;
}

void LogEntryModelList::consoleDebug(uint uid, const QString& msg, const QString& category)
{
    getOrCreateLogEntryModel(uid)->addDebug(msg, category);
}

void LogEntryModelList::consoleLog(uint uid, const QString& msg, const QString& category)
{
    getOrCreateLogEntryModel(uid)->addInfo(msg, category);
}

void LogEntryModelList::consoleWarn(uint uid, const QString& msg, const QString& category)
{
    getOrCreateLogEntryModel(uid)->addWarning(msg, category);
}

void LogEntryModelList::consoleError(uint uid, const QString& msg, const QString& category)
{
    getOrCreateLogEntryModel(uid)->addError(msg, category);
}

void LogEntryModelList::consoleClear(uint uid)
{
    auto* model = _models.take(uid);
    if (!model)
        return;
    emit logEntryRemoved(uid);
    // Listeners may still hold the pointer while the signal runs, so the log outlives it.
    model->deleteLater();
}

void LogEntryModelList::clear()
{
    const auto models = std::exchange(_models, {});
    for (auto it = models.cbegin(); it != models.cend(); ++it) {
        emit logEntryRemoved(it.key());
        it.value()->deleteLater();
    }
}

} // namespace tesmir
