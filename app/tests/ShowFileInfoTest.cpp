/*
 * Checks how a file's date maps to a category, that setters report real changes, and that names
 * are looked up with their case. The category function takes today's date as an argument, so the
 * table runs on fixed dates; the setter test uses the clock instead.
 */
#include "app/ShowFileInfoList.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tesmir {
namespace {

TEST(ShowFileInfo, DateCategories)
{
    using C = ShowFileInfo::DateCategory;
    struct Case {
        QDate today;
        QDate date;
        C expected;
    };
    const QDate wednesday(2024, 3, 6);
    // Weeks start on Monday. Today and yesterday are tested before the week, so Sunday 3 March
    // seen from Monday the 4th is Yesterday, but from Wednesday it is LastWeek. LastWeek reaches
    // 13 days back, past the calendar week: from 6 March, 22 February still counts and 21 February
    // falls to LastMonth. LastMonth crosses the year, as December does from January.
    for (const Case& c : {
             Case{wednesday, wednesday.addDays(1), C::Future},
             Case{wednesday, wednesday, C::Today},
             Case{QDate(2024, 3, 4), QDate(2024, 3, 3), C::Yesterday}, // Monday, Sunday before
             Case{wednesday, QDate(2024, 3, 4), C::ThisWeek},           // Monday of the same week
             Case{wednesday, QDate(2024, 3, 3), C::LastWeek},           // the Sunday before
             Case{wednesday, wednesday.addDays(-13), C::LastWeek},
             Case{wednesday, wednesday.addDays(-14), C::LastMonth},
             Case{QDate(2024, 3, 4), QDate(2024, 2, 25), C::LastWeek},  // Monday: 8 days back
             Case{QDate(2026, 3, 1), QDate(2026, 2, 23), C::ThisWeek},  // Sunday 1 March, Monday before
             Case{QDate(2024, 3, 31), QDate(2024, 3, 2), C::ThisMonth},
             Case{QDate(2024, 3, 31), QDate(2024, 2, 15), C::LastMonth},
             Case{QDate(2024, 1, 15), QDate(2023, 12, 20), C::LastMonth},
             Case{QDate(2024, 1, 15), QDate(2023, 11, 20), C::LastYear},
             Case{QDate(2024, 8, 15), QDate(2024, 2, 1), C::ThisYear},
             Case{QDate(2024, 8, 15), QDate(2022, 2, 1), C::VeryOld},
         }) {
        EXPECT_EQ(ShowFileInfo::getDateCategory(c.today, c.date), c.expected)
            << c.today.toString(Qt::ISODate).toStdString() << " " << c.date.toString(Qt::ISODate).toStdString();
    }
    EXPECT_EQ(ShowFileInfo::dateCategoryToString(C::ThisWeek), QStringLiteral("This Week"));
    EXPECT_EQ(ShowFileInfo::dateCategoryToString(C::VeryOld), QStringLiteral("Old"));
    // A value outside the enum takes the same text as the oldest category.
    EXPECT_EQ(ShowFileInfo::dateCategoryToString(static_cast<C>(42)), QStringLiteral("Old"));
}

TEST(ShowFileInfo, SettersNotifyOnlyChangesAndResetToEmpty)
{
    ShowFileInfo info;
    QSignalSpy dates(&info, &ShowFileInfo::dateChanged);
    EXPECT_TRUE(info.setDate(QDateTime::currentDateTime()));
    // Setting the same date again returns false and must send no signal, which keeps the count
    // below at one.
    EXPECT_FALSE(info.setDate(info.date()));
    EXPECT_EQ(info.category(), ShowFileInfo::Today);
    EXPECT_EQ(info.categoryString(), QStringLiteral("Today"));
    EXPECT_EQ(dates.count(), 1);
    info.setSize(5);
    info.setName(QStringLiteral("n"));
    info.resetSize();
    info.resetName();
    info.resetDate();
    EXPECT_EQ(info.size(), 0);
    EXPECT_TRUE(info.name().isEmpty());
    EXPECT_TRUE(info.date().isNull());
}

TEST(ShowFileInfoList, ShowExistsIsCaseSensitive)
{
    ShowFileInfoList list;
    // The list is the new entry's parent and so deletes it.
    auto* demo = new ShowFileInfo(&list);
    demo->setName(QStringLiteral("Demo"));
    list.append(demo);
    EXPECT_TRUE(list.showExists(QStringLiteral("Demo")));
    EXPECT_FALSE(list.showExists(QStringLiteral("demo")));
    // Model roles of one's own start above Qt::UserRole, so a number in that range shows that the
    // name is a known role.
    EXPECT_GE(list.roleForName("categoryString"), Qt::UserRole + 1);
    EXPECT_GE(list.roleForName("date"), Qt::UserRole + 1);
}

} // namespace
} // namespace tesmir
