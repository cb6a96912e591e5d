/*
 * Tests how a tree of objects follows from one Manager, the authority, to another, the replica,
 * through finished flatbuffers messages, and how the operations behind those messages answer good
 * and bad input. Link observes the authority and, inside each callback, writes, finishes, verifies
 * and handles one message, so the replica has caught up by the time the change returns. The
 * ReplicaOperations tests leave the messages out and call `safeRegister` and its siblings on a
 * fresh Replica per case, comparing the return value, the last status, a logged line and the
 * resulting places. The last status belongs to the latest operation, so it has to be read before
 * the next one, and a RecentLog has to exist before the call whose lines it is to catch.
 */
#include "netrep/test/message/fbs/Item_generated.h"
#include "replication/Logger.h"
#include "netrep/obj/fbs/MoveChild_generated.h"
#include "netrep/obj/fbs/Register_generated.h"
#include "netrep/obj/fbs/Replicate_generated.h"
#include "netrep/obj/fbs/SwapChild_generated.h"
#include "netrep/obj/fbs/UnRegister_generated.h"
#include "replication/obj/Manager.h"
#include "replication/obj/TableObject.h"
#include "replication/serialization/BufferCheck.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>

#include <cstring>
#include <functional>
#include <map>
#include <ostream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace netrep::obj::fbs {
// Statuses by name in failure messages.
void PrintTo(Status status, std::ostream* out)
{
    *out << EnumNameStatus(status);
}
} // namespace netrep::obj::fbs

namespace {

using netrep::Buffer;
using netrep::Flags;
using netrep::obj::Manager;
using netrep::obj::ObjectNode;
using netrep::obj::fbs::Status;
namespace itemFbs = netrep::test::message::fbs;

// A replicated item with one value. It keeps every child it made, also after the child left
// it, so that a test can still look at it; its children refuse reads when it does.
class Item : public netrep::obj::TableObject<itemFbs::Item> {
public:
    explicit Item(std::int64_t initial = 0)
        : value(initial)
    {
    }
    // The children are unregistered in the body, while `made` still owns them: members are
    // destroyed after it, so the base never walks over freed items.
    ~Item() override
    {
        forceDisconnectFromObserverDestructor();
        unRegisterAllReplicatedChildren();
    }

    Item* add(std::uint32_t uid, std::int64_t childValue)
    {
        // Owned through a pointer, so that the address handed to the registration stays good when
        // `made` grows. The registration's result is not looked at: callers pass a local uid that
        // is free under this item.
        made.push_back(std::make_unique<Item>(childValue));
        registerReplicatedChild(uid, made.back().get());
        return made.back().get();
    }
    // The cast holds because the children in these tests are all Items; a null for a free local
    // uid stays null through it.
    Item* child(std::uint32_t uid) const { return static_cast<Item*>(getReplicatedChild(uid)); }

    // Both flag sets are ignored: the one field is written whole, whether for a Register or a
    // Replicate.
    flatbuffers::uoffset_t flatbuffersWrite(flatbuffers::FlatBufferBuilder& builder, const Flags&, const Flags&) const override
    {
        return itemFbs::CreateItem(builder, value).o;
    }
    bool flatbuffersReadTable(const itemFbs::Item& item, const Flags& flags) override
    {
        // The value is taken before the answer is given, so a refused read has still changed it;
        // only the returned false tells the caller.
        value = item.value();
        readFlags = flags;
        return !refuseReads;
    }
    // Has to match the identifier given to the nested buffers that the tests finish or verify
    // themselves.
    const char* flatbuffersIdentifier() const override { return "TItm"; }
    ObjectNode* createReplicatedChild(std::uint32_t) override
    {
        // Null is how an object becomes unimplemented: `safeRegister` then records the unique id
        // with its place instead of an object.
        if (!makesChildren)
            return nullptr;
        made.push_back(std::make_unique<Item>());
        // Handed on before the child is returned, so that its very first read, the one from the
        // Register that made it, is refused too. A child made earlier does not follow a later
        // change of the parent's flag.
        made.back()->refuseReads = refuseReads;
        return made.back().get();
    }

    std::int64_t value;
    // All bits set means never read, which keeps it apart from a read that came with no flags, 0.
    Flags readFlags = ~Flags{0};
    bool makesChildren = true;
    bool refuseReads = false;
    // Only grows: a child that was unregistered stays here until this item is destroyed.
    std::vector<std::unique_ptr<Item>> made;
};

// The last lines the library logged, as "level text".
class RecentLog {
public:
    // The ring keeps 16 lines and drops the oldest first, so a log should be made just before the
    // action it watches.
    RecentLog()
        : _sink(std::make_shared<spdlog::sinks::ringbuffer_sink_st>(16))
    {
        _sink->set_pattern("%l %v");
        netrep::Logger::registerSink(_sink);
    }
    ~RecentLog() { netrep::Logger::unRegisterSink(_sink); }
    // A copy would share the sink, and the first of the two to be destroyed would unregister it
    // for both.
    RecentLog(const RecentLog&) = delete;
    RecentLog& operator=(const RecentLog&) = delete;

    bool has(const std::string& part) const
    {
        // An empty part stands for "no line expected" in the case tables. It matches whatever was
        // logged, also nothing, so it does not prove silence.
        if (part.empty())
            return true;
        for (const auto& line : _sink->last_formatted()) {
            if (line.find(part) != std::string::npos)
                return true;
        }
        return false;
    }

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_st> _sink;
};

using Bytes = std::vector<std::uint8_t>;

// Turns what a writer left in the builder into bytes of their own, and empties the builder for the
// next message.
Bytes finish(flatbuffers::FlatBufferBuilder& builder, flatbuffers::uoffset_t root, const char* identifier)
{
    // A writer that refuses returns 0. The empty bytes then fail verification, the handler gets
    // null, and the refusal shows up as DataLoss on the replica rather than going unnoticed.
    if (root == 0)
        return {};
    builder.Finish(flatbuffers::Offset<flatbuffers::Table>(root), identifier);
    // Copied before the clear, since the builder's pointer is into storage it reuses for the next
    // message.
    Bytes bytes(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize());
    builder.Clear();
    return bytes;
}

// Only points at `bytes`. A verified root points into the same memory, so callers keep the bytes
// in a named variable until the handler has returned.
Buffer view(const Bytes& bytes)
{
    return {bytes.data(), bytes.size()};
}

// Every object under the manager's root by unique id: parent's unique id, local uid, value.
using TreeState = std::map<std::uint32_t, std::tuple<std::uint32_t, std::uint32_t, std::int64_t>>;

// Walks down from the root, so an id that the manager holds for an object outside the tree does
// not appear here; a test that cares compares the manager's size as well. The map orders by unique
// id, so the order of the walk has no part in a comparison. The manager needs a root, and all
// objects must be Items.
TreeState stateOf(const Manager& manager)
{
    TreeState state;
    std::vector<const ObjectNode*> stack{manager.root()};
    while (!stack.empty()) {
        const auto* object = stack.back();
        stack.pop_back();
        state[manager.getUniqueId(object)] = {manager.getUniqueId(object->replicatedParent()), object->uid(),
            static_cast<const Item*>(object)->value};
        for (const auto& [uid, child] : object->replicatedChildren())
            stack.push_back(child);
    }
    return state;
}

// Carries every change the authority reports to the replica as a finished message, at once.
class Link : public Manager::Observer {
public:
    Link(Manager& authority, Manager& replica)
        : _authority(authority)
        , _replica(replica)
    {
    }

