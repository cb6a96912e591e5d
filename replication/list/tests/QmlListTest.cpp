/*
 * Evaluates short JavaScript snippets against a replicated list exposed through QJSEngine and
 * compares each snippet's answer, log output and resulting status with a table. A test hands its
 * rows to run(), which plays them in order and restores the list to uids 1, 3 and 7 after a row,
 * so rows don't build on one another. A second list and an item of another class also use uid 3,
 * which shows whether the list looks at more than the number. A Qt model tester is attached to the
 * list throughout and aborts the process if the model's signals and contents disagree.
 */
#include "ListTestSupport.h"
#include "Things.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QJSEngine>

#include <gtest/gtest.h>

namespace netrep::test {
namespace {

using Status = obj::fbs::Status;

// One call from script: what it answers, what it logs and the status it leaves.
struct ScriptCase {
    // May hold several statements or chained expressions; the value of the last one is the answer,
    // as in "list.erase(3); list.append(); list.append().uid".
    std::string script;
    // Compared with the string form of the answer, so a boolean is written "true". Rows that
    // expect null compare with === null inside the script and expect "true".
    std::string result;
    // The level is cut to four letters, so an error line starts with "erro". A line logged from an
    // address other than the list's starts with "elsewhere ". An empty vector means that no
    // problem may be logged at all.
    std::vector<std::string> log; // "<warn|error> <text>"; model warnings first, then the list's error
    Status status = Status::Ok;
};

// A list holding items at uids 1, 3 and 7 named after their uid, scripted as `list`; `other` is
// a list of the same class holding an item at 3, `gadget` an item of another class.
class QmlListTest : public ::testing::Test {
protected:
    QmlListTest()
    {
        // Attached before the first insert so that it sees those changes too. The list is its
        // parent and deletes it.
        new QAbstractItemModelTester(list, QAbstractItemModelTester::FailureReportingMode::Fatal, list);
        // The name records the uid an item started with, so a row can still recognise the item
        // after a move or swap has given it another uid.
        for (const auto uid : {1u, 3u, 7u})
            list->insert(uid)->setName(QString::number(uid));
        // Uid 3 is also taken in the list under test, so an argument judged by its uid alone would
        // wrongly match there.
        other->insert(3);
        gadgets->insert(3);
        // The lists have a QObject parent, so the engine's garbage collector leaves them alone
        // when the script drops its references.
        engine.globalObject().setProperty("list", engine.newQObject(list));
        engine.globalObject().setProperty("other", engine.newQObject(other));
        engine.globalObject().setProperty("gadget", engine.newQObject(gadgets->item(3)));
    }
    // No event loop runs during a test, so objects queued with deleteLater are deleted here. This
    // body runs before the members are destroyed, while the engine and the lists still exist.
    ~QmlListTest() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Plays the rows in order on the same list. A mismatch is reported and the next row still
    // runs, but a script that throws an error ends the call, leaving the remaining rows unplayed.
    void run(const std::vector<ScriptCase>& cases)
    {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.script);
            // A fresh capture for each row keeps messages of earlier rows out of this one.
            LogCapture log;
            const QJSValue value = engine.evaluate(QString::fromStdString(c.script));
            ASSERT_FALSE(value.isError()) << value.toString().toStdString();
            EXPECT_EQ(value.toString().toStdString(), c.result);
            std::vector<std::string> lines;
            for (const auto& line : log.problems()) {
                // The list has two base classes whose parts can lie at different addresses, and a
                // message may carry either one, so both count as coming from the list.
                const bool fromList = line.address == addressOf(static_cast<obj::ObjectNode*>(list))
                    || line.address == addressOf(static_cast<model::BaseList*>(list));
                lines.push_back((fromList ? "" : "elsewhere ") + line.level.substr(0, 4) + " " + line.text);
            }
            // Compares whole vectors, so an extra, missing or reordered message fails the row.
            EXPECT_EQ(lines, c.log);
            // Has to be read before reset(), which calls clear() and insert() on the same list.
            EXPECT_EQ(list->lastStatus(), c.status);
            reset();
        }
    }

