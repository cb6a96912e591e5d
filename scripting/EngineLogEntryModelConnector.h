#pragma once

#include "scripting/EngineLogsDispatcher.h"

namespace tesmir {

class LogEntryModel;

// Feeds every line of the dispatcher, with its category, into one log model.
class EngineLogEntryModelConnector : public EngineLogsDispatcher {
    Q_OBJECT
    Q_PROPERTY(tesmir::LogEntryModel* model READ model WRITE setModel NOTIFY modelChanged)

public:
    explicit EngineLogEntryModelConnector(QObject* parent = nullptr);

    LogEntryModel* model() const { return _model; }
    virtual bool setModel(LogEntryModel* model);
    void connectToModel();
    void disconnectFromModel();

signals:
    void modelChanged();

private:
    LogEntryModel* _model = nullptr;
};

} // namespace tesmir