    // The authority writes and the replica handles, all within the callback. For a child 10 at
    // local uid 1 of the root, the replica holds an object with the same unique id, place and
    // value before `add` or `setRoot` goes on.
    void onObjectRegistered(const std::uint32_t& parentUniqueId, const std::uint32_t& uniqueId, const ObjectNode* object) override
    {
        const auto bytes = finish(_builder, _authority.flatbuffersWriteRegister(_builder, parentUniqueId, uniqueId, object),
            Manager::flatbuffersRegisterIdentifier());
        record(_replica.flatbuffersHandleRegister(Manager::flatbuffersRegisterGetVerifiedRoot(view(bytes))));
    }
    // The object itself is not needed: the message names it by its unique id and by its place, and
    // the handler checks the two against each other.
    void onObjectUnRegistered(const std::uint32_t& parentUniqueId, const std::uint32_t& uniqueId, const ObjectNode*,
        const std::uint32_t& localUid) override
    {
        const auto bytes = finish(_builder, _authority.flatbuffersWriteUnRegister(_builder, parentUniqueId, uniqueId, localUid),
            Manager::flatbuffersUnRegisterIdentifier());
        record(_replica.flatbuffersHandleUnRegister(Manager::flatbuffersUnRegisterGetVerifiedRoot(view(bytes))));
    }
    // `from` and `to` are local uids under the parent; the unique id of the child stays what it
    // was.
    void onObjectChildMoved(const std::uint32_t& parentUniqueId, const std::uint32_t& from, const std::uint32_t& to) override
    {
        const auto bytes = finish(_builder, _authority.flatbuffersWriteMoveChild(_builder, parentUniqueId, from, to),
            Manager::flatbuffersMoveChildIdentifier());
        record(_replica.flatbuffersHandleMoveChild(Manager::flatbuffersMoveChildGetVerifiedRoot(view(bytes))));
    }
    void onObjectChildSwapped(const std::uint32_t& parentUniqueId, const std::uint32_t& uid1, const std::uint32_t& uid2) override
    {
        const auto bytes = finish(_builder, _authority.flatbuffersWriteSwapChild(_builder, parentUniqueId, uid1, uid2),
            Manager::flatbuffersSwapChildIdentifier());
        record(_replica.flatbuffersHandleSwapChild(Manager::flatbuffersSwapChildGetVerifiedRoot(view(bytes))));
    }
    // Not a callback of the observer: the test passes it what `replicateObjects` hands out, so it
    // works also once the link has stopped observing.
    void replicate(std::uint32_t uniqueId, const ObjectNode* object)
    {
        const auto bytes = finish(_builder, _authority.flatbuffersWriteReplicate(_builder, uniqueId, object),
            Manager::flatbuffersReplicateIdentifier());
        record(_replica.flatbuffersHandleReplicate(Manager::flatbuffersReplicateGetVerifiedRoot(view(bytes))));
    }

    // "ok" per message handled, or what failed.
    std::vector<std::string> outcomes;

private:
    // A handler can return true with a status other than Ok, as for an unimplemented object, so
    // both are needed for "ok"; otherwise the status's name is kept and shows in the failed
    // comparison.
    void record(bool handled)
    {
        outcomes.push_back(handled && _replica.lastError() == Status::Ok ? "ok" : Manager::statusName(_replica.lastError()));
    }

    Manager& _authority;
    Manager& _replica;
    // Shared by all the messages, one at a time: `finish` leaves it empty after each.
    flatbuffers::FlatBufferBuilder _builder;
};

// An authority whose every change reaches a replica through the link.
class LinkedReplica : public testing::Test {
protected:
    // The link observes before the authority has a root, so the registrations that a test's
    // `setRoot` reports go to the replica as well. The replica takes its role and its own root
    // first, because a replica without a root refuses the structure messages with
    // FailedPrecondition.
    LinkedReplica()
    {
        replica.setIsNetworkReplicated(true);
        replica.setRoot(&replicaRoot);
        authority.observe(&link);
    }

    void replicateChanges()
    {
        authority.replicateObjects([this](std::uint32_t id, const ObjectNode* object) { link.replicate(id, object); }, true);
    }

