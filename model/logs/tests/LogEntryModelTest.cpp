/*
 * Tests a log model that holds a limited number of lines and adds them in batches. Most tests
 * record the row and count signals as short strings, so that the order of removals, insertions and
 * count changes is compared along with the final rows. Batches are mostly run by hand through
 * finishPendingAppend, which keeps the results free of timing, and one test lets the real timer
 * fire. Further tests cover memory use during a burst, the roles, the category table and the
 * property signals.
 */
#include "model/logs/LogEntryModel.h"

#include "common/testing/MallocCounter.h"
#include "common/testing/WaitFor.h"

#include <QDateTime>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tesmir {
namespace {

// Every row-level notification of the model, in order: "+first..last", "-first..last", "count".
class ModelEvents {
public:
    // _context is the receiver of the three connections, so they end with this object and no
    // lambda runs on a dead recorder.
    explicit ModelEvents(LogEntryModel& model)
    {
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, &_context,
            [this](const QModelIndex&, int first, int last) { add('+', first, last); });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &_context,
            [this](const QModelIndex&, int first, int last) { add('-', first, last); });
        QObject::connect(&model, &LogEntryModel::countChanged, &_context, [this] { events.push_back("count"); });
    }

    std::vector<std::string> events;

private:
    void add(char kind, int first, int last)
    {
        events.push_back(kind + std::to_string(first) + ".." + std::to_string(last));
    }
    QObject _context;
};

// Reads through rowCount and getLog, so the result is the order that a view would show.
std::vector<std::string> rows(const LogEntryModel& model)
{
    std::vector<std::string> texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts.push_back(model.getLog(row).toStdString());
    return texts;
}

// The text of each line is its number, so the rows show at once which lines survived and in what
// order. Both ends are included: 1 to 5 adds five lines.
void addLines(LogEntryModel& model, int first, int last)
{
    for (int i = first; i <= last; ++i)
        model.addEntry(QString::number(i), QString(), LogEntryModel::Info, 0);
}

// Runs what the append timer would run, without waiting for it.
void batch(LogEntryModel& model)
{
    model.finishPendingAppend();
}

using Steps = std::function<void(LogEntryModel&)>;

// One scenario: the settings, the steps to run, and the rows and signals expected from them. The
// settings are applied before the recorder exists, so events holds only what the steps cause.
struct Case {
    const char* name;
    int period;
    uint maxLogCount;
    Steps steps;
    std::vector<std::string> rows;
    std::vector<std::string> events;
};