    // Back to uids 1, 3 and 7.
    void reset()
    {
        list->clear();
        for (const auto uid : {1u, 3u, 7u})
            list->insert(uid)->setName(QString::number(uid));
    }

    // Declared first because the lists take it as parent when they are initialised. Members are
    // destroyed in reverse order, so the engine goes first and the holder then deletes the lists.
    QObject holder;
    ThingList* list = new ThingList(&holder);
    ThingList* other = new ThingList(&holder);
    GadgetList* gadgets = new GadgetList(&holder);
    QJSEngine engine;
};

TEST_F(QmlListTest, EraseTakesAUidAnObjectWithLocalIdOrAnItemOfThisList)
{
    // An unusable argument ends up as id 0, which is refused as invalid. A bad localId property
    // gets a warning first, while a bare '7', null, undefined or the gadget goes to 0 without one.
    // The bare number 2147483647 keeps its value in the error. Uid 5 is valid but absent, hence
    // NotFound.
    run({
        {"list.erase(7)", "true", {}},
        {"list.erase({localId: 7})", "true", {}},
        {"list.erase(list.get(7))", "true", {}},
        {"list.erase({localId: 0})", "false",
            {"warn 'localId' isn't a valid id", "erro Fail to erase object, id 0 isn't valid. (Status::InvalidArgument)"},
            Status::InvalidArgument},
        {"list.erase({localId: '7'})", "false",
            {"warn Fail to use 'localId' in append because it's not a number",
                "erro Fail to erase object, id 0 isn't valid. (Status::InvalidArgument)"},
            Status::InvalidArgument},
        {"list.erase({localId: 2147483647})", "false",
            {"warn 'localId' isn't a valid id", "erro Fail to erase object, id 0 isn't valid. (Status::InvalidArgument)"},
            Status::InvalidArgument},
        {"list.erase(2147483647)", "false",
            {"erro Fail to erase object, id 2147483647 isn't valid. (Status::InvalidArgument)"}, Status::InvalidArgument},
        {"list.erase(5)", "false", {"erro Fail to erase id 5 because id object doesn't exist. (Status::NotFound)"},
            Status::NotFound},
        {"list.erase('7')", "false", {"erro Fail to erase object, id 0 isn't valid. (Status::InvalidArgument)"},
            Status::InvalidArgument},
        {"list.erase(null)", "false", {"erro Fail to erase object, id 0 isn't valid. (Status::InvalidArgument)"},
            Status::InvalidArgument},
        {"list.erase(undefined)", "false", {"erro Fail to erase object, id 0 isn't valid. (Status::InvalidArgument)"},
            Status::InvalidArgument},
        {"list.erase(gadget)", "false", {"erro Fail to erase object, id 0 isn't valid. (Status::InvalidArgument)"},
            Status::InvalidArgument},
    });
}

// Numbers that are no uid are refused, never wrapped onto another item.
TEST_F(QmlListTest, NumbersThatAreNoUidAreRefusedNotWrapped)
{
    // A refused number is reported as id 0, not as the number the script passed.
    const std::string idZero = "erro Fail to erase object, id 0 isn't valid. (Status::InvalidArgument)";
    // The values are chosen so that a careless conversion would hit a real item: 7.9 cut to 7, and
    // 4294967297 or -4294967295 wrapped at 32 bits to 1. Inserting at a wrapped 1 would give
    // AlreadyExists instead of InvalidArgument. In the row lookups, 4294967296 and 0.5 would both
    // become row 0.
    run({
        {"list.erase(7.9)", "false", {idZero}, Status::InvalidArgument},
        {"list.erase(-1)", "false", {idZero}, Status::InvalidArgument},
        {"list.erase(4294967297)", "false", {idZero}, Status::InvalidArgument},
        {"list.erase({localId: 4294967297})", "false", {"warn 'localId' isn't a valid id", idZero},
            Status::InvalidArgument},
        {"list.erase({localId: 1.5})", "false", {"warn 'localId' isn't a valid id", idZero}, Status::InvalidArgument},
        {"list.insert(-4294967295) === null", "true",
            {"erro Fail to insert because uid 0 is invalid (Status::InvalidArgument)"}, Status::InvalidArgument},
        {"list.move({from: 4294967297, to: 10})", "false",
            {"warn 'from' isn't a valid id", "erro Fail to move object, srcId 0 isn't valid. (Status::InvalidArgument)"},
            Status::InvalidArgument},
        {"list.swap({id1: 1, id2: 3.5})", "false",
            {"warn 'id2' isn't a valid id", "erro Fail to swap object, id2 0 isn't valid. (Status::InvalidArgument)"},
            Status::InvalidArgument},
        {"list.get(4294967297) === null && list.get(1.5) === null && list.get(-4294967295) === null", "true", {}},
        {"list.getAtModelId(4294967296) === null && list.getAtModelId(0.5) === null", "true", {}},
    });
}