    // The roots come before the managers, so they are destroyed after them; the link, declared
    // last, goes first.
    Item authorityRoot;
    Item replicaRoot;
    Manager authority;
    Manager replica;
    Link link{authority, replica};
};

TEST_F(LinkedReplica, ReplicaFollowsTheAuthorityThroughEveryMessage)
{
    // The tree is built before the manager knows it, so nothing is sent yet. `setRoot` then
    // reports what is there, and parents have to come before their children: a Register whose
    // parent is unknown fails with NotFound.
    Item* first = authorityRoot.add(1, 10);
    Item* second = authorityRoot.add(2, 20);
    second->add(1, 21);
    authority.setRoot(&authorityRoot);
    EXPECT_EQ(stateOf(replica), stateOf(authority));

    authorityRoot.add(3, 30);
    // The second item goes to local uid 5, then the first and the third trade places, so the
    // root's children end as third at 1, first at 3 and second at 5.
    authorityRoot.moveReplicatedChild(2u, 5u);
    authorityRoot.swapReplicatedChildren(1u, 3u);
    // The parent has changed its local uid by now, which does not matter, as the message names it
    // by unique id.
    second->unRegisterReplicatedChild(1u);
    EXPECT_EQ(stateOf(replica), stateOf(authority));

    first->value = 11;
    // `value` is a plain field, so a change to it has to be marked by hand before it is
    // replicated.
    first->setReplicatedAttributeChanged(0);
    replicateChanges();
    EXPECT_EQ(stateOf(replica), stateOf(authority));
    EXPECT_EQ(std::get<2>(stateOf(replica).at(authority.getUniqueId(first))), 11);
    // The first item was last read from the Replicate, where the mark on attribute 0 arrives as
    // the flags 2. The second was read from its Register alone, with flags 0, which differs from
    // the initial value and so shows that the read took place.
    EXPECT_EQ(static_cast<Item*>(replica.get(authority.getUniqueId(first)))->readFlags, 2u);
    EXPECT_EQ(static_cast<Item*>(replica.get(authority.getUniqueId(second)))->readFlags, 0u);

    // Four Registers as the root is set (the root, its two children and the grandchild), one each
    // for the add, the move, the swap and the unregistration, and one Replicate: 4 + 4 + 1 = 9.
    EXPECT_EQ(link.outcomes, std::vector<std::string>(9, "ok"));
}

// An UnRegister whose local uid or parent is not the object's own once took the object's ids
// and then removed whichever child sat at that local uid: the replica kept a child without an
// id and an id for a child it no longer had. Such a message changes nothing.
TEST_F(LinkedReplica, AnUnRegisterNamingAnotherPlaceChangesNothing)
{
    Item* first = authorityRoot.add(1, 10);
    authorityRoot.add(2, 20)->add(1, 21);
    authorityRoot.add(3, 30);
    authority.setRoot(&authorityRoot);
    // From here the test writes its own messages; nothing more arrives through the observer.
    authority.stopObserve(&link);
    const TreeState before = stateOf(replica);
    ASSERT_EQ(before, stateOf(authority));

    const std::uint32_t third = authority.getUniqueId(authorityRoot.child(3));
    const std::uint32_t second = authority.getUniqueId(authorityRoot.child(2));
    struct Wrong {
        const char* name;
        std::uint32_t parentId;
        std::uint32_t localId;
    };
    // The object is the third child, whose own place is local uid 3 of parent 1. The first and the
    // last case name a place where another child sits, the one that must not be removed; the
    // middle one names an empty place.
    for (const Wrong& wrong : {Wrong{"another child's local uid", 1, 2}, Wrong{"a free local uid", 1, 9},
             Wrong{"another parent", second, 1}}) {
        SCOPED_TRACE(wrong.name);
        flatbuffers::FlatBufferBuilder builder;
        const auto bytes = finish(builder, authority.flatbuffersWriteUnRegister(builder, wrong.parentId, third, wrong.localId),
            Manager::flatbuffersUnRegisterIdentifier());
        // Made after the message is written, so that a match comes from the handling.
        RecentLog log;
        EXPECT_FALSE(replica.flatbuffersHandleUnRegister(Manager::flatbuffersUnRegisterGetVerifiedRoot(view(bytes))));
        EXPECT_EQ(replica.lastError(), Status::InvalidArgument);
        EXPECT_TRUE(log.has(fmt::format("object {} is not the child at localId {} of parent {}", third,
            wrong.localId, wrong.parentId)));
        EXPECT_EQ(stateOf(replica), before);
        // The state is gathered from the tree, so it alone would miss an id that still names an
        // object no longer in it. Equal sizes close that gap in both directions.
        EXPECT_EQ(replica.size(), before.size());
    }

    // An ordinary change still arrives after the refusals, at the object with the same id.
    first->value = 11;
    first->setReplicatedAttributeChanged(0);
    replicateChanges();
    EXPECT_EQ(stateOf(replica), stateOf(authority));
    // Five Registers (the root and four items) and this one Replicate. The refused messages went
    // to the replica directly and are not among the outcomes.
    EXPECT_EQ(link.outcomes, std::vector<std::string>(6, "ok"));
}

// The nested buffer starts on its own alignment inside the message, so a reader can use it in
// place; the table carries the ids as given and the object's own local uid.
TEST(ReplicationMessages, RegisterCarriesAnAlignedNestedBuffer)
{
    Item root;
    Item* child = root.add(7, -5);
    Manager authority;
    authority.setRoot(&root);
    // Buffers are built from the back, so each byte pushed first moves what is written after it.
    // Going through all eight remainders keeps the nested buffer from being aligned by luck.
    for (int padding = 0; padding < 8; ++padding) {
        flatbuffers::FlatBufferBuilder builder;
        for (int i = 0; i < padding; ++i)
            builder.PushElement<std::uint8_t>(0);
        const auto bytes = finish(builder, authority.flatbuffersWriteRegister(builder, 1, 2, child), "OjRg");
        const auto* message = Manager::flatbuffersRegisterGetVerifiedRoot(view(bytes));
        ASSERT_NE(message, nullptr);
        // The identifier follows the 4 bytes of the root offset.
        EXPECT_EQ(std::memcmp(bytes.data() + 4, "OjRg", 4), 0);
        EXPECT_EQ(message->parentUniqueId(), 1u);
        EXPECT_EQ(message->objectUniqueId(), 2u);
        EXPECT_EQ(message->localId(), 7u);
        const auto* nested = message->nestedBuffer();
        ASSERT_NE(nested, nullptr);
        // Measured from the start of the message, not as an address: it is aligned in memory when
        // the message's own start is.
        EXPECT_EQ((nested->data() - bytes.data()) % 8, 0);
        // To the message the nested buffer is mere bytes, so a valid outer message says nothing
        // about it; it has an identifier of its own and is verified on its own.
        const auto* item = netrep::serialization::verifiedRoot<itemFbs::Item>({nested->data(), nested->size()}, "TItm", *netrep::Logger::OBJECT, nullptr);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->value(), -5);
    }
}

