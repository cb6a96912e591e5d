/*
 * Passes the dispatcher's four console signals to the matching add methods of one LogEntryModel,
 * and moves those connections over when setModel picks another model.
 */
#include "scripting/EngineLogEntryModelConnector.h"

#include "model/logs/LogEntryModel.h"

namespace tesmir {

EngineLogEntryModelConnector::EngineLogEntryModelConnector(QObject* parent)
    : EngineLogsDispatcher(parent)
{
}

bool EngineLogEntryModelConnector::setModel(LogEntryModel* model)
{
    if (model == _model)
        return false;
    // Has to run while _model still names the old model; after the assignment its connections
    // could no longer be found and it would go on receiving lines.
    disconnectFromModel();
    _model = model;
    connectToModel();
    emit modelChanged();
    return true;
}

void EngineLogEntryModelConnector::connectToModel()
{
    if (!_model)
        return;
    connect(this, &EngineLogsDispatcher::consoleDebug, _model, &LogEntryModel::addDebug);
    connect(this, &EngineLogsDispatcher::consoleLog, _model, &LogEntryModel::addInfo);
    connect(this, &EngineLogsDispatcher::consoleWarn, _model, &LogEntryModel::addWarning);
    connect(this, &EngineLogsDispatcher::consoleError, _model, &LogEntryModel::addError);
}

void EngineLogEntryModelConnector::disconnectFromModel()
{
    if (_model)
        disconnect(this, nullptr, _model, nullptr);
}

} // namespace tesmir
