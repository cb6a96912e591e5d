/*
 * Checks the Qt side of a list: role numbers, the exact order of signals, data and setData, paths,
 * refused JSON and teardown. The fixture owns a ThingList watched by Qt's model tester, and
 * record() turns model and list signals into strings in `events`. A typical test edits the list
 * through insert, eraseImpl, moveImpl or swapImpl and then compares `events`, rows or items with
 * what it expects. Erased items die by deferred deletion, so a test that needs them gone calls
 * runDeferredDeletes first.
 */
#include "Gauge.h"
#include "ListTestSupport.h"
#include "Things.h"
#include "common/testing/WaitFor.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QJSEngine>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace netrep::test {
namespace {

using Status = obj::fbs::Status;

std::vector<std::uint32_t> uidsOf(const ThingList& list)
{
    std::vector<std::uint32_t> uids;
    for (const auto& row : list.rows())
        uids.push_back(row.uid);
    return uids;
}

// Every list of a test is watched by Qt's model tester for as long as it lives.
ThingList* watched(ThingList* list)
{
    // The last argument makes the tester a child of the list, so it is deleted with it. In Fatal
    // mode a broken model rule aborts the test program instead of adding a failure.
    new QAbstractItemModelTester(list, QAbstractItemModelTester::FailureReportingMode::Fatal, list);
    return list;
}

class ModelListTest : public ::testing::Test {
protected:
    // This body runs before the members are destroyed, so items waiting for deletion go while the
    // list and `holder` still exist.
    ~ModelListTest() override { common::testing::runDeferredDeletes(); }

    // Writes down, in order, what a view and the list's listeners see of each change.
    // Every slot also checks that no two rows show the same uid at the moment it runs.
    void record(ThingList& observed)
    {
        // Each slot gets its own copy of `note`, but `observed` is held by reference and must
        // outlive the connections. The uid check runs before the text is stored and uses it to
        // name the moment that failed.
        auto note = [this, &observed](std::string text) {
            expectDistinctUids(observed, text);
            events.push_back(std::move(text));
        };
        QObject::connect(&observed, &QAbstractItemModel::rowsAboutToBeInserted, &holder,
            [note](const QModelIndex&, int first, int last) { note(fmt::format("aboutToInsert {} {}", first, last)); });
        QObject::connect(&observed, &QAbstractItemModel::rowsInserted, &holder,
            [note](const QModelIndex&, int first, int) { note(fmt::format("inserted {}", first)); });
        QObject::connect(&observed, &QAbstractItemModel::rowsAboutToBeRemoved, &holder,
            [note](const QModelIndex&, int first, int) { note(fmt::format("aboutToRemove {}", first)); });
        QObject::connect(&observed, &QAbstractItemModel::rowsRemoved, &holder,
            [note](const QModelIndex&, int first, int) { note(fmt::format("removed {}", first)); });
        // Qt counts the destination row before the moved row is taken out: sending row 0 to the
        // end of three rows reports 3, although it ends in row 2.
        QObject::connect(&observed, &QAbstractItemModel::rowsAboutToBeMoved, &holder,
            [note](const QModelIndex&, int from, int, const QModelIndex&, int to) {
                note(fmt::format("aboutToMove {} {}", from, to));
            });
        QObject::connect(&observed, &QAbstractItemModel::rowsMoved, &holder, [note] { note("moved"); });
        QObject::connect(&observed, &QAbstractItemModel::dataChanged, &holder,
            [note, &observed](const QModelIndex& from, const QModelIndex& to, const QVector<int>& roles) {
                // Qt::UserRole is 256, the "qtObject" role, so this reads the item through the
                // model as a view would. The name in the text proves that the row already holds
                // its new item when the signal fires.
                const auto* item = observed.data(from, Qt::UserRole).value<Thing*>();
                note(fmt::format("dataChanged {} {} roles {} shows {}", from.row(), to.row(), roles.size(),
                    item ? item->name().toStdString() : "-"));
            });
        // The signal's slot reads count() itself, so the text shows the count the list reports at
        // that moment.
        QObject::connect(&observed, &model::BaseList::countChanged, &holder,
            [note, &observed] { note(fmt::format("count {}", observed.count())); });
        QObject::connect(&observed, &model::BaseList::objectInserted, &holder,
            [note](QObject* item) { note("objectInserted " + qobject_cast<Thing*>(item)->name().toStdString()); });
        QObject::connect(&observed, &model::BaseList::objectRemoved, &holder, [note](QObject* item, uint uid) {
            const auto* thing = qobject_cast<Thing*>(item);
            // Two uids are written because they differ: the argument is the uid the item had,
            // while the item itself already answers 0.
            note(fmt::format("objectRemoved {} {} uid now {}", thing->name().toStdString(), uid, thing->uid()));
        });
        QObject::connect(&observed, &model::BaseList::objectMoved, &holder, [note](QObject* item, uint from) {
            note(fmt::format("objectMoved {} from {}", qobject_cast<Thing*>(item)->name().toStdString(), from));
        });
        QObject::connect(&observed, &model::BaseList::objectSwapped, &holder, [note](QObject* first, QObject* second) {
            note(fmt::format("objectSwapped {} {}", qobject_cast<Thing*>(first)->name().toStdString(),
                qobject_cast<Thing*>(second)->name().toStdString()));
        });
    }