// The authority writes structure messages and refuses to handle them, a replica does the reverse,
// and Replicate is open to both in both directions.
TEST(ReplicationMessages, RolesDecideWhoWritesAndWhoHandles)
{
    Item root;
    Item* child = root.add(1, 5);
    Manager authority;
    authority.setRoot(&root);
    flatbuffers::FlatBufferBuilder builder;
    // All five are written while the child's value is 5, and each `finish` clears the shared
    // builder for the next.
    const auto registerBytes = finish(builder, authority.flatbuffersWriteRegister(builder, 1, 2, child), "OjRg");
    const auto unRegisterBytes = finish(builder, authority.flatbuffersWriteUnRegister(builder, 1, 2, 1), "OjUn");
    const auto moveBytes = finish(builder, authority.flatbuffersWriteMoveChild(builder, 1, 1, 2), "OjCM");
    const auto swapBytes = finish(builder, authority.flatbuffersWriteSwapChild(builder, 1, 1, 2), "OjCS");
    const auto replicateBytes = finish(builder, authority.flatbuffersWriteReplicate(builder, 2, child), "OjRp");

    const auto structureHandlers = [&](Manager& manager) {
        // The elements of a braced list are evaluated in order, so the last status read afterwards
        // is that of the swap.
        return std::vector<bool>{
            manager.flatbuffersHandleRegister(Manager::flatbuffersRegisterGetVerifiedRoot(view(registerBytes))),
            manager.flatbuffersHandleUnRegister(Manager::flatbuffersUnRegisterGetVerifiedRoot(view(unRegisterBytes))),
            manager.flatbuffersHandleMoveChild(Manager::flatbuffersMoveChildGetVerifiedRoot(view(moveBytes))),
            manager.flatbuffersHandleSwapChild(Manager::flatbuffersSwapChildGetVerifiedRoot(view(swapBytes))),
        };
    };
    EXPECT_EQ(structureHandlers(authority), std::vector<bool>(4, false));
    EXPECT_EQ(authority.lastError(), Status::FailedPrecondition);
    // The root and the child are both still there, so the refused UnRegister did not take effect.
    EXPECT_EQ(authority.size(), 2u);
    // Set to something other than what the message carries, so that the 5 below can only come from
    // reading it.
    child->value = 0;
    EXPECT_TRUE(authority.flatbuffersHandleReplicate(Manager::flatbuffersReplicateGetVerifiedRoot(view(replicateBytes))));
    EXPECT_EQ(authority.lastError(), Status::Ok);
    EXPECT_EQ(child->value, 5);

    // The role alone is not enough: without a root the same status comes back as for the wrong
    // role.
    Manager rootless;
    rootless.setIsNetworkReplicated(true);
    EXPECT_EQ(structureHandlers(rootless), std::vector<bool>(4, false));
    EXPECT_EQ(rootless.lastError(), Status::FailedPrecondition);

    Item replicaRoot;
    Manager replica;
    replica.setIsNetworkReplicated(true);
    replica.setRoot(&replicaRoot);
    // The offset 0 is the refusal. The arguments are those the authority wrote messages from
    // above, so the role makes the difference.
    EXPECT_EQ(replica.flatbuffersWriteRegister(builder, 1, 2, child), 0u);
    EXPECT_EQ(replica.flatbuffersWriteUnRegister(builder, 1, 2, 1), 0u);
    EXPECT_EQ(replica.flatbuffersWriteMoveChild(builder, 1, 1, 2), 0u);
    EXPECT_EQ(replica.flatbuffersWriteSwapChild(builder, 1, 1, 2), 0u);
    // Neither the object nor the id 2 is registered with this manager; the writer takes both as
    // given.
    EXPECT_NE(replica.flatbuffersWriteReplicate(builder, 2, child), 0u);
}

// An id is refused at either end of its range: 0 and 4294967295 for unique ids, 0 and 2147483647
// for local uids. A move or swap of a place with itself is refused too, as is a missing object.
TEST(ReplicationMessages, WritersRefuseWhatNoReplicaCouldApply)
{
    Item root;
    Manager authority;
    authority.setRoot(&root);
    flatbuffers::FlatBufferBuilder builder;
    EXPECT_EQ(authority.flatbuffersWriteRegister(builder, 1, 0, &root), 0u);
    EXPECT_EQ(authority.flatbuffersWriteRegister(builder, 1, 4294967295u, &root), 0u);
    EXPECT_EQ(authority.flatbuffersWriteRegister(builder, 1, 2, nullptr), 0u);
    EXPECT_EQ(authority.flatbuffersWriteUnRegister(builder, 1, 0, 1), 0u);
    EXPECT_EQ(authority.flatbuffersWriteMoveChild(builder, 1, 3, 3), 0u);
    EXPECT_EQ(authority.flatbuffersWriteMoveChild(builder, 1, 0, 3), 0u);
    EXPECT_EQ(authority.flatbuffersWriteSwapChild(builder, 1, 2, 2), 0u);
    EXPECT_EQ(authority.flatbuffersWriteSwapChild(builder, 1, 2, 2147483647u), 0u);
    EXPECT_EQ(authority.flatbuffersWriteReplicate(builder, 0, &root), 0u);
    EXPECT_EQ(authority.flatbuffersWriteReplicate(builder, 1, nullptr), 0u);
}

// A replica holding: root #1 with A (local 1, #2, value 20) and B (local 2, #3, value 30), a
// persistent child at local 8 that the manager has not registered, unimplemented #7 at (1, 4)
// and #8 at (1, 5), and an unimplemented parent #9 at (1, 6) holding #10 at (9, 1).
struct Replica {
    // Declared before the root, which points at it as a child, so that it is destroyed later.
    Item persistent{80};
    Item root;
    Manager manager;

    Replica()
    {
        // Put in the root directly, so it is a child without a unique id there until a Register
        // for local uid 8 gives it one.
        root.registerPersistentChild(8, &persistent);
        manager.setIsNetworkReplicated(true);
        manager.setRoot(&root);
        // The arguments are the parent's unique id, the object's unique id and its local uid. The
        // callback gets the object and fills it in, where a message would read its nested buffer.
        manager.safeRegister(1, 2, 1, [](ObjectNode* object) { static_cast<Item*>(object)->value = 20; });
        manager.safeRegister(1, 3, 2, [](ObjectNode* object) { static_cast<Item*>(object)->value = 30; });
        // Takes a unique id and the place it would have, as parent and local uid; no object is
        // made.
        manager.insertUnImplementedId(7, {1, 4});
        manager.insertUnImplementedId(8, {1, 5});
        manager.insertUnImplementedId(9, {1, 6});
        // The parent is itself only a record, so no object can be looked up for it.
        manager.insertUnImplementedId(10, {9, 1});
    }

    // Null when the root has no child there; an unimplemented id at that place does not count as
    // one.
    Item* at(std::uint32_t uid) const { return root.child(uid); }
    std::uint32_t idAt(std::uint32_t uid) const { return manager.getUniqueId(root.getReplicatedChild(uid)); }
    // As a pair, so that the checks can compare both halves with one Place.
    std::pair<std::uint32_t, std::uint32_t> placeOf(std::uint32_t uniqueId) const
    {
        const auto place = manager.getIdUnImplementedInfo(uniqueId);
        return {place.parentUniqueId, place.localUid};
    }
};

using Place = std::pair<std::uint32_t, std::uint32_t>;

// One operation and all that is expected of it. `result` true does not mean that an object
// changed: a message for an unimplemented object counts as handled, with the status UnImplemented.
// `log` is a part of one line, or empty when none is asked for, and `check` may be null.
struct Case {
    const char* name;
    std::function<bool(Manager&)> act;
    bool result;
    Status status;
    const char* log;
    std::function<void(Replica&)> check;
};

void runCases(const std::vector<Case>& cases)
{
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        // A new one for each case, so no case sees what another did and their order is free. It
        // comes before the log, which keeps its setup's lines out.
        Replica replica;
        RecentLog log;
        EXPECT_EQ(item.act(replica.manager), item.result);
        EXPECT_EQ(replica.manager.lastError(), item.status);
        EXPECT_TRUE(log.has(item.log)) << item.log;
        if (item.check)
            item.check(replica);
    }
}

