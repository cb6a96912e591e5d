/*
 * Stores the two settings with their change signals, which carry them to members connected through
 * handDownTo(); a period of -5 is stored as 0.
 */
#include "model/AbstractLogEntryCollection.h"

#include "common/Assign.h"

#include <algorithm>

namespace tesmir {

bool AbstractLogEntryCollection::setLogsAppendPeriod(const int& value)
{
    return common::assignAndNotify(
        this, _logsAppendPeriod, std::max(value, 0), &AbstractLogEntryCollection::logsAppendPeriodChanged);
}

bool AbstractLogEntryCollection::setMaxLogCount(const uint& value)
{
    return common::assignAndNotify(this, _maxLogCount, value, &AbstractLogEntryCollection::maxLogCountChanged);
}

} // namespace tesmir