    static void expectDistinctUids(const ThingList& observed, const std::string& when)
    {
        // The role is looked up by name, so `observed` must be a list that offers "uid"; a list
        // filtered without it gives no usable role here.
        const int uidRole = observed.roleNames().key("uid");
        std::set<uint> shown;
        for (int row = 0; row < observed.rowCount(); ++row) {
            const uint uid = observed.data(observed.index(row), uidRole).toUInt();
            // insert() returns false in `second` when the uid was seen in an earlier row. EXPECT
            // is used so that the slot still records its event.
            EXPECT_TRUE(shown.insert(uid).second) << "row " << row << " shows uid " << uid << " twice at " << when;
        }
    }

    Thing* add(std::uint32_t uid, const QString& name)
    {
        // The name is set in the init callback, before the list announces the item, so
        // "objectInserted" already shows it.
        return list->insert(uid, [&](Thing* thing) { thing->setName(name); });
    }

    // Members die in reverse order, so `events` goes before `holder`. QObject drops its
    // connections before it deletes its children, so deleting the list, a child of `holder`, no
    // longer reaches slots that write to `events`.
    QObject holder;
    ThingList* list = watched(new ThingList(&holder));
    std::vector<std::string> events;
};

// A role is 257 plus the property's index in the meta-object: objectName has index 0 and role 257,
// name has index 4 and role 261. Role 256 is the item itself.
TEST_F(ModelListTest, RolesFollowPropertyIndexesWithGapsForFilteredAndReservedNames)
{
    const QHash<int, QByteArray> all{{256, "qtObject"}, {257, "objectName"}, {258, "uid"}, {259, "path"},
        {260, "jsonError"}, {261, "name"}, {262, "enabled"}, {263, "weight"}};
    EXPECT_EQ(list->roleNames(), all);

    // Filtered roles keep their numbers, so weight is still 263. The unknown "missing" adds
    // nothing, qtObject stays without being asked for, and the display property answers role 0 in
    // addition to its own.
    ThingList named(nullptr, {"name", "weight", "missing"}, "name");
    EXPECT_EQ(named.roleNames(), (QHash<int, QByteArray>{{0, "display"}, {256, "qtObject"}, {261, "name"}, {263, "weight"}}));

    LogCapture log;
    GadgetList gadgets;
    EXPECT_EQ(gadgets.roleNames().value(262), "label");
    // The refused name leaves its number unused instead of pulling label down from 262 to 261.
    EXPECT_FALSE(gadgets.roleNames().contains(261));
    ASSERT_EQ(log.problems().size(), 1u);
    // rfind with position 0 tests for a prefix, so the rest of the message is left open.
    EXPECT_EQ(log.problems()[0].text.rfind("Can't have model as a role name in List<netrep::test::Gadget>,", 0), 0u);
}

// Insertion: begin, count, end, observers, signal; removal mirrors it and the removed item
// lives until the event loop runs.
TEST_F(ModelListTest, OneChangeReachesViewsObserversAndListenersInOrder)
{
    // These two go in before record(), so they leave no events, and uid 4 then lands between them
    // in row 1.
    add(2, "b");
    add(8, "h");
    record(*list);
    // Observer notices go to the same vector as the signals, which lets the test compare the order
    // between the two kinds.
    NoticeRecorder observer(*list, events);
    Thing* item = list->insert(4, [](Thing* thing) { thing->setName("d"); });
    // Connected only after the insert, so the uid given then is not recorded; the first text it
    // writes is the reset to 0 during the erase.
    QObject::connect(item, &Thing::uidChanged, &holder, [this](uint uid) { events.push_back(fmt::format("uid {}", uid)); });
    EXPECT_EQ(events, (std::vector<std::string>{"aboutToInsert 1 1", "count 3", "inserted 1", "observer registered 4",
                          "objectInserted d"}));

    events.clear();
    // QPointer turns null when the object is deleted, which tells "off the list" apart from
    // "deleted".
    QPointer<Thing> removed = item;
    ASSERT_TRUE(list->eraseImpl(4));
    EXPECT_EQ(events, (std::vector<std::string>{"uid 0", "aboutToRemove 1", "count 2", "removed 1",
                          "observer unregistered 4", "objectRemoved d 4 uid now 0"}));
    ASSERT_FALSE(removed.isNull());
    EXPECT_EQ(list->get(QJSValue(4)), nullptr);
    common::testing::runDeferredDeletes();
    EXPECT_TRUE(removed.isNull());
}

// The items' own uid notices during an exchange are absorbed: views hear of the rows once the
// list holds them again, whole, and moved rows move only when their place changes.
TEST_F(ModelListTest, SwapsAndMovesRepaintWholeRowsAfterTheExchange)
{
    add(1, "a");
    add(2, "b");
    add(3, "c");
    record(*list);
    ASSERT_TRUE(list->swapImpl(1, 3));
    // Rows stay sorted by uid, so a swap moves no row: rows 0 and 2 keep uids 1 and 3 and show
    // each other's item. The 8 roles are all the roles of this list.
    EXPECT_EQ(events, (std::vector<std::string>{"dataChanged 0 0 roles 8 shows c", "dataChanged 2 2 roles 8 shows a",
                          "objectSwapped a c"}));

    events.clear();
    // After the swap "c" holds uid 1 and "a" holds 3. Moving "c" to 10 takes row 0 to destination
    // 3, which becomes row 2. Moving "a" from 3 to 4 keeps it between 2 and 10, so only a repaint
    // follows.
    ASSERT_TRUE(list->moveImpl(1, 10)); // "c" goes last
    ASSERT_TRUE(list->moveImpl(3, 4));  // "a" stays in row 1
    EXPECT_EQ(events, (std::vector<std::string>{"aboutToMove 0 3", "moved", "dataChanged 2 2 roles 8 shows c",
                          "objectMoved c from 1", "dataChanged 1 1 roles 8 shows a", "objectMoved a from 3"}));
    EXPECT_EQ(uidsOf(*list), (std::vector<std::uint32_t>{2, 4, 10}));

    // A swap the list is told of by its parent's manager, not made through swapImpl.
    events.clear();
    // Uids 2, 4 and 10 now hold "b", "a" and "c". This enters through the tree's own swap, and
    // views must still get two whole-row repaints and one objectSwapped.
    ASSERT_TRUE(list->swapReplicatedChildren(2u, 10u));
    EXPECT_EQ(events, (std::vector<std::string>{"dataChanged 0 0 roles 8 shows c", "dataChanged 2 2 roles 8 shows b",
                          "objectSwapped b c"}));
}

TEST_F(ModelListTest, TypedListenersReceiveTheItemsAsTheirType)
{
    std::vector<std::string> seen;
    auto name = [](Thing* item) { return item ? item->name().toStdString() : "null"; };
    list->onInserted(&holder, [&](Thing* item) { seen.push_back("inserted " + name(item)); });
    list->onRemoved(&holder, [&](Thing* item, std::uint32_t uid) { seen.push_back(fmt::format("removed {} {}", name(item), uid)); });
    list->onMoved(&holder, [&](Thing* item, std::uint32_t from) { seen.push_back(fmt::format("moved {} {}", name(item), from)); });
    list->onSwapped(&holder, [&](Thing* first, Thing* second) { seen.push_back("swapped " + name(first) + name(second)); });
    // An empty callback is turned down with false instead of being connected.
    EXPECT_FALSE(list->onInserted(&holder, {}));
    add(1, "a");
    add(2, "b");
    // "b" goes from 2 to 5, then trades places with "a" and holds uid 1, so erasing 1 removes "b"
    // and not "a".
    list->moveImpl(2, 5);
    list->swapImpl(1, 5);
    list->eraseImpl(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"inserted a", "inserted b", "moved b 2", "swapped ab", "removed b 1"}));
}