TEST(ReplicaOperations, Register)
{
    const auto reg = [](std::uint32_t p, std::uint32_t o, std::uint32_t l) {
        // Captured by value, because the ids are parameters of the outer call and are gone when
        // `runCases` runs the operation. The other makers of operations in these tests do the same
        // for that reason.
        return [=](Manager& manager) { return manager.safeRegister(p, o, l, nullptr); };
    };
    // Where no object can be made, the id is recorded instead and the call succeeds: 11 under the
    // unimplemented parent 9 ends at (9, 2). An id that already has a record fails with Internal
    // and keeps its old place, as 10 stays at (9, 1).
    runCases({
        {"parent id 0", reg(0, 5, 3), false, Status::InvalidArgument,
            "because parentUniqueId 0 is invalid (Status::InvalidArgument)", nullptr},
        {"parent id invalid", reg(4294967295u, 5, 3), false, Status::InvalidArgument,
            "because parentUniqueId 4294967295 is invalid (Status::InvalidArgument)", nullptr},
        {"object id invalid", reg(1, 0, 3), false, Status::InvalidArgument,
            "because objectUniqueId 0 is invalid (Status::InvalidArgument)", nullptr},
        {"local id invalid", reg(1, 5, 2147483647u), false, Status::InvalidArgument,
            "because object's localId 2147483647 is invalid (Status::InvalidArgument)", nullptr},
        {"parent missing", reg(50, 5, 3), false, Status::NotFound,
            "because object's parent with unique id 50 doesn't exist. (Status::NotFound)", nullptr},
        {"parent unimplemented", reg(9, 11, 2), true, Status::UnImplemented,
            "because object's parent 9 is an unimplemented object. (Status::UnImplemented)", [](Replica& r) { EXPECT_EQ(r.placeOf(11), Place(9, 2)); }},
        {"parent unimplemented, id already recorded", reg(9, 10, 2), false, Status::Internal,
            "But id 10 is already registered as an unimplemented id. (Status::Internal)",
            [](Replica& r) { EXPECT_EQ(r.placeOf(10), Place(9, 1)); }},
        {"parent cannot make the child",
            [](Manager& m) {
                // Makes the root answer null for the new child, so that id 12 is recorded at (1,
                // 3).
                static_cast<Item*>(m.root())->makesChildren = false;
                return m.safeRegister(1, 12, 3, nullptr);
            },
            true, Status::UnImplemented, "get or create object with localid 3. Maybe object isn't implemented.",
            [](Replica& r) { EXPECT_EQ(r.placeOf(12), Place(1, 3)); }},
        {"parent cannot make the child, id already recorded",
            [](Manager& m) {
                // The same, but id 7 already has its record from the setup, so it cannot be
                // recorded a second time.
                static_cast<Item*>(m.root())->makesChildren = false;
                return m.safeRegister(1, 7, 3, nullptr);
            },
            false, Status::Internal, "Object 7 was already in the unimplemented id list", nullptr},
        {"unique id in use", reg(1, 2, 3), false, Status::Internal, "Fail to registerReplicatedObject",
            [](Replica& r) {
                // The failed call must leave no child at local uid 3, and id 2 must still name the
                // child that had it.
                EXPECT_EQ(r.at(3), nullptr);
                EXPECT_EQ(r.manager.get(2), r.at(1));
            }},
        {"child already in the parent",
            [](Manager& m) { return m.safeRegister(1, 20, 8, [](ObjectNode* o) { static_cast<Item*>(o)->value = 81; }); },
            true, Status::Ok, "", [](Replica& r) {
                // The child already at local uid 8 gets the id, rather than a new one being made,
                // and the callback runs on it: 80 becomes 81.
                EXPECT_EQ(r.manager.get(20), &r.persistent);
                EXPECT_EQ(r.persistent.value, 81);
            }},
        {"new child", reg(1, 21, 3), true, Status::Ok, "",
            [](Replica& r) { EXPECT_EQ(r.idAt(3), 21u); }},
        {"root again", reg(0, 1, 0), true, Status::Ok, "",
            [](Replica& r) {
                // Registering the root's own id starts the manager over: of the root and its two
                // registered children only the root is left. Parent 0 and local uid 0, refused for
                // other objects, are accepted here.
                EXPECT_EQ(r.manager.size(), 1u);
                EXPECT_EQ(r.manager.get(1), &r.root);
            }},
    });
}

TEST(ReplicaOperations, UnRegister)
{
    const auto unreg = [](std::uint32_t p, std::uint32_t i, std::uint32_t l) {
        return [=](Manager& manager) { return manager.safeUnRegister(p, i, l); };
    };
    // For an unimplemented object or parent the record of the id is dropped, and the call returns
    // true with the status UnImplemented.
    runCases({
        {"id invalid", unreg(1, 0, 1), false, Status::InvalidArgument,
            "'UnRegister' message because id 0 is invalid. (Status::InvalidArgument)", nullptr},
        {"parent id invalid", unreg(0, 2, 1), false, Status::InvalidArgument,
            "'UnRegister' message because parentId 0 is invalid. (Status::InvalidArgument)", nullptr},
        {"local id invalid", unreg(1, 2, 0), false, Status::InvalidArgument,
            "'UnRegister' message because localId 0 is invalid. (Status::InvalidArgument)", nullptr},
        {"parent unimplemented", unreg(9, 10, 1), true, Status::UnImplemented,
            "because object's parent 9 is an unimplemented object.",
            [](Replica& r) { EXPECT_FALSE(r.manager.isIdUnImplemented(10)); }},
        {"parent missing", unreg(50, 2, 1), false, Status::NotFound,
            "because object's parent 50 doesn't exist. (Status::NotFound)", nullptr},
        {"object unimplemented", unreg(1, 7, 4), true, Status::UnImplemented,
            "because object 7 is an unimplemented object.",
            [](Replica& r) { EXPECT_FALSE(r.manager.isIdUnImplemented(7)); }},
        {"object unknown", unreg(1, 60, 1), false, Status::Internal,
            "Fail to unregister id 60 from manager while handling 'UnRegister' message, continue.(Status::Internal)",
            nullptr},
        {"object", unreg(1, 2, 1), true, Status::Ok, "",
            [](Replica& r) {
                // The child must be gone both from its parent and from the ids, and its neighbour
                // must keep its own id.
                EXPECT_EQ(r.at(1), nullptr);
                EXPECT_EQ(r.manager.get(2), nullptr);
                EXPECT_EQ(r.idAt(2), 3u);
            }},
        {"root, whatever the other fields say", unreg(77, 1, 0), true, Status::Ok, "",
            [](Replica& r) {
                // Parent 77 does not exist and local uid 0 is no child's, yet neither is an error:
                // the root's id is recognised before they are looked at. Its children leave, the
                // persistent one too, while the root stays registered.
                EXPECT_EQ(r.root.replicatedChildrenCount(), 0u);
                EXPECT_EQ(r.manager.size(), 1u);
            }},
    });
}

