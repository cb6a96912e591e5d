// Each filter and sorter under Qt's model tester while the source inserts, removes, moves,
// changes and resets rows at random: after every edit the proxy shows exactly the rows a plain
// filter and stable sort of the source give.
#include "platform/sortfilterproxy/SortFilterProxyModel.h"
#include "platform/sortfilterproxy/tests/ProxyHarness.h"

#include "common/testing/ParamNames.h"

#include <QCollator>
#include <QDateTime>
#include <QRegularExpression>
#include <QVector3D>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

namespace sortfilterproxy::testing {
namespace {

using Row = QVariantMap;

// One proxy setup in QML paired with the same rule in plain C++, which serves as the model to test
// against.
struct EditsCase {
    const char* name;
    const char* elements;
    // Which rows the proxy keeps (all when null) and in which order (the source's when null).
    std::function<bool(const Row&)> keeps;
    // Three-way, but `expectedRows` looks only at whether the result is below zero.
    std::function<int(const Row&, const Row&)> order;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// `EditsCase`; without it a failure would print the parameter's raw bytes.
void PrintTo(const EditsCase& test, std::ostream* out)
{
    *out << test.name;
}

// Independent of the kit's `compareVariants`, so an error there cannot hide by appearing on both
// sides of the comparison.
template <typename Value>
int ascending(const Value& left, const Value& right)
{
    return (right < left) - (left < right);
}

double number(const Row& row)
{
    return row.value("number").toDouble();
}

bool flag(const Row& row)
{
    return row.value("flag").toBool();
}

bool nameMatches(const Row& row, const QString& pattern, QRegularExpression::PatternOptions options = {})
{
    return QRegularExpression(pattern, options).match(row.value("name").toString()).hasMatch();
}

int nameCollation(const Row& left, const Row& right, bool numeric)
{
    QCollator collator;
    collator.setNumericMode(numeric);
    return collator.compare(left.value("name").toString(), right.value("name").toString());
}

// `keeps` and `order` have to say the same as the QML beside them, with disabled elements left
// out. In FiltersAndSorters the disabled range starts at 5, above every number in the pool, so the
// proxy would come out empty if it were applied. The bounds -1 and 1 occur in the pool, which puts
// the inclusive flags to the test.
const EditsCase EDITS_CASES[] = {
    { "ValueFilter", R"(filters: ValueFilter { roleName: "flag"; value: true })", flag, nullptr },
    { "RangeFilterFromZero", R"(filters: RangeFilter { roleName: "number"; minimumValue: 0 })",
        [](const Row& row) { return number(row) >= 0; }, nullptr },
    { "RangeFilterExclusive",
        R"(filters: RangeFilter { roleName: "number"; minimumValue: -1; maximumValue: 1;
                                  minimumInclusive: false; maximumInclusive: false })",
        [](const Row& row) { return number(row) > -1 && number(row) < 1; }, nullptr },
    { "RegExpFilterAnyCase",
        R"(filters: RegExpFilter { roleName: "name"; pattern: "g.l"; caseSensitivity: Qt.CaseInsensitive })",
        [](const Row& row) { return nameMatches(row, "g.l", QRegularExpression::CaseInsensitiveOption); }, nullptr },
    { "RegExpFilterCaseSensitive", R"(filters: RegExpFilter { roleName: "name"; pattern: "^[A-Z]" })",
        [](const Row& row) { return nameMatches(row, "^[A-Z]"); }, nullptr },
    { "AnyOf",
        R"(filters: AnyOf {
               ValueFilter { roleName: "flag"; value: true }
               RangeFilter { roleName: "number"; maximumValue: -1 }
           })",
        [](const Row& row) { return flag(row) || number(row) <= -1; }, nullptr },
    { "AllOf",
        R"(filters: AllOf {
               RegExpFilter { roleName: "name"; pattern: "a" }
               RangeFilter { roleName: "number"; minimumValue: -1; minimumInclusive: false }
               ValueFilter { enabled: false; roleName: "flag"; value: true }
           })",
        [](const Row& row) { return nameMatches(row, "a") && number(row) > -1; }, nullptr },
    { "RoleSorterDescending", R"(sorters: RoleSorter { roleName: "number"; sortOrder: Qt.DescendingOrder })",
        nullptr, [](const Row& left, const Row& right) { return ascending(number(right), number(left)); } },
    { "RoleSorterDates", R"(sorters: RoleSorter { roleName: "date" })", nullptr,
        [](const Row& left, const Row& right) {
            return ascending(left.value("date").toDateTime(), right.value("date").toDateTime());
        } },
    { "StringSorterNumeric", R"(sorters: StringSorter { roleName: "name"; numericMode: true })", nullptr,
        [](const Row& left, const Row& right) { return nameCollation(left, right, true); } },
    { "FilterSorter",
        R"(sorters: FilterSorter {
               ValueFilter { roleName: "flag"; value: true }
               RangeFilter { roleName: "number"; minimumValue: 0 }
           })",
        nullptr,
        [](const Row& left, const Row& right) {
            // The nested filters count together: flag true with number 0.5 is kept, flag true with
            // -1 is not, and the first goes before the second by 0 - 1 = -1.
            const auto kept = [](const Row& row) { return flag(row) && number(row) >= 0; };
            return int(kept(right)) - int(kept(left));
        } },
    { "ExpressionSorter", R"(sorters: ExpressionSorter { expression: modelLeft.position.x < modelRight.position.x })",
        nullptr,
        [](const Row& left, const Row& right) {
            return ascending(left.value("position").value<QVector3D>().x(), right.value("position").value<QVector3D>().x());
        } },
    { "SortersInTurn",
        R"(sorters: [
               StringSorter { roleName: "name" },
               RoleSorter { roleName: "number"; sortOrder: Qt.DescendingOrder }
           ])",
        nullptr,
        [](const Row& left, const Row& right) {
            const int byName = nameCollation(left, right, false);
            // The number is asked only when the names are level; its arguments are swapped for the
            // descending order.
            return byName ? byName : ascending(number(right), number(left));
        } },
    { "FiltersAndSorters",
        R"(filters: [
               ValueFilter { roleName: "flag"; value: true },
               RangeFilter { enabled: false; roleName: "number"; minimumValue: 5 }
           ]
           sorters: [
               RoleSorter { enabled: false; roleName: "name" },
               RoleSorter { roleName: "date"; sortOrder: Qt.DescendingOrder }
           ])",
        flag,
        [](const Row& left, const Row& right) {
            // Swapping the arguments reverses the dates but leaves equal ones level, so they keep
            // source order; reversing a sorted list would turn those round too.
            return ascending(right.value("date").toDateTime(), left.value("date").toDateTime());
        } },
};