TEST_F(ModelListTest, PropertyChangesRepaintOnlyTheirRoleAtTheItemsCurrentRow)
{
    ThingList displayed(&holder, {}, "name");
    watched(&displayed);
    Thing* first = displayed.insert(1);
    Thing* second = displayed.insert(2);
    QSignalSpy changes(&displayed, &QAbstractItemModel::dataChanged);
    // takeLast also removes the signal from the spy, so a later isEmpty() speaks only of newer
    // changes. Argument 0 is the first changed index and argument 2 the roles.
    auto last = [&] {
        const auto arguments = changes.takeLast();
        return std::make_pair(arguments[0].toModelIndex().row(), arguments[2].value<QVector<int>>());
    };
    second->setEnabled(true);
    EXPECT_EQ(last(), std::make_pair(1, QVector<int>{262}));
    second->setName("x");
    // `name` is the display property here, so one change repaints role 261 and role 0.
    EXPECT_EQ(last(), std::make_pair(1, QVector<int>{261, 0}));
    // 0x7ffffffe is the largest uid a list takes. `second` moves there and is then swapped to uid
    // 1, which puts it in row 0.
    ASSERT_TRUE(displayed.moveImpl(2, 0x7ffffffe) && displayed.swapImpl(1, 0x7ffffffe));
    changes.clear();
    // The row must be worked out when the change arrives; one remembered from the insert would
    // still say 1.
    second->setName("y"); // now at uid 1, row 0
    EXPECT_EQ(last(), std::make_pair(0, QVector<int>{261, 0}));
    // Emitted by hand on a living item: a signal that belongs to no property must not become a
    // dataChanged.
    emit second->destroyed(second); // a signal that names no role
    EXPECT_TRUE(changes.isEmpty());
    // `first` took the high uid in the swap. Once erased it still lives until the deferred deletes
    // run, so it can be renamed here, and the list must no longer listen.
    ASSERT_TRUE(displayed.eraseImpl(0x7ffffffe));
    first->setName("gone");
    EXPECT_TRUE(changes.isEmpty());
}

