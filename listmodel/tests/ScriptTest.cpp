/*
 * Runs script text against a task list in a JavaScript engine and checks what comes back, which
 * rows remain and which events and warnings were recorded. The fixture exposes the list and its
 * candidate items as global names, so a test case is mostly a short script plus the expected
 * record. Taking the trace also empties it, so each check covers what ran since the last take.
 * Expected warnings are compared word for word, blanks included.
 */
#include "listmodel/tests/Fixtures.h"

#include <QQmlEngine>

#include <gtest/gtest.h>

namespace {

// The list model as QML scripts call it, with tasks a, b, c, x, y, a sub-task s and an object o of another class.
class IvraScript : public testing::Test {
protected:
    // A task's name serves twice: as the global variable in scripts and as the object name that
    // rows() and the trace show.
    IvraScript()
    {
        expose("model", &list);
        for (const char* name : { "a", "b", "c", "x", "y" })
            expose(name, new Task(name, &owner));
        expose("s", new SubTask("s", &owner));
        auto* other = new Other(&owner);
        other->setObjectName("o");
        expose("o", other);
    }

    void expose(const QString& name, QObject* object)
    {
        // The list has no parent, and the engine may garbage-collect a parentless object it wraps.
        // Claiming C++ ownership before wrapping keeps it from deleting a member of the fixture.
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
        engine.globalObject().setProperty(name, engine.newQObject(object));
    }

    // A script error is recorded as a test failure but doesn't stop the test. Variables declared
    // with var stay in the engine, so a later run can use them.
    QJSValue run(const QString& code)
    {
        const QJSValue result = engine.evaluate(code);
        EXPECT_FALSE(result.isError()) << result.toString().toStdString();
        return result;
    }

    // Fills the model from a script and forgets what that recorded.
    void fill(const QString& items)
    {
        // Clearing first lets a test fill the list repeatedly with the same tasks, which would
        // otherwise be refused as already present.
        run("model.clear(); model.append(" + items + ")");
        trace.take();
    }

    QString rows()
    {
        // Reads through the script's own count and get(), and the last expression is the result.
        // An empty list gives an empty string.
        return run("var names = []; for (var i = 0; i < model.count; ++i) names.push(model.get(i).objectName); "
                   "names.join(',')")
            .toString();
    }

    // "Ivra<Task>" : <text> "<value as script text>" <reason>
    QString refusal(const QString& text, const QString& value, const QString& reason)
    {
        // The value is evaluated as script, so "'2'" shows up as 2 and "({})" as [object Object].
        // It must be an expression without side effects, since this runs it once more.
        return quoted("Ivra<Task>") + " " + text + " " + quoted(run("String(" + value + ")").toString()) + " " + reason;
    }

    QString notTask(const QString& text, const QString& value)
    {
        return refusal(text, value, ", item isn't a Task derived class");
    }

