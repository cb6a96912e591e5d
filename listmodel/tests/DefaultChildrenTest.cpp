/*
 * Tests the default children of a list model, from a QML document through to later edits of the
 * slots. The fixture builds the list in its constructor while a trace records signals and
 * warnings; the tests then compare that trace, the rows and the slots. Slots and rows are separate
 * sequences: a row may have no slot, and a slot may be null and have no row. Most tests empty the
 * trace after setup, so that their expectations cover just the step under test.
 */
#include "common/testing/WaitFor.h"
#include "listmodel/tests/Fixtures.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlListReference>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QByteArray DOCUMENT = R"(
import IvraTest 1.0
TaskList {
    Task { objectName: "c1" }
    Other { objectName: "stray" }
    Task { objectName: "c2" }
    Task { objectName: "c3" }
}
)";

// The expected signal order for one inserted row. `countChanged` comes between the two row signals
// and already carries the new count: `insertion("c2", 1, 2)` expects "countChanged 2" before
// "rowsInserted 1-1".
QStringList insertion(const QString& name, int row, int countAfter)
{
    const QString rows = QStringLiteral("%1-%1").arg(row);
    const QString at = QStringLiteral("%1 %2").arg(name).arg(row);
    return { "aboutToInsert " + at, "rowsAboutToBeInserted " + rows, QStringLiteral("countChanged %1").arg(countAfter),
        "rowsInserted " + rows, "inserted " + at, "objectInserted " + at };
}

// Mirrors `insertion()`; `row` is the position before the removal and `countAfter` the count once
// the row is gone.
QStringList removal(const QString& name, int row, int countAfter)
{
    const QString rows = QStringLiteral("%1-%1").arg(row);
    const QString at = QStringLiteral("%1 %2").arg(name).arg(row);
    return { "aboutToRemove " + at, "rowsAboutToBeRemoved " + rows, QStringLiteral("countChanged %1").arg(countAfter),
        "rowsRemoved " + rows, "removed " + at, "objectRemoved " + at };
}

// A task list declared in a QML document with the children c1, c2 and c3, and an object of another
// class between c1 and c2.
class IvraDefaultChildren : public testing::Test {
protected:
    // Runs once before the suite's first test, since the document can't be created until its types
    // are registered.
    static void SetUpTestSuite()
    {
        qmlRegisterType<TaskList>("IvraTest", 1, 0, "TaskList");
        qmlRegisterType<Task>("IvraTest", 1, 0, "Task");
        qmlRegisterType<Other>("IvraTest", 1, 0, "Other");
    }

    // A failed load is reported with ADD_FAILURE because gtest's fatal assertions can't be used in
    // a constructor. The test body still runs afterwards, which is why each test begins by
    // asserting `list`.
    IvraDefaultChildren()
    {
        QQmlComponent component(&engine);
        component.setData(DOCUMENT, QUrl());
        root.reset(component.create());
        list = qobject_cast<TaskList*>(root.get());
        if (!list)
            ADD_FAILURE() << component.errorString().toStdString();
    }

    // Searches the object tree, not the rows, so it finds a task just while that task is a
    // descendant of the list.
    Task* child(const char* name) const { return list->findChild<Task*>(name); }

    QStringList rows() const
    {
        QStringList names;
        for (int row = 0; row < list->count(); ++row)
            names.append(list->get(row)->objectName());
        return names;
    }

    // Reads the slots through the virtual interface; an empty slot shows up as "null", which keeps
    // the later positions visible.
    QStringList declared() const
    {
        QStringList names;
        for (int i = 0; i < list->defaultChildrenCount(); ++i)
            names.append(nameOf(list->defaultChild(i)));
        return names;
    }

    // Members are destroyed in reverse order: `root` goes before the engine that created it, and
    // `trace` outlives both. `list` is a borrowed view of `root`.
    Trace trace;
    QQmlEngine engine;
    std::unique_ptr<QObject> root;
    TaskList* list = nullptr;
};