TEST_F(ModelListTest, DataAndSetDataAnswerNothingForEveryMiss)
{
    Thing* item = add(5, "e");
    const QModelIndex row = list->index(0);
    EXPECT_EQ(list->data(row, 256).value<Thing*>(), item);
    EXPECT_EQ(list->data(row, 261), QVariant("e"));
    // The misses are a row past the end, an invalid index, role 0 on a list with no display
    // property, roles below 256, and 264, one past the last role.
    for (const auto& [index, role] : std::vector<std::pair<QModelIndex, int>>{
             {list->index(1), 261}, {QModelIndex(), 261}, {row, 0}, {row, 1}, {row, 255}, {row, 264}}) {
        SCOPED_TRACE(fmt::format("row {} role {}", index.row(), role));
        EXPECT_FALSE(list->data(index, role).isValid());
        EXPECT_FALSE(list->setData(index, "z", role));
    }
    EXPECT_FALSE(list->setData(row, QVariant::fromValue(item), 256));
    EXPECT_FALSE(list->setData(row, 9, 263)); // read-only
    EXPECT_TRUE(list->setData(row, "f", 261));
    EXPECT_EQ(item->name(), "f");

    ThingList displayed(&holder, {}, "name");
    displayed.insert(1)->setName("n");
    EXPECT_EQ(displayed.data(displayed.index(0), 0), QVariant("n"));
    // Writing role 0 goes to the display property, so "m" ends up in `name`.
    EXPECT_TRUE(displayed.setData(displayed.index(0), "m", 0));
    EXPECT_EQ(displayed.data(displayed.index(0), 0), QVariant("m"));
}

TEST_F(ModelListTest, DataReadsWhatTheItemsOwnClassCallsAProperty)
{
    LabelList labels(&holder);
    // The item is given "inherited", yet role 261 and the display role must both answer "label". A
    // read that took the value setName was given would fail here.
    labels.insert(1)->setName("inherited");
    for (const int role : {0, 261})
        EXPECT_EQ(labels.data(labels.index(0), role), QVariant("label")) << "role " << role;
}