TEST(ReplicaOperations, MoveChild)
{
    const auto move = [](std::uint32_t p, std::uint32_t f, std::uint32_t t) {
        return [=](Manager& manager) { return manager.safeMoveChild(p, f, t); };
    };
    // A destination is taken when a child or an unimplemented id holds it, so local uid 4, where
    // only the record of 7 stands, refuses the move. Under an unimplemented parent the call
    // returns true but moves nothing: 10 stays at (9, 1) although `from` names its place.
    runCases({
        {"parent id invalid", move(0, 1, 3), false, Status::InvalidArgument,
            "'MoveChild' message because parentId 0 is invalid. (Status::InvalidArgument)", nullptr},
        {"from invalid", move(1, 0, 3), false, Status::InvalidArgument,
            "'MoveChild' message because from 0 is invalid. (Status::InvalidArgument)", nullptr},
        {"to invalid", move(1, 1, 0), false, Status::InvalidArgument,
            "'MoveChild' message because to 0 is invalid. (Status::InvalidArgument)", nullptr},
        {"from equals to", move(1, 1, 1), false, Status::OutOfRange,
            "'MoveChild' message because from==to (1). (Status::OutOfRange)", nullptr},
        {"parent unimplemented", move(9, 1, 2), true, Status::UnImplemented,
            "because parent 9 is an unimplemented object.",
            [](Replica& r) { EXPECT_EQ(r.placeOf(10), Place(9, 1)); }},
        {"parent missing", move(50, 1, 2), false, Status::NotFound,
            "'MoveChild' message because parent 50 doesn't exist. (Status::NotFound)", nullptr},
        {"to holds a child", move(1, 1, 2), false, Status::AlreadyExists,
            "because parent 1 already have a child with id 2. Can't move object from 1 (Status::AlreadyExists)",
            nullptr},
        {"to holds an unimplemented id", move(1, 1, 4), false, Status::AlreadyExists,
            "because parent 1 already have a child with id 4.", [](Replica& r) { EXPECT_EQ(r.idAt(1), 2u); }},
        {"child", move(1, 1, 3), true, Status::Ok, "",
            [](Replica& r) {
                // The unique id goes with the object: 2 is now found at local uid 3, and local uid
                // 1 is free.
                EXPECT_EQ(r.at(1), nullptr);
                EXPECT_EQ(r.idAt(3), 2u);
            }},
        {"unimplemented child", move(1, 4, 3), true, Status::UnImplemented,
            "Handle 'MoveChild' of an unimplemented id 7 (Status::UnImplemented)",
            [](Replica& r) { EXPECT_EQ(r.placeOf(7), Place(1, 3)); }},
        {"nothing at from", move(1, 3, 9), false, Status::NotFound,
            "because parent 1 doesn't have any child with id 3. (Status::NotFound)", nullptr},
    });
}

TEST(ReplicaOperations, SwapChild)
{
    const auto swap = [](std::uint32_t p, std::uint32_t a, std::uint32_t b) {
        return [=](Manager& manager) { return manager.safeSwapChild(p, a, b); };
    };
    // Both places must hold something, a child or a record. Under the unimplemented parent 9 only
    // local uid 1 does, so the swap with 2 fails and the record stays where it was.
    runCases({
        {"parent id invalid", swap(0, 1, 2), false, Status::InvalidArgument,
            "'SwapChild' message because parentId 0 is invalid.", nullptr},
        {"id1 invalid", swap(1, 0, 2), false, Status::InvalidArgument,
            "'SwapChild' message because id1 0 is invalid.", nullptr},
        {"id2 invalid", swap(1, 1, 2147483647u), false, Status::InvalidArgument,
            "'SwapChild' message because id2 2147483647 is invalid.", nullptr},
        {"equal ids", swap(1, 2, 2), false, Status::OutOfRange,
            "'SwapChild' message because id1==id2 (2). (Status::OutOfRange)", nullptr},
        {"parent missing", swap(50, 1, 2), false, Status::NotFound,
            "'SwapChild' message because parent 50 doesn't exist.", nullptr},
        {"parent unimplemented, one record", swap(9, 1, 2), false, Status::NotFound,
            "because unique id2 0 isn't present. (Status::NotFound)",
            [](Replica& r) { EXPECT_EQ(r.placeOf(10), Place(9, 1)); }},
        {"two children", swap(1, 1, 2), true, Status::Ok, "",
            [](Replica& r) {
                // The objects trade local uids and keep their unique ids.
                EXPECT_EQ(r.idAt(1), 3u);
                EXPECT_EQ(r.idAt(2), 2u);
            }},
        {"child and unimplemented", swap(1, 1, 4), true, Status::UnImplemented,
            "because id2 object is unimplemented.",
            [](Replica& r) {
                // Child and record trade places: object 2 goes to local uid 4, and the record of 7
                // to (1, 1).
                EXPECT_EQ(r.idAt(4), 2u);
                EXPECT_EQ(r.placeOf(7), Place(1, 1));
            }},
        {"unimplemented and child", swap(1, 4, 2), true, Status::UnImplemented,
            "because id1 object is unimplemented.",
            [](Replica& r) {
                EXPECT_EQ(r.idAt(4), 3u);
                EXPECT_EQ(r.placeOf(7), Place(1, 2));
            }},
        {"two unimplemented", swap(1, 4, 5), true, Status::UnImplemented, "because both objects are unimplemented.",
            [](Replica& r) {
                // With no object on either side, the two records exchange their local uids.
                EXPECT_EQ(r.placeOf(7), Place(1, 5));
                EXPECT_EQ(r.placeOf(8), Place(1, 4));
            }},
        {"nothing at id1", swap(1, 3, 1), false, Status::NotFound,
            "because id1 3 isn't registered. (Status::NotFound)", nullptr},
        {"nothing at id2", swap(1, 1, 3), false, Status::NotFound,
            "because id2 3 isn't registered. (Status::NotFound)", [](Replica& r) { EXPECT_EQ(r.idAt(1), 2u); }},
    });
}

