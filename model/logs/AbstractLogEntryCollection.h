#pragma once

#include "model/logs/LogEntryModel.h"

#include <QHash>
#include <QObject>

namespace tesmir {

// The append period and line limit that a collection of logs hands down to every member, and
// from there to every log; the two properties come from the table LogEntrySettings.properties.
// Main thread only.
class AbstractLogEntryCollection : public QObject {
    Q_OBJECT
#include "model/logs/AbstractLogEntryCollectionProperties.h"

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
};

} // namespace tesmir