TEST_F(IvraDefaultChildren, declaredChildrenArriveInDocumentOrder)
{
    ASSERT_TRUE(list);
    const QString stray = quoted("Ivra<Task>") + " : Fail to append default child  " + quoted("stray")
        + " , that isn't a Task derived class";
    // The refused object takes neither a row nor a slot, so c2 lands at row 1 although it is the
    // third child in the document.
    EXPECT_EQ(trace.take(), insertion("c1", 0, 1) + QStringList{ "warning: " + stray } + insertion("c2", 1, 2) + insertion("c3", 2, 3));
    EXPECT_EQ(rows(), (QStringList{ "c1", "c2", "c3" }));
    EXPECT_EQ(declared(), (QStringList{ "c1", "c2", "c3" }));
    EXPECT_EQ(list->defaultChild(3), nullptr);
    EXPECT_EQ(list->defaultChild(-1), nullptr);
    EXPECT_EQ(child("c2")->parent(), list);

    QQmlListReference children(list, "defaultChildren");
    EXPECT_EQ(children.count(), 3);
    EXPECT_EQ(children.at(2), child("c3"));
    Other other;
    children.append(&other);
    list->appendDefaultChild(nullptr);
    // The unnamed object is printed as an empty quoted name, while null has its own message;
    // neither changes the counts checked below.
    EXPECT_EQ(trace.takeWarnings(),
        (QStringList{ quoted("Ivra<Task>") + " : Fail to append default child  \"\" , that isn't a Task derived class",
            quoted("Ivra<Task>") + " : Fail to append a null default child" }));
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(children.count(), 3);
}

TEST_F(IvraDefaultChildren, replacingASlotSwapsTheRow)
{
    ASSERT_TRUE(list);
    QPointer<Task> c2 = child("c2");
    auto* n = new Task("n", nullptr);
    trace.take();
    QQmlListReference(list, "defaultChildren").replace(1, n);
    // A replacement is a full removal followed by an insertion at the same row, so the count goes
    // 3, 2, 3.
    EXPECT_EQ(trace.take(), removal("c2", 1, 2) + insertion("n", 1, 3));
    EXPECT_EQ(rows(), (QStringList{ "c1", "n", "c3" }));
    EXPECT_EQ(declared(), (QStringList{ "c1", "n", "c3" }));
    // The replaced child is deleted through a deferred delete, so the pointer becomes null once
    // those have run.
    common::testing::runDeferredDeletes();
    EXPECT_TRUE(c2.isNull());

    // The object a slot already holds stays, listed and alive.
    list->replaceDefaultChild(1, n);
    // Flushing deferred deletes first would expose a deletion wrongly scheduled for `n`.
    common::testing::runDeferredDeletes();
    EXPECT_TRUE(trace.take().isEmpty());
    EXPECT_EQ(list->get(1), n);

    // With three slots the valid indexes are 0 to 2; one past either end is ignored without a
    // signal or a warning.
    list->replaceDefaultChild(3, n);
    list->replaceDefaultChild(-1, n);
    EXPECT_TRUE(trace.take().isEmpty());
}

TEST_F(IvraDefaultChildren, replacingWithAnotherClassEmptiesTheSlot)
{
    ASSERT_TRUE(list);
    Other other;
    other.setObjectName("o");
    trace.take();
    list->replaceDefaultChild(0, &other);
    // The old child leaves even though its replacement is refused: first the refusal, then the
    // removal of c1, then the attempt to insert null. The slot remains as null while the list
    // drops to two rows.
    EXPECT_EQ(trace.take(),
        QStringList{ "warning: " + quoted("Ivra<Task>") + " : Fail to append default child  " + quoted("o")
            + " , that isn't a Task derived class" }
            + removal("c1", 0, 2) + QStringList{ "warning: Can't insert a null Object" });
    EXPECT_EQ(declared(), (QStringList{ "null", "c2", "c3" }));

    list->replaceDefaultChild(0, new Task("m", nullptr));
    // A null slot has no row to look up, so the search gives -1 and the insertion falls back to
    // row 0, which here matches slot 0.
    EXPECT_EQ(trace.takeWarnings(),
        (QStringList{ "Can't find the index of a nullptr QObject",
            "index  -1  is lower than 0.  The item will be inserted at the beginning of the list" }));
    EXPECT_EQ(rows(), (QStringList{ "m", "c2", "c3" }));
    EXPECT_EQ(declared(), (QStringList{ "m", "c2", "c3" }));
}