// An item of another list is refused, not taken for this list's item with the same uid.
TEST_F(QmlListTest, ItemsOfAnotherListAreRefused)
{
    const std::string foreign = "warn Fail to use an object that isn't an item of this list";
    // Both lists hold uid 3. Going by uid alone, the erase would remove this list's own item and
    // the insert would report AlreadyExists.
    run({
        {"list.erase(other.get(3))", "false",
            {foreign, "erro Fail to erase object, id 0 isn't valid. (Status::InvalidArgument)"}, Status::InvalidArgument},
        {"list.insert(other.get(3)) === null", "true",
            {foreign, "erro Fail to insert because uid 0 is invalid (Status::InvalidArgument)"}, Status::InvalidArgument},
        {"list.count", "3", {}},
    });
}

// Insert needs a usable localId, whereas append ignores one and takes a free uid: 2 between 1 and
// 3, then 3 once that has been erased. A text 'object' is passed over silently, while an object or
// array is tried as JSON.
TEST_F(QmlListTest, InsertAndAppendReadLocalIdAndObject)
{
    // The item has no JSON form: it says so itself, then the list inserts it anyway.
    const std::string noParser = "elsewhere warn Please implement a json parser to deserialize ";
    // Completed in the rows by the compact JSON text, so {name: 'x'} appears as {"name":"x"}.
    const std::string noJson = "Fail to deserialize new object from json ";
    run({
        {"list.insert(5).uid", "5", {}},
        {"list.insert({localId: 5}).uid", "5", {}},
        {"list.insert({localId: 5, object: {name: 'x'}}).uid", "5", {noParser + "{\"name\":\"x\"}", "warn " + noJson + "{\"name\":\"x\"}"}},
        {"list.insert({localId: 4, object: 'text', callback: function() { throw 1 }}).uid", "4", {}},
        {"list.insert({localId: 3}) === null", "true",
            {"erro Fail to insert object at 3 because an object already exist there. (Status::AlreadyExists)"},
            Status::AlreadyExists},
        {"list.insert(list.get(3)) === null", "true",
            {"erro Fail to insert object at 3 because an object already exist there. (Status::AlreadyExists)"},
            Status::AlreadyExists},
        {"list.insert({object: {}}) === null", "true",
            {"erro Fail to insert because uid 0 is invalid (Status::InvalidArgument)"},
            Status::InvalidArgument},
        {"list.insert({localId: 0}) === null", "true",
            {"warn 'localId' isn't a valid id", "erro Fail to insert because uid 0 is invalid (Status::InvalidArgument)"},
            Status::InvalidArgument},
        {"list.insert({localId: '5'}) === null", "true",
            {"warn Fail to use 'localId' in append because it's not a number",
                "erro Fail to insert because uid 0 is invalid (Status::InvalidArgument)"},
            Status::InvalidArgument},
        {"list.append().uid", "2", {}},
        {"list.append({localId: 7}).uid", "2", {}},
        {"list.append({object: 'text'}).uid", "2", {}},
        {"list.append({object: [1]}).uid", "2", {noParser + "[1]", "warn " + noJson + "[1]"}},
        {"list.erase(3); list.append(); list.append().uid", "3", {}},
    });
}