TEST(LogEntryModel, KeepsTheNewestLinesInOneBatchPerBurst)
{
    const Case cases[] = {
        {"period 0 inserts each line, a full ring drops row 0", 0, 3, [](auto& m) { addLines(m, 1, 5); },
            {"3", "4", "5"},
            {"+0..0", "count", "+1..1", "count", "+2..2", "count", "-0..0", "+2..2", "count", "-0..0", "+2..2",
                "count"}},
        {"a burst keeps its newest lines in one insertion", 50, 3,
            [](auto& m) {
                addLines(m, 1, 5);
                batch(m);
            },
            {"3", "4", "5"}, {"+0..2", "count"}},
        {"a burst onto a full ring: one removal, one insertion", 50, 3,
            [](auto& m) {
                addLines(m, 1, 2);
                batch(m);
                addLines(m, 3, 6);
                batch(m);
            },
            {"4", "5", "6"}, {"+0..1", "count", "+2..2", "-0..1", "+1..2", "count"}},
        {"a full ring still tells its count", 0, 2, [](auto& m) { addLines(m, 1, 3); }, {"2", "3"},
            {"+0..0", "count", "+1..1", "count", "-0..0", "+1..1", "count"}},
        {"no line, no batch", 50, 3, [](auto& m) { batch(m); }, {}, {}},
        {"maxLogCount 0 drops every line", 50, 0,
            [](auto& m) {
                // A batch that leaves no row still reports count once. The case with period 0
                // reports it once per line.
                addLines(m, 1, 4);
                batch(m);
            },
            {}, {"count"}},
        {"maxLogCount 0 with period 0", 0, 0, [](auto& m) { addLines(m, 1, 2); }, {}, {"count", "count"}},
        {"period switched to 0 while lines wait: they come with the next line", 50, 5,
            [](auto& m) {
                addLines(m, 1, 2);
                m.setLogsAppendPeriod(0);
                addLines(m, 3, 3);
            },
            {"1", "2", "3"}, {"+0..2", "count"}},
        {"a negative period counts as 0", -10, 5, [](auto& m) { addLines(m, 1, 1); }, {"1"}, {"+0..0", "count"}},
        {"a new maxLogCount clears rows and waiting lines", 50, 5,
            [](auto& m) {
                addLines(m, 1, 2);
                batch(m);
                addLines(m, 3, 4);
                m.setMaxLogCount(4);
                batch(m);
            },
            {}, {"+0..1", "count", "-0..1", "count"}},
        {"the same maxLogCount changes nothing", 50, 5,
            [](auto& m) {
                addLines(m, 1, 2);
                m.setMaxLogCount(5);
                batch(m);
            },
            {"1", "2"}, {"+0..1", "count"}},
        {"clear empties the model", 0, 5,
            [](auto& m) {
                addLines(m, 1, 2);
                m.clear();
                // The second call meets an empty model. It has no rows to remove but still reports
                // count, hence the last event.
                m.clear();
            },
            {}, {"+0..0", "count", "+1..1", "count", "-0..1", "count", "count"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogEntryModel model;
        model.setMaxLogCount(c.maxLogCount);
        model.setLogsAppendPeriod(c.period);
        ModelEvents spy(model);
        c.steps(model);
        EXPECT_EQ(rows(model), c.rows);
        EXPECT_EQ(spy.events, c.events);
        EXPECT_EQ(model.count(), static_cast<int>(c.rows.size()));
    }
}

TEST(LogEntryModel, RingStaysInArrivalOrderAcrossManyBatches)
{
    LogEntryModel model;
    model.setMaxLogCount(4);
    int next = 1;
    // The bursts are smaller than, equal to and larger than the limit of 4, so the ring wraps at
    // varying positions.
    for (const int burst : {1, 3, 2, 5, 1, 7, 4, 3}) {
        addLines(model, next, next + burst - 1);
        next += burst;
        batch(model);
        std::vector<std::string> expected;
        for (int i = std::max(1, next - 4); i < next; ++i)
            expected.push_back(std::to_string(i));
        ASSERT_EQ(rows(model), expected) << "after line " << next - 1;
    }
}

// The heap a burst holds grows with the line limit, not with the burst: only the newest
// `maxLogCount` lines wait.
TEST(LogEntryModel, ABurstOfTenThousandLinesCostsOneRemovalOneInsertionAndBoundedMemory)
{
    LogEntryModel model;
    model.setMaxLogCount(100);
    // Fills the model to its limit before the recorder is made, so the burst has to replace every
    // row.
    addLines(model, 1, 100);
    batch(model);
    ModelEvents spy(model);
    const QString text(200, QChar('x'));
    // Started after the shared text is built, so that its memory is not counted as growth.
    common::testing::MallocCounter heap;
    for (int i = 0; i < 10000; ++i)
        model.addEntry(text + QString::number(i), "burst", LogEntryModel::Info, 0);
    // Read before the batch runs, so it covers the lines that wait and not the rows made from
    // them.
    const auto waiting = heap.peakGrowth();
    batch(model);
    EXPECT_EQ(spy.events, (std::vector<std::string>{"-0..99", "+0..99", "count"}));
    EXPECT_EQ(model.getLog(99), text + "9999");
    EXPECT_EQ(model.getLog(0), text + "9900");
    // A text of 200 characters takes 400 bytes as UTF-16. A hundred lines need about 45 kB, well
    // under the bound, while ten thousand would need about 4.5 MB.
    EXPECT_LT(waiting, 200 * 1024) << "100 waiting lines of about 450 bytes, not 10000";
}

TEST(LogEntryModel, TheAppendTimerInsertsABurstOnce)
{
    LogEntryModel model;
    ModelEvents spy(model);
    addLines(model, 1, 5);
    EXPECT_EQ(model.count(), 0) << "queued until the timer fires";
    // No batch is run by hand here, so the rows can come only from the timer. A single insertion
    // shows that it handled the five lines together.
    ASSERT_TRUE(common::testing::waitFor([&] { return model.count() == 5; }));
    EXPECT_EQ(spy.events, (std::vector<std::string>{"+0..4", "count"}));
}

TEST(LogEntryModel, RolesAndAccessorsWithTheirDefaults)
{
    LogEntryModel model;
    model.setLogsAppendPeriod(0);
    model.addEntry("started", "tesmir", LogEntryModel::Warning, 0);
    model.addError("failed");

    // The numbers are fixed here on purpose of the check: the first role is Qt::UserRole + 1,
    // which is 257.
    const QHash<int, QByteArray> roles{{257, "log"}, {258, "timestamp"}, {259, "day"}, {260, "category"}, {261, "type"}};
    EXPECT_EQ(model.roleNames(), roles);
    const QModelIndex first = model.index(0);
    // The expected texts are formatted from the same local time as the model's, so the test does
    // not depend on the time zone.
    const QDateTime epoch = QDateTime::fromMSecsSinceEpoch(0);
    EXPECT_EQ(model.data(first, 257).toString(), "started");
    EXPECT_EQ(model.data(first, 258).toString(), epoch.toString("HH:mm:ss.zzz"));
    EXPECT_EQ(model.data(first, 259).toString(), epoch.toString("yyyy/MM/dd"));
    EXPECT_EQ(model.data(first, 260).toString(), "tesmir");
    EXPECT_EQ(model.data(first, 261).toInt(), LogEntryModel::Warning);
    EXPECT_FALSE(model.data(first, Qt::DisplayRole).isValid());
    // The model has two rows, so index 2 is just past the end.
    EXPECT_FALSE(model.data(model.index(2), 257).isValid());
    EXPECT_EQ(model.getCategory(1), "") << "one-argument form";
    EXPECT_EQ(model.getType(1), LogEntryModel::Error);
    EXPECT_GT(model.getTimestamp(1), 1600000000000u) << "stamped with the wall clock";

    // The two rows nearest to the valid range on either side. The accessors must answer with
    // defaults there and not read outside the ring.
    for (const int row : {-1, model.count()}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(model.getLog(row), "");
        EXPECT_EQ(model.getTimestamp(row), 0u);
        EXPECT_EQ(model.getType(row), LogEntryModel::Info);
        EXPECT_EQ(model.getCategory(row), "");
    }
}

// Two texts with one qHash value, found by search; the first one interned names both.
TEST(LogEntryModel, ACategoryHashKeepsItsFirstTextUntilClear)
{
    QHash<uint, QString> seen;
    QString first, second;
    // Ends at the first collision. With 32-bit values one is likely after some tens of thousands
    // of texts, far below the bound of ten million.
    for (int i = 0; second.isEmpty(); ++i) {
        ASSERT_LT(i, 10000000) << "no collision found";
        // Different numbers give different texts, so a hash seen before always means two distinct
        // texts.
        const QString text = QString::number(i, 36);
        const uint hash = qHash(text, 0);
        if (seen.contains(hash)) {
            first = seen[hash];
            second = text;
        }
        seen.insert(hash, text);
    }
    LogEntryModel model;
    model.setLogsAppendPeriod(0);
    model.addInfo("a", first);
    model.addInfo("b", second);
    // The line was added with the second text, but its hash already stands for the first, which is
    // what comes back.
    EXPECT_EQ(model.getCategory(1), first);
    model.clear();
    model.addInfo("c", second);
    // clear() also forgets the category texts, so the same hash can now take the second one.
    EXPECT_EQ(model.getCategory(0), second);
}

TEST(LogEntryModel, PropertiesNotifyOnlyOnChange)
{
    LogEntryModel model;
    QSignalSpy period(&model, &LogEntryModel::logsAppendPeriodChanged);
    QSignalSpy limit(&model, &LogEntryModel::maxLogCountChanged);
    // 50 and 1000 are the defaults, so setting them on a new model is no change.
    EXPECT_FALSE(model.setLogsAppendPeriod(50));
    EXPECT_TRUE(model.setLogsAppendPeriod(200));
    EXPECT_FALSE(model.setMaxLogCount(1000));
    EXPECT_TRUE(model.setMaxLogCount(10));
    // Goes back from 200 to 50, and the next call from 10 to 1000. Each is a real change, which
    // makes two signals per property.
    model.resetLogsAppendPeriod();
    model.resetMaxLogCount();
    EXPECT_EQ(period.count(), 2);
    EXPECT_EQ(limit.count(), 2);
    EXPECT_EQ(model.logsAppendPeriod(), 50);
    EXPECT_EQ(model.maxLogCount(), 1000u);
}

} // namespace
} // namespace tesmir