// Rows from small pools of values, so that filters and sorters meet ties and both outcomes.
class RandomRows {
public:
    explicit RandomRows(unsigned seed)
        : _random(seed)
    {
    }

    // Both ends are included, and `low` must not exceed `high`.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_random); }

    QVariant value(const QString& role)
    {
        static const QStringList names{ "Gala", "gala 2", "Item 10", "item 9", "Opera", "Ballet", "g-l", "Zeta" };
        // Seven entries, matching the indexes 0 to 6 drawn below; a longer pool needs a larger
        // upper bound there.
        static const double numbers[] = { -2, -1, -0.5, 0, 0.5, 1, 2 };
        static const float positions[] = { -1, 0, 0.25, 1 };
        if (role == "name")
            return names.at(pick(0, names.size() - 1));
        if (role == "number")
            return numbers[pick(0, 6)];
        if (role == "flag")
            return pick(0, 1) == 1;
        // Six possible days at one UTC time, so that equal dates are common and the local time
        // zone plays no part.
        if (role == "date")
            return QDateTime(QDate(2024, 1, 1).addDays(pick(0, 5)), QTime(20, 0), Qt::UTC);
        return QVector3D(positions[pick(0, 3)], 0, 0);
    }

    Row row()
    {
        Row row;
        for (const QString& role : ProxyHarness::roles())
            row.insert(role, value(role));
        return row;
    }

    // Makes one edit. Of the 21 draws, 6 insert, 4 remove, 3 move, 7 change one role and 1 resets,
    // so the source tends to grow: over 400 edits by about 400 * 2 / 21 = 38 rows.
    void edit(RowModel& source)
    {
        const int count = source.rowCount();
        // An empty source gets an insertion, as removing, moving or changing a row would call
        // `pick(0, -1)`.
        const int op = count == 0 ? 0 : pick(0, 20);
        if (op <= 5)
            source.insert(pick(0, count), row());
        else if (op <= 9)
            source.remove(pick(0, count - 1));
        else if (op <= 12)
            source.move(pick(0, count - 1), pick(0, count - 1));
        else if (op <= 19) {
            // The index runs to 4, so the harness has to list at least five roles.
            const QString role = ProxyHarness::roles().at(pick(0, 4));
            source.set(pick(0, count - 1), role, value(role));
        } else {
            // A shuffled copy keeps the rows and alters only their order, all under one reset.
            QVector<Row> rows = source.rows();
            std::shuffle(rows.begin(), rows.end(), _random);
            source.reset(rows);
        }
    }

private:
    std::mt19937 _random;
};

// Returns source row numbers, not contents, so two rows with equal values are still told apart and
// a wrong order among ties shows.
QVector<int> expectedRows(const QVector<Row>& rows, const EditsCase& test)
{
    QVector<int> kept;
    for (int row = 0; row < rows.size(); ++row) {
        if (!test.keeps || test.keeps(rows.at(row)))
            kept.append(row);
    }
    if (test.order) {
        // `kept` starts in source order, which a stable sort preserves among level rows, as the
        // proxy promises.
        std::stable_sort(kept.begin(), kept.end(),
            [&](int left, int right) { return test.order(rows.at(left), rows.at(right)) < 0; });
    }
    return kept;
}

class ProxyEdits : public ::testing::TestWithParam<EditsCase> {};

TEST_P(ProxyEdits, ShowsTheFilteredSortedSourceAfterEveryEdit)
{
    const EditsCase& test = GetParam();
    // The fixed seed repeats the same rows and edits on each run of a build, so a failing edit
    // number can be reached again.
    RandomRows random(69);
    QVector<Row> rows;
    for (int row = 0; row < 6; ++row)
        rows.append(random.row());
    ProxyHarness harness(test.elements, rows);
    ASSERT_EQ(harness.shownRows(), expectedRows(harness.source().rows(), test)) << "at the start";
    for (int step = 0; step < 400; ++step) {
        random.edit(harness.source());
        // The expectation is computed anew from the source as it now stands; ASSERT stops at the
        // first mismatch, so the message names the edit that brought it on.
        ASSERT_EQ(harness.shownRows(), expectedRows(harness.source().rows(), test)) << "after edit " << step;
    }
    // Right rows are not enough: the case also fails when the harness has gathered a warning.
    EXPECT_EQ(harness.warnings(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(EachFilterAndSorter, ProxyEdits, ::testing::ValuesIn(EDITS_CASES), common::testing::ByName());

} // namespace
} // namespace sortfilterproxy::testing