// A missing key counts as 0 without a warning, and a bare number such as 5 behaves like an object
// with no keys. Both keys are read before either is checked, so {from: -1, to: 'x'} gives two
// warnings but a single error, about srcId.
TEST_F(QmlListTest, MoveAndSwapReadOnlyTheirKeys)
{
    // Names travel with their items: after swapping 1 and 7, uid 1 has name "7" and uid 7 has name
    // "1", which join as text to "71".
    run({
        {"list.move({from: 1, to: 10}) && list.get(10).name", "1", {}},
        {"list.move({to: 10})", "false", {"erro Fail to move object, srcId 0 isn't valid. (Status::InvalidArgument)"},
            Status::InvalidArgument},
        {"list.move({from: 1})", "false", {"erro Fail to move object, destId 0 isn't valid. (Status::InvalidArgument)"},
            Status::InvalidArgument},
        {"list.move({from: '1', to: 10})", "false",
            {"warn Fail to use 'from' in append because it's not a number",
                "erro Fail to move object, srcId 0 isn't valid. (Status::InvalidArgument)"},
            Status::InvalidArgument},
        {"list.move({from: -1, to: 'x'})", "false",
            {"warn 'from' isn't a valid id", "warn Fail to use 'to' in append because it's not a number",
                "erro Fail to move object, srcId 0 isn't valid. (Status::InvalidArgument)"},
            Status::InvalidArgument},
        {"list.move({from: 3, to: 3})", "false",
            {"erro Fail to move object, destId or srcId are the same (Status::OutOfRange)"}, Status::OutOfRange},
        {"list.move(5)", "false", {"erro Fail to move object, srcId 0 isn't valid. (Status::InvalidArgument)"},
            Status::InvalidArgument},
        {"list.swap({id1: 1, id2: 7}) && list.get(1).name + list.get(7).name", "71", {}},
        {"list.swap({})", "false", {"erro Fail to swap object, id1 0 isn't valid. (Status::InvalidArgument)"},
            Status::InvalidArgument},
        {"list.swap({id1: 1, id2: '2'})", "false",
            {"warn Fail to use 'id2' in append because it's not a number",
                "erro Fail to swap object, id2 0 isn't valid. (Status::InvalidArgument)"},
            Status::InvalidArgument},
        {"list.swap({id1: -1, id2: 2})", "false",
            {"warn 'id1' isn't a valid id", "erro Fail to swap object, id1 0 isn't valid. (Status::InvalidArgument)"},
            Status::InvalidArgument},
        {"list.swap({id1: 1, id2: 2})", "false",
            {"erro Fail to swap id1 1 and id2 2 because id2 doesn't exist. (Status::NotFound)"}, Status::NotFound},
    });
}

TEST_F(QmlListTest, LookupsByUidRowAndItem)
{
    // Logged when a lookup gets something other than a number. The answer is null and the status
    // stays Ok, unlike a refused erase or insert. A number that matches nothing gives null without
    // any message.
    const std::string notNumber = "erro localId isn't a number. Can't get object.";
    // Rows follow uid order, so rows 0, 1 and 2 are uids 1, 3 and 7. getModelId answers -1 for
    // anything that isn't an item, even the plain number 3, so the three calls add up to -3; the
    // gadget also gives -1 but with a warning.
    run({
        {"list.get(3).name", "3", {}},
        {"list.get(0) === null && list.get(5) === null", "true", {}},
        {"list.get('3') === null", "true", {notNumber}},
        {"list.get(undefined) === null", "true", {notNumber}},
        {"[0, 1, 2].map(function(r) { return list.getAtModelId(r).name }).join()", "1,3,7", {}},
        {"list.getAtModelId(3) === null && list.getAtModelId(-1) === null", "true", {}},
        {"list.getAtModelId(true) === null", "true", {notNumber}},
        {"list.getModelId(list.get(7))", "2", {}},
        {"list.getModelId(null) + list.getModelId(undefined) + list.getModelId(3)", "-3", {}},
        {"list.getModelId(gadget)", "-1",
            {"warn getAtModelId called with a QtObject that isn't '_Object' derived class. Or maybe a class not moc or "
             "without Q_OBJECT macro"}},
        // The row is found by uid, as for any item of the element type.
        {"list.getModelId(other.get(3))", "1", {}},
        {"list.count === list.length && list.length === list.size && list.size === 3", "true", {}},
    });
}

} // namespace
} // namespace netrep::test