TEST(ReplicaOperations, ReplicateMoveAndSwap)
{
    const auto replicate = [](std::uint32_t u) {
        return [=](Manager& manager) {
            return manager.safeReplicate(u, [](ObjectNode* o) { static_cast<Item*>(o)->value = -1; });
        };
    };
    // Unlike the child operations above, these take unique ids and leave the objects where they
    // stand in the tree.
    const auto move = [](std::uint32_t f, std::uint32_t t) { return [=](Manager& m) { return m.safeMove(f, t); }; };
    const auto swap = [](std::uint32_t x, std::uint32_t y) { return [=](Manager& m) { return m.safeSwap(x, y); }; };
    // The root's id is refused on either side of a move or a swap. A destination is taken when an
    // object is registered under it or when it has a record, so 3 and 7 are both refused.
    runCases({
        {"replicate invalid", replicate(0), false, Status::InvalidArgument,
            "'Replicate' message because unique id 0 isn't valid. (Status::InvalidArgument)", nullptr},
        {"replicate unimplemented", replicate(7), true, Status::UnImplemented,
            "because object 7 is an unimplemented object. (Status::UnImplemented)", nullptr},
        {"replicate missing", replicate(60), false, Status::NotFound,
            "'Replicate' message because object 60 doesn't exist. (Status::NotFound)", nullptr},
        {"replicate", replicate(2), true, Status::Ok, "", [](Replica& r) { EXPECT_EQ(r.at(1)->value, -1); }},

        {"move from invalid", move(0, 40), false, Status::InvalidArgument, "because from 0 is invalid.", nullptr},
        {"move to invalid", move(2, 4294967295u), false, Status::InvalidArgument, "because to 4294967295 is invalid.",
            nullptr},
        {"move to itself", move(2, 2), false, Status::OutOfRange, "because from==to (2).", nullptr},
        {"move the root", move(1, 40), false, Status::OutOfRange, "because id 1 is root. Can't move root.", nullptr},
        {"move to the root", move(2, 1), false, Status::OutOfRange, "because dest 1 is root. Can't move to root.",
            nullptr},
        {"move onto a registered id", move(2, 3), false, Status::AlreadyExists,
            "'Move' message from 2 because destination 3 is already registered. (Status::AlreadyExists)", nullptr},
        {"move onto an unimplemented id", move(2, 7), false, Status::AlreadyExists,
            "because destination 7 is already registered.", nullptr},
        {"move", move(2, 40), true, Status::Ok, "", [](Replica& r) { EXPECT_EQ(r.idAt(1), 40u); }},
        {"move an unimplemented id", move(7, 41), true, Status::UnImplemented,
            "'Move' unimplemented id 7 to 41 (Status::UnImplemented)",
            [](Replica& r) {
                // The record goes over to the new id and keeps its place, (1, 4).
                EXPECT_FALSE(r.manager.isIdUnImplemented(7));
                EXPECT_EQ(r.placeOf(41), Place(1, 4));
            }},
        {"move an unknown id", move(60, 61), false, Status::NotFound,
            "because id 60 isn't registered. Can't move object to 61. (Status::NotFound)", nullptr},

        {"swap equal", swap(2, 2), false, Status::OutOfRange, "'Swap' message because id1==id2 (2).", nullptr},
        {"swap the root", swap(1, 2), false, Status::OutOfRange, "because id 1 is root. Can't swap with root.", nullptr},
        {"swap with the root", swap(2, 1), false, Status::OutOfRange, "because dest 1 is root. Can't swap with root.",
            nullptr},
        {"swap registered", swap(2, 3), true, Status::Ok, "",
            [](Replica& r) {
                // The children stay at local uids 1 and 2 and only their unique ids change hands.
                EXPECT_EQ(r.idAt(1), 3u);
                EXPECT_EQ(r.idAt(2), 2u);
            }},
        {"swap registered with unimplemented", swap(2, 7), true, Status::UnImplemented, "",
            [](Replica& r) {
                // The object at local uid 1 takes id 7, and id 2 takes over the record with its
                // place (1, 4). Id 7 must lose its record, as it now names an object.
                EXPECT_EQ(r.idAt(1), 7u);
                EXPECT_EQ(r.placeOf(2), Place(1, 4));
                EXPECT_FALSE(r.manager.isIdUnImplemented(7));
            }},
        {"swap unimplemented with registered", swap(7, 3), true, Status::UnImplemented, "",
            [](Replica& r) {
                // The same exchange with the record named first: the object at local uid 2 becomes
                // 7, and 3 is unimplemented at (1, 4).
                EXPECT_EQ(r.idAt(2), 7u);
                EXPECT_EQ(r.placeOf(3), Place(1, 4));
            }},
        {"swap two unimplemented", swap(7, 8), true, Status::UnImplemented, "",
            [](Replica& r) {
                EXPECT_EQ(r.placeOf(7), Place(1, 4));
                EXPECT_EQ(r.placeOf(8), Place(1, 5));
            }},
        {"swap with unknown id2", swap(2, 60), false, Status::NotFound, "because id2 60 isn't registered.", nullptr},
        {"swap with unknown id1", swap(60, 2), false, Status::NotFound, "because id1 60 isn't registered.", nullptr},
    });
}