// Roles of items whose properties come from a table are read through the table's getters, and
// give what the meta-object reads, of the same type; pointers keep the meta-object's reading.
TEST_F(ModelListTest, TableGettersReadEveryRoleAsTheMetaObjectDoes)
{
    GaugeList gauges(&holder);
    Gauge* item = gauges.append();
    // The values are non-zero or non-empty, so a getter that returns a blank value is noticed.
    // Several also need their full type: 1ull << 40 does not fit 32 bits, and 200 and 60000 do not
    // fit signed 8 and 16 bits.
    item->setFlag(true);
    item->setCount(-3);
    item->setTotal(7);
    item->setRatio(0.25);
    item->setLevel(1.5f);
    item->setLabel("gauge");
    item->setTags({"a", "b"});
    item->setLink(QUrl("file:///show"));
    item->setStamp(QDateTime::fromMSecsSinceEpoch(1234567));
    item->setBytes("raw");
    item->setAnything(QVariant(42));
    item->setSignedMid(-9);
    item->setPort(8080);
    item->setMask(0xffff0000u);
    item->setBig(1ull << 40);
    item->setLonger(5);
    item->setShortPort(9);
    item->setWide(1ull << 50);
    item->setOffset(-(1ll << 40));
    item->setOctet(200);
    item->setHalf(60000);
    item->setSizeInternal({0.5, 2});
    item->setPlaceInternal({1, 2, 3});
    item->setHeading({4, 5, 6});
    item->setHandle(77);
    item->setOwner(&holder);
    // A null getter leaves the role to the meta-object. The loop below compares both kinds in the
    // same way.
    EXPECT_NE(Gauge::propertyGetter("label"), nullptr);
    EXPECT_EQ(Gauge::propertyGetter("owner"), nullptr);
    EXPECT_EQ(Gauge::propertyGetter("handle"), nullptr);
    const auto roles = gauges.roleNames();
    for (auto it = roles.constBegin(); it != roles.constEnd(); ++it) {
        // Role 256 gives the item itself and has no property to compare with.
        if (it.key() == 256)
            continue;
        SCOPED_TRACE(it.value().toStdString());
        const QVariant read = gauges.data(gauges.index(0), it.key());
        const QVariant expected = item->property(it.value().constData());
        // The type is compared on its own because QVariant's == may convert, so an int 7 and an
        // unsigned 7 could pass as equal.
        EXPECT_EQ(read.userType(), expected.userType());
        EXPECT_TRUE(read == expected);
    }
}

TEST_F(ModelListTest, ClearRemovesLowestUidFirstAndStartsAgainAtOne)
{
    for (const auto uid : {9u, 2u, 5u})
        add(uid, QString::number(uid));
    EXPECT_EQ(list->freeUidFrom(1), 1u) << "the uid append gives";
    EXPECT_EQ(list->freeUidFrom(2), 3u) << "past the items that hold uids";
    EXPECT_EQ(list->largestUid(), 9u);
    // Nothing lives at uid 4, so this fails and leaves an error status. The Ok checked after
    // clear() therefore comes from clear().
    list->eraseImpl(4);
    record(*list);
    LogCapture log;
    EXPECT_TRUE(list->clear());
    EXPECT_EQ(list->lastStatus(), Status::Ok);
    // Each removal takes row 0, since the next lowest uid moves up into it, and each has its own
    // full round of signals.
    EXPECT_EQ(events, (std::vector<std::string>{"aboutToRemove 0", "count 2", "removed 0", "objectRemoved 2 2 uid now 0",
                          "aboutToRemove 0", "count 1", "removed 0", "objectRemoved 5 5 uid now 0", "aboutToRemove 0",
                          "count 0", "removed 0", "objectRemoved 9 9 uid now 0"}));
    EXPECT_EQ(log.lines().back(), (LogLine{"net.rep.obj.list", "debug", addressOf(static_cast<obj::ObjectNode*>(list)),
                                      "Success clear all objects"}));
    EXPECT_EQ(static_cast<obj::ObjectNode*>(list->append())->uid(), 1u);
}

TEST_F(ModelListTest, JsonFormOfAListIsRefusedWithoutTouchingItems)
{
    add(1, "a");
    LogCapture log;
    // Writing gives an empty string and one logged problem.
    EXPECT_EQ(list->jsonWrite(), QString());
    ASSERT_EQ(log.problems().size(), 1u);
    EXPECT_EQ(log.problems()[0].logger, "net.rep.model.object");
    log.clear();
    QJSEngine engine;
    // A script string that holds JSON, and a number, are refused without even a debug line. Only a
    // real object gets as far as the parser message.
    EXPECT_FALSE(list->jsonRead(engine.evaluate("'{\"a\":1}'")));
    EXPECT_FALSE(list->jsonRead(QJSValue(3)));
    EXPECT_TRUE(log.lines().empty());
    // The parentheses make the script engine read an object literal; a bare {} would be an empty
    // block.
    EXPECT_FALSE(list->jsonRead(engine.evaluate("({})")));
    ASSERT_EQ(log.problems().size(), 1u);
    EXPECT_EQ(log.problems()[0].text, "Please implement a json parser to deserialize {}");
    EXPECT_EQ(list->count(), 1);
}