    // Members are destroyed in reverse order: the engine goes first, while the objects it wraps
    // still exist, then the list, then the owner with its tasks. The trace outlives them all.
    Trace trace;
    QObject owner;
    TaskList list;
    QQmlEngine engine;
};

// The refused 42 takes no row, so a and b get the adjacent rows 0 and 1 and share one pair of row
// signals. The count has already changed when rowsInserted arrives, and the signals for single
// items follow it.
TEST_F(IvraScript, appendingAMixedArrayWarnsThenInsertsOneBlock)
{
    run("model.append([a, 42, b])");
    EXPECT_EQ(trace.take(),
        (QStringList{ "warning: " + refusal(": Fail to append ", "42", ", item isn't QObject"), "aboutToInsert a 0",
            "aboutToInsert b 1", "rowsAboutToBeInserted 0-1", "countChanged 2", "rowsInserted 0-1", "inserted a 0",
            "objectInserted a 0", "inserted b 1", "objectInserted b 1" }));
}

TEST_F(IvraScript, appendRefusesWhatHoldsNoItem)
{
    // With x already in the list, the last case can check the refusal of a duplicate.
    fill("[x]");
    const QString noObject = ", item isn't a QObject, an array of QObject";
    struct Case {
        QString value;
        QString warning;
    };
    // The blank at the end of "append " matters: a refused array element is reported with it, a
    // refused whole value without. An empty warning, as for the empty array, means that nothing
    // may be recorded.
    const QList<Case> cases{
        { "5", refusal(": Fail to append", "5", noObject) },
        { "'text'", refusal(": Fail to append", "'text'", noObject) },
        { "true", refusal(": Fail to append", "true", noObject) },
        { "null", refusal(": Fail to append", "null", noObject) },
        { "undefined", refusal(": Fail to append", "undefined", noObject) },
        { "({})", refusal(": Fail to append", "({})", noObject) },
        { "o", notTask(": Fail to append", "o") },
        { "[]", {} },
        { "[42]", refusal(": Fail to append ", "42", ", item isn't QObject") },
        { "[o]", notTask(": Fail to append ", "o") },
        { "x", "Can't append " + debugText(list.get(0)) + " because it's already in this ivra::Ivra list." },
    };
    for (const Case& c : cases) {
        run("model.append(" + c.value + ")");
        // take() returns events as well as warnings, so this also proves that a refused append
        // emits no insertion signal.
        const QStringList expected = c.warning.isEmpty() ? QStringList{} : QStringList{ "warning: " + c.warning };
        EXPECT_EQ(trace.take(), expected) << c.value.toStdString();
    }
    EXPECT_EQ(rows(), "x");
}

// A class derived from Task is accepted like a Task. In [a, a] the first a is inserted and the
// second refused, so a duplicate inside one array counts like one already in the list.
TEST_F(IvraScript, appendTakesDerivedItemsOnceEach)
{
    run("model.append(s); model.append([a, a])");
    // s took row 0, so row 1 is a, the item the warning names.
    EXPECT_EQ(trace.takeWarnings(),
        QStringList{ "Can't append " + debugText(list.get(1)) + " because it's already in this ivra::Ivra list." });
    EXPECT_EQ(rows(), "s,a");
}

// The index is clamped for the array as a whole: 10 becomes 3 with one warning, and a and b land
// at rows 3 and 4. Likewise -1 becomes 0, and the array isn't reversed by inserting each item at
// the front.
TEST_F(IvraScript, insertingAnArrayClampsOnceAndKeepsItsOrder)
{
    fill("[x, y, c]");
    run("model.insert(10, [a, b])");
    EXPECT_EQ(trace.takeWarnings(),
        QStringList{ "index  10  is greater than count  3 .  The item will be inserted at the end of the list" });
    EXPECT_EQ(rows(), "x,y,c,a,b");

    fill("[x, y, c]");
    run("model.insert(-1, [a, b])");
    EXPECT_EQ(trace.takeWarnings(),
        QStringList{ "index  -1  is lower than 0.  The item will be inserted at the beginning of the list" });
    EXPECT_EQ(rows(), "a,b,x,y,c");
}

// Refusals are reported before any insertion starts. The two accepted items then fill rows 1 and 2
// without a gap, although 5 and o stood between them.
TEST_F(IvraScript, insertingAMixedArrayWarnsForEachRefusalFirst)
{
    fill("[x, y]");
    run("model.insert(1, [a, 5, o, b])");
    EXPECT_EQ(trace.take(),
        (QStringList{ "warning: " + refusal(": Fail to insert ", "5", ", item isn't QObject"),
            "warning: " + notTask(": Fail to insert ", "o"), "aboutToInsert a 1", "aboutToInsert b 2",
            "rowsAboutToBeInserted 1-2", "countChanged 4", "rowsInserted 1-2", "inserted a 1", "objectInserted a 1",
            "inserted b 2", "objectInserted b 2" }));
    EXPECT_EQ(rows(), "x,a,b,y");

    // The item is checked before the index: 99 is beyond the count of 4, yet only the refused item
    // is reported.
    run("model.insert(99, o)");
    EXPECT_EQ(trace.take(), QStringList{ "warning: " + notTask(": Fail to insert", "o") }) << "no index warning";
}

TEST_F(IvraScript, prependPutsItemsInFront)
{
    fill("[x, y]");
    run("model.prepend(a)");
    EXPECT_EQ(trace.take(),
        (QStringList{ "aboutToInsert a 0", "rowsAboutToBeInserted 0-0", "countChanged 3", "rowsInserted 0-0",
            "inserted a 0", "objectInserted a 0" }));
    // An array goes in front as a block in its own order, so b and c come before the a prepended
    // earlier. The two refused calls change nothing.
    run("model.prepend([b, c]); model.prepend(5); model.prepend([o])");
    EXPECT_EQ(rows(), "b,c,a,x,y");
    EXPECT_EQ(trace.takeWarnings(),
        (QStringList{ refusal(": Fail to prepend", "5", ", item isn't a QObject, an array of QObject"),
            notTask(": Fail to prepend ", "o") }));
}

// A number means a row here: 1.9 is cut to 1 and removes b, and -0.5 is cut to 0 and removes a.
TEST_F(IvraScript, removeTakesARowNumberCutTowardZero)
{
    const QString outOfBound = "Can't remove an object whose index is out of bound";
    struct Case {
        QString value;
        QString rows;
        QStringList warnings;
    };
    // With four rows, 4 is the first row past the end. Numbers beyond the int range, such as 3e9,
    // are out of bound and don't wrap to some other row. A numeric string isn't converted, and
    // numbers inside an array don't count as rows.
    const QList<Case> cases{
        { "1.9", "a,c,x", {} },
        { "-0.5", "b,c,x", {} },
        { "-1", "a,b,c,x", { outOfBound } },
        { "4", "a,b,c,x", { outOfBound } },
        { "2147483647", "a,b,c,x", { outOfBound } },
        { "NaN", "a,b,c,x", { outOfBound } },
        { "Infinity", "a,b,c,x", { outOfBound } },
        { "3e9", "a,b,c,x", { outOfBound } },
        { "'2'", "a,b,c,x",
            { refusal(": Fail to remove", "'2'", ", item isn't a QObject, an array of QObject or a number") } },
        { "[0, 1]", "a,b,c,x",
            { refusal(": Fail to remove", "0", ", item isn't QObject"),
                refusal(": Fail to remove", "1", ", item isn't QObject") } },
        { "o", "a,b,c,x", { notTask(": Fail to remove", "o") } },
    };
    for (const Case& c : cases) {
        // Some cases remove a row, so each one starts from a fresh list.
        fill("[a, b, c, x]");
        run("model.remove(" + c.value + ")");
        EXPECT_EQ(trace.takeWarnings(), c.warnings) << c.value.toStdString();
        EXPECT_EQ(rows(), c.rows) << c.value.toStdString();
    }
}

// The whole array is checked first, so the warning for o precedes the removal of a. Each item is
// then looked up when its turn comes: b started at row 3 but leaves from row 2, because a is
// already gone. The second a is no longer found, which gives two warnings, one from the lookup and
// one from the removal.
TEST_F(IvraScript, removingAnArrayRemovesItemByItemInArrayOrder)
{
    fill("[a, x, y, b]");
    run("model.remove([a, o, b, a])");
    EXPECT_EQ(trace.take(),
        (QStringList{ "warning: " + notTask(": Fail to remove", "o"), "aboutToRemove a 0", "rowsAboutToBeRemoved 0-0",
            "countChanged 3", "rowsRemoved 0-0", "removed a 0", "objectRemoved a 0", "aboutToRemove b 2",
            "rowsAboutToBeRemoved 2-2", "countChanged 2", "rowsRemoved 2-2", "removed b 2", "objectRemoved b 2",
            "warning: The QObject " + debugText(owner.findChild<Task*>("a")) + " isn't in this ivra::Ivra list.",
            "warning: Can't remove an object whose index is out of bound" }));
    EXPECT_EQ(rows(), "x,y");
}

// Only the elements an array holds are visited: a sparse array with a huge length costs its elements,
// and holes are skipped without a warning.
TEST_F(IvraScript, sparseArraysCostOnlyTheirElements)
{
    // Elements are appended by ascending index, not in the order they were assigned: 1, 3, then
    // 4000000000. The property foo isn't an array index, so o is neither appended nor refused.
    run("var sparse = []; sparse[3] = b; sparse[1] = a; sparse[4000000000] = c; sparse.foo = o;"
        "model.append(sparse)");
    EXPECT_EQ(trace.takeWarnings(), QStringList{});
    EXPECT_EQ(rows(), "a,b,c");

    // 4294967295 is the greatest length an array can have, so a loop over all its indexes would
    // stall the test. The calls with huge change nothing, and removing sparse takes out a, b and c
    // again.
    run("var huge = []; huge.length = 4294967295;"
        "model.append(huge); model.prepend(huge); model.insert(0, huge); model.remove(huge); model.remove(sparse)");
    EXPECT_EQ(rows(), "");
    run("model.append([x, , y])");
    // Nothing has taken the trace since the calls with huge, so this covers their warnings too.
    EXPECT_EQ(trace.takeWarnings(), QStringList{});
    EXPECT_EQ(rows(), "x,y");
}

TEST_F(IvraScript, objectsDeletedBehindTheScriptAreRefused)
{
    auto* gone = new Task("gone", &owner);
    expose("gone", gone);
    // The global name still refers to the wrapper, which now has no object behind it. The list
    // never held this task, so both calls must refuse the wrapper itself.
    delete gone;
    run("model.append(gone); model.remove(gone)");
    // A wrapper without its object has no text of its own; the engine reports why.
    const QString gonePiece = quoted("Ivra<Task>") + " %1 " + quoted("TypeError: Type error")
        + " , item isn't a Task derived class";
    EXPECT_EQ(trace.takeWarnings(), (QStringList{ gonePiece.arg(": Fail to append"), gonePiece.arg(": Fail to remove") }));
    EXPECT_EQ(list.count(), 0);
}

// Here get() converts its argument to a 32-bit integer as JavaScript does, unlike remove(): '1' is
// accepted, 4294967296 wraps to 0 and 2147483648 wraps to -2147483648. For a task outside the list
// indexOf() warns while contains() is silent, but for a value that is no task contains() gives the
// indexOf warning.
TEST_F(IvraScript, lookups)
{
    fill("[a, b, c]");
    const QString outside = debugText(owner.findChild<Task*>("x"));
    struct Case {
        QString call;
        QString result;
        QStringList warnings;
    };
    const QList<Case> cases{
        { "model.get(1).objectName", "b", {} },
        { "model.get('1').objectName", "b", {} },
        { "model.get(1.7).objectName", "b", {} },
        { "model.get(-0.5).objectName", "a", {} },
        { "model.get(4294967296).objectName", "a", {} },
        { "model.get(-1)", "null", { "The index -1 is out of bound." } },
        { "model.get(3)", "null", { "The index 3 is out of bound." } },
        { "model.get(2147483648)", "null", { "The index -2147483648 is out of bound." } },
        { "model.indexOf(c)", "2", {} },
        { "model.indexOf(x)", "-1", { "The QObject " + outside + " isn't in this ivra::Ivra list." } },
        { "model.indexOf(null)", "-1", { refusal(": Fail to get indexOf", "null", ", item isn't a QObject") } },
        { "model.indexOf(2)", "-1", { refusal(": Fail to get indexOf", "2", ", item isn't a QObject") } },
        { "model.indexOf(o)", "-1", { notTask(": Fail to get indexOf", "o") } },
        { "model.contains(b)", "true", {} },
        { "model.contains(x)", "false", {} },
        { "model.contains(s)", "false", {} },
        { "model.contains(2)", "false", { refusal(": Fail to get indexOf", "2", ", item isn't a QObject") } },
        { "model.contains(o)", "false", { notTask(": Fail to get indexOf", "o") } },
        { "[model.count, model.length, model.size, model.empty()].join()", "3,3,3,false", {} },
        { "model.roleForName('done')", "259", {} },
    };
    for (const Case& c : cases) {
        // String() turns null, booleans and numbers into text, so one table can hold results of
        // different types.
        EXPECT_EQ(run("String(" + c.call + ")").toString(), c.result) << c.call.toStdString();
        EXPECT_EQ(trace.takeWarnings(), c.warnings) << c.call.toStdString();
    }
}

TEST_F(IvraScript, scriptsReorderAndClear)
{
    fill("[a, b, c]");
    // Step by step from a,b,c: b,c,a, then c,b,a, then b,c,a, then c,b,a, and finally c,a,b.
    run("model.move(0, 2); model.moveUp(1); model.moveDown(0); model.moveNext(0); model.movePrevious(2)");
    EXPECT_EQ(rows(), "c,a,b");
    run("model.clear()");
    EXPECT_EQ(list.count(), 0);
}

} // namespace
