// A change of a filter's or sorter's setting, or of a value its expression reads, filters or
// sorts the proxy again at once, under Qt's model tester.
#include "platform/sortfilterproxy/SortFilterProxyModel.h"
#include "platform/sortfilterproxy/tests/ProxyHarness.h"

#include "common/testing/ParamNames.h"

#include <QDateTime>
#include <QVector3D>

#include <gtest/gtest.h>

#include <algorithm>

namespace sortfilterproxy::testing {
namespace {

// Builds a row with a value for all five roles. Of the date only the day varies and of the
// position only x, so an order by either follows from that one argument.
QVariantMap show(const char* name, double number, bool flag, int day, float x)
{
    return { { "name", name }, { "number", number }, { "flag", flag },
        { "date", QDateTime(QDate(2024, 1, day), QTime(20, 0), Qt::UTC) }, { "position", QVector3D(x, 0, 0) } };
}

// The orders by number, date and position differ from one another and from the source order, so a
// result tells which role was read. By number it is item 10 (-1), Item 9 (0), Opera (0.5), Gala
// (2); by date item 10, Item 9, Gala, Opera; by position item 10, Opera, Gala, Item 9.
const QVector<QVariantMap> SHOWS{
    show("Gala", 2, true, 3, 0.5f),
    show("item 10", -1, false, 1, -1),
    show("Item 9", 0, true, 2, 1),
    show("Opera", 0.5, false, 4, 0),
};

// A proxy built from `elements` must show `before`, and after the one property write it must show
// `after`; both lists are in proxy order.
struct SettingCase {
    const char* name;
    const char* elements;
    // The setting: the object of that name (the proxy is "root") and its property.
    const char* object;
    const char* property;
    QVariant value;
    QStringList before;
    QStringList after;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of the bytes of the struct.
void PrintTo(const SettingCase& test, std::ostream* out)
{
    *out << test.name;
}

// The source order, which a proxy shows when nothing is filtered out or sorted. It has to stand
// before SETTING_CASES, which copies it: objects at namespace scope in one translation unit are
// initialised in the order of their definitions.
const QStringList ALL{ "Gala", "item 10", "Item 9", "Opera" };

// The expected lists follow from the values in SHOWS. Raising minimumValue from 0 to 1 leaves just
// Gala's 2, while excluding the bound 0 drops Item 9, whose number is exactly 0. The pattern "m ."
// matches "m 1" and "m 9" as a regular expression, but no name contains it literally. "(op" lacks
// its closing parenthesis and must hide all rows without a warning. Plain text order puts 10
// before 9 by the digit 1; numeric mode compares 10 with 9. FilterSorter puts matching rows first,
// and ties keep source order.
const SettingCase SETTING_CASES[] = {
    { "ValueFilterValue", R"(filters: ValueFilter { objectName: "e"; roleName: "flag"; value: true })", "e", "value",
        false, { "Gala", "Item 9" }, { "item 10", "Opera" } },
    { "RoleFilterRoleName", R"(filters: ValueFilter { objectName: "e"; roleName: "flag"; value: true })", "e",
        "roleName", "missing", { "Gala", "Item 9" }, {} },
    { "RangeFilterMinimum", R"(filters: RangeFilter { objectName: "e"; roleName: "number"; minimumValue: 0 })", "e",
        "minimumValue", 1, { "Gala", "Item 9", "Opera" }, { "Gala" } },
    { "RangeFilterMinimumExclusive",
        R"(filters: RangeFilter { objectName: "e"; roleName: "number"; minimumValue: 0 })", "e", "minimumInclusive",
        false, { "Gala", "Item 9", "Opera" }, { "Gala", "Opera" } },
    { "RangeFilterMaximum", R"(filters: RangeFilter { objectName: "e"; roleName: "number" })", "e", "maximumValue", 0,
        ALL, { "item 10", "Item 9" } },
    { "RangeFilterMaximumExclusive",
        R"(filters: RangeFilter { objectName: "e"; roleName: "number"; maximumValue: 0 })", "e", "maximumInclusive",
        false, { "item 10", "Item 9" }, { "item 10" } },
    { "RegExpFilterPattern", R"(filters: RegExpFilter { objectName: "e"; roleName: "name" })", "e", "pattern", "item",
        ALL, { "item 10" } },
    { "RegExpFilterCase", R"(filters: RegExpFilter { objectName: "e"; roleName: "name"; pattern: "item" })", "e",
        "caseSensitivity", Qt::CaseInsensitive, { "item 10" }, { "item 10", "Item 9" } },
    { "RegExpFilterUnfinishedPattern", R"(filters: RegExpFilter { objectName: "e"; roleName: "name" })", "e",
        "pattern", "(op", ALL, {} },
    { "RegExpFilterFixedString", R"(filters: RegExpFilter { objectName: "e"; roleName: "name"; pattern: "m ." })", "e",
        "syntax", 1, { "item 10", "Item 9" }, {} },
    { "FilterDisabled", R"(filters: ValueFilter { objectName: "e"; roleName: "flag"; value: true })", "e", "enabled",
        false, { "Gala", "Item 9" }, ALL },
    { "AnyOfMember",
        R"(filters: AnyOf {
               ValueFilter { objectName: "e"; roleName: "flag"; value: true }
               ValueFilter { roleName: "name"; value: "Opera" }
           })",
        "e", "enabled", false, { "Gala", "Item 9", "Opera" }, { "Opera" } },
    { "AnyOfWithoutEnabledMember",
        R"(filters: AnyOf { objectName: "e"; ValueFilter { enabled: false; roleName: "flag"; value: true } })", "e",
        "enabled", true, ALL, ALL },
    { "RoleSorterOrder", R"(sorters: RoleSorter { objectName: "e"; roleName: "number" })", "e", "sortOrder",
        Qt::DescendingOrder, { "item 10", "Item 9", "Opera", "Gala" }, { "Gala", "Opera", "Item 9", "item 10" } },
    { "RoleSorterRoleName", R"(sorters: RoleSorter { objectName: "e"; roleName: "number" })", "e", "roleName", "date",
        { "item 10", "Item 9", "Opera", "Gala" }, { "item 10", "Item 9", "Gala", "Opera" } },
    { "SorterDisabled", R"(sorters: RoleSorter { objectName: "e"; roleName: "number" })", "e", "enabled", false,
        { "item 10", "Item 9", "Opera", "Gala" }, ALL },
    { "StringSorterNumericMode", R"(sorters: StringSorter { objectName: "e"; roleName: "name" })", "e", "numericMode",
        true, { "Gala", "item 10", "Item 9", "Opera" }, { "Gala", "Item 9", "item 10", "Opera" } },
    { "FilterSorterMember", R"(sorters: FilterSorter { ValueFilter { objectName: "e"; roleName: "flag"; value: true } })",
        "e", "value", false, { "Gala", "Item 9", "item 10", "Opera" }, { "item 10", "Opera", "Gala", "Item 9" } },
    { "ExpressionSorterDependency",
        R"(sorters: ExpressionSorter {
               expression: root.flip ? modelLeft.number > modelRight.number : modelLeft.number < modelRight.number
           })",
        "root", "flip", true, { "item 10", "Item 9", "Opera", "Gala" }, { "Gala", "Opera", "Item 9", "item 10" } },
    { "ExpressionSorterPosition",
        R"(sorters: ExpressionSorter { objectName: "e"; expression: modelLeft.position.x < modelRight.position.x })",
        "e", "sortOrder", Qt::DescendingOrder, { "item 10", "Opera", "Gala", "Item 9" },
        { "Item 9", "Gala", "Opera", "item 10" } },
};