TEST_F(IvraDefaultChildren, clearingTheSlotsRemovesOnlyDeclaredChildren)
{
    ASSERT_TRUE(list);
    list->append(new Task("x", nullptr));
    trace.take();
    QQmlListReference(list, "defaultChildren").clear();
    // Each removal happens at row 0 because the previous child has already gone. The count starts
    // at 4 and stops at 1, as x was appended directly and has no slot.
    EXPECT_EQ(trace.take(), removal("c1", 0, 3) + removal("c2", 0, 2) + removal("c3", 0, 1));
    EXPECT_EQ(rows(), QStringList{ "x" });
    EXPECT_EQ(list->defaultChildrenCount(), 0);
}

TEST_F(IvraDefaultChildren, removingTheLastSlot)
{
    ASSERT_TRUE(list);
    list->prepend(new Task("x", nullptr));
    trace.take();
    QQmlListReference(list, "defaultChildren").removeLast();
    // Slot and row differ here: x in front moves c3, the last slot at index 2, to row 3, and the
    // count goes from 4 to 3.
    EXPECT_EQ(trace.take(), removal("c3", 3, 3));
    EXPECT_EQ(declared(), (QStringList{ "c1", "c2" }));

    list->clearDefaultChildren();
    // No slots are left at this point, so this call must do nothing: x stays and no warning
    // appears.
    list->removeLastChild();
    EXPECT_EQ(rows(), QStringList{ "x" });
    EXPECT_EQ(trace.takeWarnings(), QStringList{});
}

// A slot whose child left the list by other means and was deleted reads as null, never as a dangling object.
TEST_F(IvraDefaultChildren, deletedChildrenAreNeverReachedAgain)
{
    ASSERT_TRUE(list);
    QPointer<Task> c2 = child("c2");
    list->remove(c2.data());
    common::testing::runDeferredDeletes();
    ASSERT_TRUE(c2.isNull());
    // Removing the item from the list doesn't shrink the slots; c3 keeps slot 2.
    EXPECT_EQ(declared(), (QStringList{ "c1", "null", "c3" }));
    trace.take();
    list->clearDefaultChildren();
    // Two rows remain before the clear. c1 leaves row 0, the null slot just warns, and c3, by then
    // at row 0, brings the count to 0.
    EXPECT_EQ(trace.take(),
        removal("c1", 0, 1) + QStringList{ "warning: Fail to remove nullptr object from Ivra< Task >" }
            + removal("c3", 0, 0));
}

// Entries whose items left through clear() are still alive until the event loop runs.
TEST_F(IvraDefaultChildren, clearingSlotsAfterTheItemsLeftOnlyWarns)
{
    ASSERT_TRUE(list);
    const QStringList names{ "c1", "c2", "c3" };
    QStringList expected;
    // The texts are built before `clear()`, while the tasks can still be found under the list.
    // Each slot gives two warnings, the failed lookup and then the refused removal, so six are
    // expected in slot order.
    for (const QString& name : names) {
        expected.append("The QObject " + debugText(child(name.toUtf8().constData())) + " isn't in this ivra::Ivra list.");
        expected.append("Can't remove an object whose index is out of bound");
    }
    list->clear();
    trace.take();
    list->clearDefaultChildren();
    EXPECT_EQ(trace.takeWarnings(), expected);
    EXPECT_EQ(list->defaultChildrenCount(), 0);
}

} // namespace