// A message that does not verify reaches the handler as null: DataLoss, nothing changes.
TEST(ReplicationMessages, MalformedBuffersAreRefused)
{
    Item source;
    Item* child = source.add(3, 9);
    Manager authority;
    authority.setRoot(&source);
    flatbuffers::FlatBufferBuilder builder;
    const auto valid = finish(builder, authority.flatbuffersWriteRegister(builder, 1, 5, child), "OjRg");
    // Where the nested bytes begin in the message. Their length is the word just before, which is
    // why a corruption below writes at `nestedAt - 4`. The offset holds for every copy of `valid`.
    const auto nestedAt = static_cast<std::size_t>(
        Manager::flatbuffersRegisterGetVerifiedRoot(view(valid))->nestedBuffer()->data() - valid.data());

    // Copied byte by byte, so the position need not be aligned for a word.
    const auto putWord = [](Bytes& bytes, std::size_t at, std::uint32_t word) { std::memcpy(&bytes[at], &word, 4); };
    // Each changes one thing in an otherwise valid message, so each reaches its own check. An
    // offset equal to the size is the first one outside the buffer.
    const std::vector<std::pair<const char*, std::function<void(Bytes&)>>> corruptions{
        {"empty", [](Bytes& b) { b.clear(); }},
        {"shorter than 12 bytes", [](Bytes& b) { b.resize(11); }},
        {"cut in half", [](Bytes& b) { b.resize(b.size() / 2); }},
        {"other identifier", [](Bytes& b) { std::memcpy(&b[4], "OjRp", 4); }},
        {"root offset 0", [&](Bytes& b) { putWord(b, 0, 0); }},
        {"root offset past the end", [&](Bytes& b) { putWord(b, 0, static_cast<std::uint32_t>(b.size())); }},
        {"nested length past the end", [&](Bytes& b) { putWord(b, nestedAt - 4, 0x7ffffff0u); }},
    };
    Item replicaRoot;
    Manager replica;
    replica.setIsNetworkReplicated(true);
    replica.setRoot(&replicaRoot);
    for (const auto& [name, corrupt] : corruptions) {
        SCOPED_TRACE(name);
        // A new copy each time, so the damage does not add up.
        Bytes bytes = valid;
        corrupt(bytes);
        const auto* message = Manager::flatbuffersRegisterGetVerifiedRoot(view(bytes));
        EXPECT_EQ(message, nullptr);
        EXPECT_FALSE(replica.flatbuffersHandleRegister(message));
        EXPECT_EQ(replica.lastError(), Status::DataLoss);
        // The root alone: no child was registered.
        EXPECT_EQ(replica.size(), 1u);
    }
    // The other handlers take the null of a failed verification as well.
    EXPECT_FALSE(replica.flatbuffersHandleUnRegister(nullptr));
    EXPECT_FALSE(replica.flatbuffersHandleMoveChild(nullptr));
    EXPECT_FALSE(replica.flatbuffersHandleSwapChild(nullptr));
    EXPECT_FALSE(replica.flatbuffersHandleReplicate(nullptr));
    EXPECT_EQ(replica.lastError(), Status::DataLoss);
    // A sound buffer of another kind is refused too, by its identifier.
    EXPECT_EQ(Manager::flatbuffersUnRegisterGetVerifiedRoot(view(valid)), nullptr);
    // The same bytes undamaged are accepted by the same replica, so the refusals above came from
    // the corruptions and left it usable.
    ASSERT_TRUE(replica.flatbuffersHandleRegister(Manager::flatbuffersRegisterGetVerifiedRoot(view(valid))));
    EXPECT_EQ(replicaRoot.child(3)->value, 9);
}

// An absent field reads as 0, which fails validation like any other invalid id.
TEST(ReplicationMessages, AbsentFieldsReadAsZero)
{
    flatbuffers::FlatBufferBuilder builder;
    netrep::obj::fbs::RegisterBuilder fields(builder);
    // The parent's id and the nested buffer are left out. The message still verifies, so the
    // handler gets it and refuses it with InvalidArgument rather than DataLoss.
    fields.add_objectUniqueId(5);
    fields.add_localId(1);
    const auto bytes = finish(builder, fields.Finish().o, "OjRg");
    Item root;
    Manager replica;
    replica.setIsNetworkReplicated(true);
    replica.setRoot(&root);
    RecentLog log;
    EXPECT_FALSE(replica.flatbuffersHandleRegister(Manager::flatbuffersRegisterGetVerifiedRoot(view(bytes))));
    EXPECT_EQ(replica.lastError(), Status::InvalidArgument);
    EXPECT_TRUE(log.has("because parentUniqueId 0 is invalid"));
}

// A Register (for unique id 6 at local uid 3 of the root) or a Replicate (for unique id 5)
// carrying `nested` aligned to 8 bytes.
Bytes messageWith(bool replicate, const Bytes& nested)
{
    flatbuffers::FlatBufferBuilder builder;
    // Has to come right before the vector is made: it pads the builder for the bytes that follow
    // next.
    builder.ForceVectorAlignment(nested.size(), 1, 8);
    const auto bytes = builder.CreateVector(nested);
    // Id 5 is the object the test registers beforehand; the Register below uses 6, which is new to
    // the replica.
    if (replicate)
        return finish(builder, netrep::obj::fbs::CreateReplicate(builder, 5, bytes).o, "OjRp");
    return finish(builder, netrep::obj::fbs::CreateRegister(builder, 1, 6, 3, bytes).o, "OjRg");
}

// A nested buffer that cannot be read is reported; the object is registered or kept anyway.
TEST(ReplicationMessages, UnreadableNestedBuffersAreReportedAndSkipped)
{
    // Has the identifier of an Item in its place, so a look at the identifier alone would not
    // refuse it.
    const Bytes garbage{12, 0, 0, 0, 'T', 'I', 't', 'm', 0xff, 0xff, 0xff, 0x7f, 1, 2, 3, 4};
    flatbuffers::FlatBufferBuilder own;
    // A sound buffer, for the cases where the item refuses: the failure then comes from
    // `flatbuffersReadTable` and not from verification.
    own.Finish(itemFbs::CreateItem(own, 44), "TItm");
    const Bytes item(own.GetBufferPointer(), own.GetBufferPointer() + own.GetSize());
    struct NestedCase {
        const char* name;
        bool replicate;
        bool refuse;
        const char* log;
    };
    const std::vector<NestedCase> cases{
        {"register, garbage", false, false,
            "Fail to read a valid flatbuffers table in nestedBuffer of 'Registered' message for unique object 6This"},
        {"register, read refused", false, true,
            "Fail to read a flatbuffers table 'Registered' message for unique object 6. This can happened"},
        {"replicate, garbage", true, false,
            "Fail to read a valid flatbuffers table in nestedBuffer of 'Replicate' message for unique object 5This"},
        {"replicate, read refused", true, true,
            "Fail to read a flatbuffers table 'Replicate' message for unique object 5. This can happened"},
    };
    for (const auto& nestedCase : cases) {
        SCOPED_TRACE(nestedCase.name);
        Item root;
        // Set before any child is made, as each copies the flag from its parent when it is
        // created.
        root.refuseReads = nestedCase.refuse;
        Manager replica;
        replica.setIsNetworkReplicated(true);
        replica.setRoot(&root);
        // Without a callback nothing is read into the object, so the message below brings its
        // first read.
        ASSERT_TRUE(replica.safeRegister(1, 5, 2, nullptr));
        const auto bytes = messageWith(nestedCase.replicate, nestedCase.refuse ? item : garbage);
        RecentLog log;
        const bool handled = nestedCase.replicate
            ? replica.flatbuffersHandleReplicate(Manager::flatbuffersReplicateGetVerifiedRoot(view(bytes)))
            : replica.flatbuffersHandleRegister(Manager::flatbuffersRegisterGetVerifiedRoot(view(bytes)));
        // An unreadable nested buffer does not fail the message: it is logged, and the status
        // stays Ok.
        EXPECT_TRUE(handled);
        EXPECT_TRUE(log.has(nestedCase.log)) << nestedCase.log;
        EXPECT_EQ(replica.lastError(), Status::Ok);
        // The root and object 5 make 2. A Register adds object 6, even though its contents could
        // not be read, which makes 3.
        EXPECT_EQ(replica.size(), nestedCase.replicate ? 2u : 3u);
    }
}

} // namespace