class ProxySettings : public ::testing::TestWithParam<SettingCase> {};

TEST_P(ProxySettings, ApplyAtOnce)
{
    const SettingCase& test = GetParam();
    ProxyHarness harness(test.elements, SHOWS);
    // Checking the state before the write shows that the later list comes from the change and was
    // not there from the start.
    EXPECT_EQ(harness.shownNames(), test.before);
    QObject* object = harness.object(test.object);
    ASSERT_NE(object, nullptr);
    // setProperty returns false when the class declares no such property, so a misspelt name stops
    // the test here instead of only adding a dynamic property that nothing reads.
    ASSERT_TRUE(object->setProperty(test.property, test.value));
    EXPECT_EQ(harness.shownNames(), test.after);
    // Errors in a QML expression and findings of the model tester both arrive as warnings, not as
    // test failures, so the list has to be checked.
    EXPECT_EQ(harness.warnings(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(EachSetting, ProxySettings, ::testing::ValuesIn(SETTING_CASES), common::testing::ByName());

// Role numbers belong to a source, so they must be looked up again when it is replaced. Reversing
// the list moves "name" from Qt::UserRole to Qt::UserRole + 4, while "flag" in the middle stays at
// + 2. A number kept from the first source would make the sorter read "position", which is equal
// in all three rows and cannot put Apollo before Zeta.
TEST(ProxySource, RolesAreLookedUpInEachNewSource)
{
    ProxyHarness harness(R"(filters: ValueFilter { roleName: "flag"; value: true }
                            sorters: RoleSorter { roleName: "name" })",
        SHOWS);
    // The same rows with the roles numbered the other way round.
    QStringList reversed = ProxyHarness::roles();
    std::reverse(reversed.begin(), reversed.end());
    RowModel other(reversed);
    other.insert(0, show("Zeta", 0, true, 1, 0));
    other.insert(1, show("Ballet", 0, false, 1, 0));
    other.insert(2, show("Apollo", 0, true, 1, 0));
    harness.proxy().setSourceModel(&other);
    // Ballet's flag is false, so Apollo (source row 2) and Zeta (source row 0) remain, in the
    // order of their names.
    EXPECT_EQ(harness.proxy().count(), 2);
    EXPECT_EQ(harness.proxy().mapToSource(0), 2) << "Apollo";
    EXPECT_EQ(harness.proxy().mapToSource(1), 0) << "Zeta";
    // Without a source the proxy must be empty and map source row 0 to nothing. This also detaches
    // `other`, which is declared after the harness and so destroyed before it.
    harness.proxy().setSourceModel(nullptr);
    EXPECT_EQ(harness.proxy().count(), 0);
    EXPECT_EQ(harness.proxy().mapFromSource(0), -1);
    EXPECT_EQ(harness.warnings(), QStringList());
}

} // namespace
} // namespace sortfilterproxy::testing
