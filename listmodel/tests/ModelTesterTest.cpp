/*
 * Drives a list with long, repeatable sequences of random edits while Qt's model tester watches
 * its signals. The tester reports violations as Qt warnings, which the trace collects and the test
 * filters by category. Items come from a fixed pool, so the same one is inserted, refused, removed
 * and put back many times.
 */
#include "listmodel/tests/Fixtures.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QPointer>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <random>

namespace {

// Random edits of every kind, refused ones included, watched by Qt's model tester; after each
// edit every row must map back to itself and every change must name the row of its item.
class RandomEdits {
public:
    explicit RandomEdits(unsigned seed)
        : m_random(seed)
    {
        for (auto& slot : m_pool)
            slot = newTask();
        // Outside changeOne() the expected item is null, so a change announced during any other
        // edit fails too.
        QObject::connect(&m_list, &QAbstractItemModel::dataChanged, [this](const QModelIndex& first) {
            EXPECT_EQ(m_list.get(first.row()), m_changed) << "a change names the row of its item";
        });
    }

    void run(int steps)
    {
        for (int step = 0; step < steps; ++step) {
            edit();
            checkRows();
            // Deletions run only now and then, leaving time for a removed item to be put back
            // while its deletion is pending.
            if (step % 50 == 0)
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

    Task* newTask()
    {
        // Half the items are adopted by the list, the others belong to the owner.
        auto* task = new Task(QString::number(m_created), m_created % 2 ? &m_owner : nullptr);
        ++m_created;
        return task;
    }

    Task* anyTask()
    {
        QPointer<Task>& slot = m_pool[pick(0, POOL - 1)];
        // The slot empties itself when an adopted item is deleted after its removal, and is then
        // refilled.
        if (slot.isNull())
            slot = newTask();
        return slot.data();
    }

    // The ranges reach one or two past the valid rows on purpose, and picks may repeat or already
    // be listed, so refusals are exercised too.
    void edit()
    {
        const int count = m_list.count();
        switch (pick(0, 9)) {
        case 0: m_list.append(anyTask()); break;
        case 1: m_list.insert(pick(-2, count + 2), anyTask()); break;
        case 2: m_list.prepend(QList<Task*>{ anyTask(), anyTask(), anyTask() }); break;
        case 3: m_list.insert(pick(-1, count + 1), QList<Task*>{ anyTask(), anyTask() }); break;
        case 4: m_list.remove(pick(-1, count), pick(0, 3)); break;
        case 5: m_list.remove(anyTask()); break;
        case 6: m_list.move(pick(-1, count), pick(-2, count + 2)); break;
        case 7: pick(0, 1) ? m_list.moveUp(pick(-1, count)) : m_list.moveDown(pick(-1, count)); break;
        case 8: changeOne(count); break;
        // One step in 10 times one in 21 clears the list, about seven times in 1500 steps; more
        // would keep it too short.
        default: if (pick(0, 20) == 0) m_list.clear(); break;
        }
    }

    void changeOne(int count)
    {
        // An empty list would give pick() the invalid range 0 to -1.
        if (count == 0)
            return;
        m_changed = m_list.get(pick(0, count - 1));
        m_changed->setText(QString::number(m_random()));
        m_changed = nullptr;
    }

    void checkRows()
    {
        ASSERT_EQ(m_list.count(), m_list.rowCount());
        for (int row = 0; row < m_list.count(); ++row)
            ASSERT_EQ(m_list.indexOf(m_list.get(row)), row);
    }

    static constexpr int POOL = 24;
    std::mt19937 m_random;
    QObject m_owner;
    // Declared after the owner and before the tester, so it is destroyed between them.
    ivra::Ivra<Task> m_list{ nullptr, {}, "text" };
    QAbstractItemModelTester m_tester{ &m_list, QAbstractItemModelTester::FailureReportingMode::Warning };
    QPointer<Task> m_pool[POOL];
    Task* m_changed = nullptr;
    int m_created = 0;
};

TEST(IvraModelTester, randomEditsKeepTheModelConsistent)
{
    Trace trace;
    for (unsigned seed : { 1u, 7u, 2024u }) {
        RandomEdits(seed).run(1500);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Refused edits also leave warnings, so only the tester's lines count as failures.
        QStringList failures = trace.take().filter(QRegularExpression("^qt\\.modeltest"));
        EXPECT_TRUE(failures.isEmpty()) << "seed " << seed << ": " << failures.join('\n').toStdString();
    }
}

} // namespace
