/*
 * Checks that a reference keeps to its item while uids, lists and items change around it, and that
 * it announces the changes in a fixed order. The model-side tests build a World, whose receivers
 * write signals into events as text; the first runs a table of single actions and compares return
 * value, events and final state. World connects its receivers last, so its own setup leaves events
 * empty. The last test drives the object side alone.
 */
#include "ListTestSupport.h"
#include "Things.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace netrep::test {
namespace {

// Free has uid 2 but no list, Held follows L at uid 2 and so refers to b, and Absent follows L at
// uid 3, where there is no item.
enum class Start { Free, Held, Absent };

// Lists named "L" (items "a" at 1, "b" at 2) and "M" (item "m" at 2), a gadget list, and a
// reference whose signals are written down as a receiver connected after construction sees them.
struct World {
    // Declared first and so destroyed last: the lists are its children, and the reference is gone
    // before they are deleted with it.
    QObject holder;
    ThingList* list = new ThingList(&holder);
    ThingList* otherList = new ThingList(&holder);
    GadgetList* gadgets = new GadgetList(&holder);
    ThingReference reference;
    std::vector<std::string> events;

    explicit World(Start start)
    {
        list->setObjectName("L");
        otherList->setObjectName("M");
        list->insert(1)->setName("a");
        list->insert(2)->setName("b");
        // Shares uid 2 with b, so switching lists keeps the uid yet finds another item, at row 0
        // instead of row 1.
        otherList->insert(2)->setName("m");
        gadgets->insert(2);
        if (start != Start::Free)
            reference.setListQtObject(list);
        reference.setRefIdQUInt32(start == Start::Absent ? 3 : 2);
        // BaseReference connects its own forwarding in its constructor, ahead of these receivers,
        // so "modelId" is written before the signal that caused it.
        QObject::connect(&reference, &model::BaseReference::modelIdChanged, &holder, [this] { note("modelId"); });
        QObject::connect(&reference, &model::BaseReference::refQtObjectChanged, &holder,
            [this](QObject* item) { note("ref " + name(item)); });
        QObject::connect(&reference, &model::BaseReference::listQtObjectChanged, &holder,
            [this](QObject* changed) { note("list " + name(changed)); });
        QObject::connect(&reference, &model::BaseReference::refIdQtUInt32Changed, &holder,
            [this](uint uid) { note(fmt::format("uid {}", uid)); });
    }
    // Erased items leave through deleteLater and the tests run no event loop, so their deletion is
    // delivered here, before the members go.
    ~World() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void note(std::string text) { events.push_back(std::move(text)); }
    static std::string name(QObject* object)
    {
        if (!object)
            return "null";
        if (auto* thing = qobject_cast<Thing*>(object))
            return thing->name().toStdString();
        return object->objectName().toStdString();
    }
    // The row counts from 0 in uid order: b at uid 2 is row 1 while a is there and row 0 once a is
    // erased; -1 means no item.
    std::string state() const
    {
        return fmt::format("ref {} list {} uid {} row {}", name(reference.refQtObject()), name(reference.listQtObject()),
            reference.refIdQUInt32(), reference.modelIdInt());
    }
};

// One action on a World of its own: result is what the action returns, events must match in full
// and in order, and after is compared with state().
struct ReferenceCase {
    std::string name;
    Start start;
    std::function<bool(World&)> action;
    bool result;
    std::vector<std::string> events;
    std::string after;
};

// A new uid or list is announced before the item it leads to: Held with uid set to 1 gives "uid
// 1", then "ref a". Moving the held item announces the uid alone, since the item stays the same.
// Rows shifted by other items emit nothing, so erasing a takes b from row 1 to row 0 in silence. A
// call that returns false leaves events empty and the state as it was.
TEST(ReferenceTest, FollowsItsItemThroughEveryStateWithTheExactSignals)
{
    using V = std::vector<std::string>;
    // Setting a null item resets the uid to 0, while a null list or an erased item leaves it at 2.
    // An absent uid is resolved by an insertion at it, not by a move onto it.
    const std::vector<ReferenceCase> cases{
        // Free: no list
        {"free: set uid", Start::Free, [](World& w) { return w.reference.setRefIdQUInt32(9); }, true, V{"modelId", "uid 9"},
            "ref null list null uid 9 row -1"},
        {"free: set ref", Start::Free, [](World& w) { return w.reference.setRefQtObject(w.list->item(2)); }, false, V{},
            "ref null list null uid 2 row -1"},
        {"free: set ref null", Start::Free, [](World& w) { return w.reference.setRefQtObject(nullptr); }, false, V{},
            "ref null list null uid 2 row -1"},
        {"free: set list", Start::Free, [](World& w) { return w.reference.setListQtObject(w.list); }, true,
            V{"modelId", "list L", "modelId", "ref b"}, "ref b list L uid 2 row 1"},
        {"free: set list of wrong class", Start::Free, [](World& w) { return w.reference.setListQtObject(w.gadgets); },
            false, V{}, "ref null list null uid 2 row -1"},
        // Held: list L, uid 2, item "b"
        {"held: set uid", Start::Held, [](World& w) { return w.reference.setRefIdQUInt32(1); }, true,
            V{"modelId", "uid 1", "modelId", "ref a"}, "ref a list L uid 1 row 0"},
        {"held: set absent uid", Start::Held, [](World& w) { return w.reference.setRefIdQUInt32(2147483647u); }, true,
            V{"modelId", "uid 2147483647", "modelId", "ref null"}, "ref null list L uid 2147483647 row -1"},
        {"held: set same uid", Start::Held, [](World& w) { return w.reference.setRefIdQUInt32(2); }, false, V{},
            "ref b list L uid 2 row 1"},
        {"held: set ref", Start::Held, [](World& w) { return w.reference.setRefQtObject(w.list->item(1)); }, true,
            V{"modelId", "uid 1", "modelId", "ref a"}, "ref a list L uid 1 row 0"},
        {"held: set ref of another list", Start::Held,
            [](World& w) { return w.reference.setRefQtObject(w.otherList->item(2)); }, false, V{},
            "ref b list L uid 2 row 1"},
        {"held: set ref of wrong class", Start::Held,
            [](World& w) { return w.reference.setRefQtObject(w.gadgets->item(2)); }, false, V{}, "ref b list L uid 2 row 1"},
        {"held: set ref null", Start::Held, [](World& w) { return w.reference.setRefQtObject(nullptr); }, true,
            V{"modelId", "uid 0", "modelId", "ref null"}, "ref null list L uid 0 row -1"},
        {"held: set same list", Start::Held, [](World& w) { return w.reference.setListQtObject(w.list); }, false, V{},
            "ref b list L uid 2 row 1"},
        {"held: set other list", Start::Held, [](World& w) { return w.reference.setListQtObject(w.otherList); }, true,
            V{"modelId", "list M", "modelId", "ref m"}, "ref m list M uid 2 row 0"},
        {"held: set list null", Start::Held, [](World& w) { return w.reference.setListQtObject(nullptr); }, true,
            V{"modelId", "list null", "modelId", "ref null"}, "ref null list null uid 2 row -1"},
        {"held: erase item", Start::Held, [](World& w) { return w.list->eraseImpl(2); }, true, V{"modelId", "ref null"},
            "ref null list L uid 2 row -1"},
        {"held: erase other", Start::Held, [](World& w) { return w.list->eraseImpl(1); }, true, V{},
            "ref b list L uid 2 row 0"},
        {"held: move item", Start::Held, [](World& w) { return w.list->moveImpl(2, 9); }, true, V{"modelId", "uid 9"},
            "ref b list L uid 9 row 1"},
        {"held: move other", Start::Held, [](World& w) { return w.list->moveImpl(1, 5); }, true, V{},
            "ref b list L uid 2 row 0"},
        {"held: swap item", Start::Held, [](World& w) { return w.list->swapImpl(2, 1); }, true, V{"modelId", "uid 1"},
            "ref b list L uid 1 row 0"},
        {"held: list destroyed", Start::Held,
            [](World& w) {
                // The item leaves before the list does, so the null item is announced first and
                // the null list second, and uid 2 is kept. The holder forgets a deleted child, so
                // it won't delete the list again.
                delete w.list;
                return true;
            },
            true, V{"modelId", "ref null", "modelId", "list null"}, "ref null list null uid 2 row -1"},
        // Absent: list L, uid 3, no item there
        {"absent: insert at uid", Start::Absent,
            [](World& w) { return w.list->insert(3, [](Thing* t) { t->setName("c"); }) != nullptr; }, true,
            V{"modelId", "ref c"}, "ref c list L uid 3 row 2"},
        {"absent: insert elsewhere", Start::Absent, [](World& w) { return w.list->insert(4) != nullptr; }, true, V{},
            "ref null list L uid 3 row -1"},
        {"absent: move onto uid", Start::Absent, [](World& w) { return w.list->moveImpl(1, 3); }, true, V{},
            "ref null list L uid 3 row -1"},
        {"absent: swap", Start::Absent, [](World& w) { return w.list->swapImpl(1, 2); }, true, V{},
            "ref null list L uid 3 row -1"},
        {"absent: erase", Start::Absent, [](World& w) { return w.list->eraseImpl(1); }, true, V{},
            "ref null list L uid 3 row -1"},
        {"absent: list destroyed", Start::Absent,
            [](World& w) {
                delete w.list;
                return true;
            },
            true, V{"modelId", "list null"}, "ref null list null uid 3 row -1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        World world(c.start);
        EXPECT_EQ(c.action(world), c.result);
        EXPECT_EQ(world.events, c.events);
        EXPECT_EQ(world.state(), c.after);
    }
}

// The reference drops an erased item but keeps uid 2, so an insertion at 2 gives it the new item
// without another call on the reference.
TEST(ReferenceTest, AnErasedItemComesBackWhenItsUidIsInsertedAgain)
{
    World world(Start::Held);
    Thing* held = world.list->item(2);
    EXPECT_EQ(world.reference.getVariantPathFromRoot(), held->getVariantPathFromRoot());
    world.list->eraseImpl(2);
    EXPECT_FALSE(world.reference.getVariantPathFromRoot().isValid());
    // The function names the item before the reference announces it; named afterwards, the item
    // would be written down with an empty name.
    Thing* again = world.list->insert(2, [](Thing* t) { t->setName("again"); });
    EXPECT_EQ(world.reference.refQtObject(), again);
    EXPECT_EQ(world.events, (std::vector<std::string>{"modelId", "ref null", "modelId", "ref again"}));
}

// A handler may follow another list or let go of the reference while the list notifies.
TEST(ReferenceTest, HandlersMayRewireReferencesWhileTheListNotifies)
{
    World world(Start::Held);
    auto second = std::make_unique<ThingReference>();
    second->setListQtObject(world.list);
    second->setRefIdQUInt32(2);
    // Declared after world, so it is destroyed first, while the list it comes to follow still
    // exists.
    ThingReference third;
    QObject::connect(&world.reference, &model::BaseReference::refQtObjectChanged, &world.holder, [&](QObject* item) {
        // Switching to M finds m at uid 2 and signals again from inside this handler; that nested
        // call must not rewire anything.
        if (item)
            return;
        world.reference.setListQtObject(world.otherList);
        second.reset();
        third.setListQtObject(world.list);
    });
    world.list->eraseImpl(2);
    EXPECT_EQ(world.reference.refQtObject(), world.otherList->item(2));
    // The reference now follows M and second is destroyed, so third is the one observer left.
    EXPECT_EQ(static_cast<obj::ObjectNode*>(world.list)->observerSize(), 1u);
    world.list->insert(2);
    // No uid was set on third, so a new item at uid 2 is not picked up by it.
    EXPECT_EQ(third.refQtObject(), nullptr);
}

TEST(ReferenceTest, ObjectSideFollowsAListWithoutModel)
{
    obj::ObjectList<Item> list;
    obj::ObjectReference<obj::ObjectList<Item>> reference;
    EXPECT_TRUE(reference.setListInternal(&list));
    EXPECT_FALSE(reference.setListInternal(&list));
    // Setting the same list twice must leave a single registration.
    EXPECT_EQ(static_cast<obj::ObjectNode&>(list).observerSize(), 1u);
    // Set before the item exists: the insertion at 3 then fills the reference, and the move to 8
    // carries its uid along.
    reference.setRefIdInternal(3);
    Item* item = list.insert(3);
    EXPECT_EQ(reference.ref(), item);
    list.moveImpl(3, 8);
    EXPECT_EQ(reference.refId(), 8u);
    EXPECT_TRUE(reference.setListInternal(nullptr));
    EXPECT_EQ(static_cast<obj::ObjectNode&>(list).observerSize(), 0u);
    // Letting go of the list keeps the item here, unlike the model side, where "held: set list
    // null" ends with a null item.
    EXPECT_EQ(reference.ref(), item);
}

} // namespace
} // namespace netrep::test
