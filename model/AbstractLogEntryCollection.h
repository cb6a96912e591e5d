#pragma once

#include "model/LogEntryModel.h"

#include <QHash>
#include <QObject>

namespace tesmir {

// The append period and line limit that a collection of logs hands down to every member, and
// from there to every log. Main thread only.
class AbstractLogEntryCollection : public QObject {
    Q_OBJECT
    Q_PROPERTY(int logsAppendPeriod READ logsAppendPeriod WRITE setLogsAppendPeriod RESET resetLogsAppendPeriod NOTIFY
            logsAppendPeriodChanged)
    Q_PROPERTY(uint maxLogCount READ maxLogCount WRITE setMaxLogCount RESET resetMaxLogCount NOTIFY maxLogCountChanged)

public:
    int logsAppendPeriod() const { return _logsAppendPeriod; }
    uint maxLogCount() const { return _maxLogCount; }
    // A negative period counts as 0.
    virtual bool setLogsAppendPeriod(const int& value);
    virtual bool setMaxLogCount(const uint& value);
    void resetLogsAppendPeriod() { setLogsAppendPeriod(LogEntryModel::DEFAULT_LOGS_APPEND_PERIOD); }
    void resetMaxLogCount() { setMaxLogCount(LogEntryModel::DEFAULT_MAX_LOG_COUNT); }

signals:
    void logsAppendPeriodChanged(int logsAppendPeriod);
    void maxLogCountChanged(uint maxLogCount);

protected:
    using QObject::QObject;

    // Every later change of the two settings reaches each member of `members`.
    template <class Member>
    void handDownTo(const QHash<uint, Member*>& members)
    {
        connect(this, &AbstractLogEntryCollection::logsAppendPeriodChanged, this, [&members](int period) {
            for (auto* member : members)
                member->setLogsAppendPeriod(period);
        });
        connect(this, &AbstractLogEntryCollection::maxLogCountChanged, this, [&members](uint limit) {
            for (auto* member : members)
                member->setMaxLogCount(limit);
        });
    }

    // A new member takes the limit, then the period.
    template <class Member>
    Member* configured(Member* member) const
    {
        member->setMaxLogCount(_maxLogCount);
        member->setLogsAppendPeriod(_logsAppendPeriod);
        return member;
    }

private:
    int _logsAppendPeriod = LogEntryModel::DEFAULT_LOGS_APPEND_PERIOD;
    uint _maxLogCount = LogEntryModel::DEFAULT_MAX_LOG_COUNT;
};

} // namespace tesmir
