/*
 * Sorts a show file by age into the section it is listed under, and passes each property change
 * through one helper that assigns and notifies.
 */
#include "app/ShowFileInfo.h"

#include "common/Assign.h"

namespace tesmir {

// The tests run from the nearest category to the farthest and the first match wins: on a Monday,
// the day before is Yesterday, not LastWeek.
ShowFileInfo::DateCategory ShowFileInfo::getDateCategory(const QDate& today, const QDate& date)
{
    const qint64 daysBefore = date.daysTo(today);
    if (date > today)
        return Future;
    if (date == today)
        return Today;
    if (date == today.addDays(-1))
        return Yesterday;
    // Weeks begin on Monday (1). On a Wednesday (3), Monday lies 2 days back and passes; Sunday
    // (7) lies 3 days back and goes on to LastWeek.
    if (date.dayOfWeek() <= today.dayOfWeek() && daysBefore <= 6)
        return ThisWeek;
    if (daysBefore <= 13 && daysBefore >= today.dayOfWeek())
        return LastWeek;
    if (date.month() == today.month() && date.year() == today.year())
        return ThisMonth;
    // addMonths keeps the day within the month, so the 31st of March gives the end of February; in
    // January it gives December of the year before, ahead of the LastYear test.
    const QDate lastMonth = today.addMonths(-1);
    if (date.month() == lastMonth.month() && date.year() == lastMonth.year())
        return LastMonth;
    if (date.year() == today.year())
        return ThisYear;
    if (date.year() == today.year() - 1)
        return LastYear;
    return VeryOld;
}

QString ShowFileInfo::dateCategoryToString(const DateCategory& category)
{
    switch (category) {
    case Future:
        return tr("Future");
    case Today:
        return tr("Today");
    case Yesterday:
        return tr("Yesterday");
    case ThisWeek:
        return tr("This Week");
    case LastWeek:
        return tr("Last Week");
    case ThisMonth:
        return tr("This Month");
    case LastMonth:
        return tr("Last Month");
    case ThisYear:
        return tr("This Year");
    case LastYear:
        return tr("Last Year");
    // VeryOld, and an integer outside the enum.
    default:
        return tr("Old");
    }
}

int ShowFileInfo::category() const
{
    return getDateCategory(QDate::currentDate(), _date.date());
}

QString ShowFileInfo::categoryString() const
{
    return dateCategoryToString(static_cast<DateCategory>(category()));
}

bool ShowFileInfo::setName(const QString& value)
{
    return common::assignAndNotify(this, _name, value, &ShowFileInfo::nameChanged);
}

bool ShowFileInfo::setDate(const QDateTime& value)
{
    return common::assignAndNotify(this, _date, value, &ShowFileInfo::dateChanged);
}

bool ShowFileInfo::setPath(const QString& value)
{
    return common::assignAndNotify(this, _path, value, &ShowFileInfo::pathChanged);
}

bool ShowFileInfo::setSize(const int& value)
{
    return common::assignAndNotify(this, _size, value, &ShowFileInfo::sizeChanged);
}

} // namespace tesmir