TEST_F(ModelListTest, PathAndNameComeFromThePlaceInTheTree)
{
    obj::ObjectNode root;
    obj::ObjectNode holderObject;
    ThingList nested;
    nested.setObjectName("things");
    // With no parent the path is an empty list.
    EXPECT_EQ(list->getVariantPathFromRoot().toList(), QVariantList{});
    ASSERT_TRUE(root.registerReplicatedChild(9, static_cast<obj::ObjectNode*>(list)));
    ASSERT_TRUE(root.registerReplicatedChild(4, &holderObject));
    ASSERT_TRUE(holderObject.registerReplicatedChild(1, static_cast<obj::ObjectNode*>(&nested)));
    EXPECT_EQ(list->property("path").toList(), QVariantList{9u});
    // The path lists local uids from the root downwards: 4 for holderObject, then 1 for the nested
    // list.
    EXPECT_EQ(nested.getVariantPathFromRoot().toList(), (QVariantList{4u, 1u}));
    EXPECT_EQ(nested.replicatedObjectName(), "things");
    // The fixture's list outlives `root`, so the tree is taken apart by hand, the inner level
    // first.
    holderObject.unRegisterAllReplicatedChildren();
    root.unRegisterAllReplicatedChildren();
}

TEST_F(ModelListTest, RandomEditsKeepRowsTablesAndUidsInStep)
{
    // The fixed seed lets a failing step be repeated with the same standard library. With only 30
    // uids many calls hit taken or empty places and are refused, which is why results are ignored.
    std::mt19937 random(77);
    std::uniform_int_distribution<std::uint32_t> uids(1, 30);
    std::uniform_int_distribution<int> operations(0, 4);
    // The texts are not compared here; recording is on for the uid check it makes inside each
    // signal.
    record(*list);
    for (int step = 0; step < 1500; ++step) {
        switch (operations(random)) {
        case 0: add(uids(random), "r"); break;
        case 1: list->append(); break;
        case 2: list->eraseImpl(uids(random)); break;
        case 3: list->moveImpl(uids(random), uids(random)); break;
        default: list->swapImpl(uids(random), uids(random)); break;
        }
        ASSERT_NO_FATAL_FAILURE(expectConsistent(*list)) << "after step " << step;
        ASSERT_EQ(list->rowCount(), list->count());
        // Runs the waiting deletions now and then, so erased items also die in the middle of the
        // edits and do not pile up.
        if (step % 100 == 0)
            common::testing::runDeferredDeletes();
    }
}

TEST(ModelListTeardownTest, ObserversFirstThenEachItemLeavesThroughTheRemovalPath)
{
    std::vector<std::string> events;
    QObject outsider;
    QPointer<Thing> survivor;
    auto* list = new ThingList;
    watched(list);
    for (const auto uid : {9u, 2u, 5u})
        list->insert(uid);
    survivor = list->item(9);
    // The item is deleted along with the list before the event loop gets to it.
    list->item(2)->deleteLater(); // a pending deletion that must never run after the list
    NoticeRecorder observer(*list, events);
    QObject::connect(list, &model::BaseList::countChanged, &outsider,
        [&events, list] { events.push_back(fmt::format("count {}", list->count())); });
    // A slot whose context is the list itself must stay silent during teardown, so "self" is
    // missing from the expected events while the outsider's slots still run.
    QObject::connect(list, &model::BaseList::objectRemoved, list, [&events] { events.push_back("self"); });
    QObject::connect(list, &model::BaseList::objectRemoved, &outsider,
        [&events](QObject* item, uint uid) { events.push_back(fmt::format("removed {} alive {}", uid, item != nullptr)); });
    delete list;
    // The observer hears only that the list is destroyed, with no notice per item. Items then
    // leave in uid order, not in the order 9, 2, 5 in which they came.
    EXPECT_EQ(events, (std::vector<std::string>{"observer destroyed", "count 2", "removed 2 alive true", "count 1",
                          "removed 5 alive true", "count 0", "removed 9 alive true"}));
    // Items die together with the list and do not wait for the event loop, so this holds before
    // the deferred deletes run.
    EXPECT_TRUE(survivor.isNull());
    // Runs what is still queued; a deletion left over for item 2 would reach a dead object here.
    common::testing::runDeferredDeletes();
}

} // namespace
} // namespace netrep::test
