/*
 * Tests the byte form of a replicated tree: its layout, round trips through save and load, and
 * damaged input. Sound buffers come from saveTree(), while showBuffer() builds entries by hand to
 * express links and ids that do not fit together. Results are compared as text from describe(),
 * which includes the unique ids. After a read of damaged bytes, expectSavedAsRead() saves the
 * resulting tree, loads it into a fresh one and compares both. Each root is declared before the
 * manager that observes it, so the manager is destroyed first.
 */
#include "replication/obj/Manager.h"

#include "TestObjects.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>

namespace {

using netrep::Buffer;
using netrep::obj::Manager;
using netrep::obj::ObjectNode;
using netrep::test::describe;
using netrep::test::loadTree;
using netrep::test::LogCapture;
using netrep::test::Node;
using netrep::test::saveTree;
namespace fbs = netrep::obj::fbs;

using Bytes = std::vector<std::uint8_t>;

// Generated table classes hide their flatbuffers::Table base, so the cast is needed to ask the
// vtable whether a field was written at all. The normal accessors cannot tell an absent field from
// one that holds the default.
const flatbuffers::Table* asTable(const void* table)
{
    return reinterpret_cast<const flatbuffers::Table*>(table);
}

std::uint32_t readU32(const std::uint8_t* at)
{
    std::uint32_t value;
    // Copying the bytes works at any address, where reading through a cast pointer would need an
    // aligned one.
    std::memcpy(&value, at, sizeof(value));
    return value;
}

// A node with a member pinned at a fixed local uid, as model classes hold their parts.
struct Holder : Node {
    Node fixed{99, "fixed"};
    // `fixed` is constructed before this body runs, so its address can be registered. Holder owns
    // it as a member, and it never enters `owned`.
    Holder() { registerPersistentChild(100, &fixed); }
    ~Holder() override
    {
        // `fixed` is destroyed right after this body and before ~Node() runs, so it has to be
        // unregistered here. Left to ~Node(), the child table would still point to a dead member.
        forceDisconnectFromObserverDestructor();
        unRegisterAllReplicatedChildren();
    }
};

// A node whose class has no table of its own.
struct Silent : Node {
    flatbuffers::uoffset_t flatbuffersWrite(flatbuffers::FlatBufferBuilder&, const netrep::Flags&, const netrep::Flags&) const override
    {
        // Offset 0 stands for no table, and the saved entry then has no data, though it still
        // lists the children.
        return 0;
    }
};

// The tree as the next save sees it: an object without a unique id shows only its place.
std::string numbered(const ObjectNode& root, const Manager& manager)
{
    std::string text;
    std::vector<std::pair<const ObjectNode*, std::size_t>> stack{{&root, 0}};
    while (!stack.empty()) {
        const auto [object, depth] = stack.back();
        stack.pop_back();
        const std::uint32_t id = manager.getUniqueId(object);
        const auto* node = dynamic_cast<const Node*>(object);
        text += std::string(2 * depth, ' ') + std::to_string(object->uid()) + " #" + std::to_string(id);
        // Value and label are left out for an object without a unique id, because a save does not
        // carry them. In a replica, `fixed` may hold 98 after a read while the fresh tree has the
        // default 99; both print as "100 #0" and compare equal.
        if (id != Manager::NULL_ID && node)
            text += " " + std::to_string(node->value) + " '" + node->label + "'";
        text += "\n";
        const auto& children = object->replicatedChildren();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.emplace_back(it->second, depth + 1);
    }
    return text;
}

// What a read leaves is what the next save keeps: every child the read made holds a unique id
// (a persistent child may go without one in a replica, which takes ids only from its
// authority), and the tree written and read into a fresh one is the same, ids included.
void expectSavedAsRead(const Holder& root, const Manager& manager)
{
    std::vector<const ObjectNode*> stack{&root};
    while (!stack.empty()) {
        const ObjectNode* object = stack.back();
        stack.pop_back();
        for (const auto& [uid, child] : object->replicatedChildren()) {
            // Pinned children are exempt from the check but are still pushed, so that whatever
            // hangs below them is examined too.
            if (!object->isPersistentChild(uid)) {
                EXPECT_NE(manager.getUniqueId(child), Manager::NULL_ID) << describe(&root, &manager);
            }
            stack.push_back(child);
        }
    }
    Holder again;
    Manager reader;
    // The role is set before the root because setRoot() on an authority numbers the tree, `fixed`
    // included, while a replica leaves `fixed` at #0. With the wrong role the two texts would
    // differ.
    reader.setIsNetworkReplicated(manager.isNetworkReplicated());
    reader.setRoot(&again);
    ASSERT_TRUE(loadTree(reader, saveTree(manager)));
    EXPECT_EQ(numbered(again, reader), numbered(root, manager));
}

TEST(TreeBuffer, ObjsLayoutByteByByte)
{
    Silent root;
    Node* first = root.add(1, 11, "one");
    root.add(3, 33, "three");
    Manager manager;
    // The hint has to come before setRoot(), which hands out the ids. The root gets 1, `first`
    // takes the hinted 5, and the other child gets 2.
    manager.insertUniqueIdHint(first, 5);
    manager.setRoot(&root);
    ASSERT_EQ(manager.getUniqueId(first), 5u);

    const Bytes bytes = saveTree(manager);
    ASSERT_GE(bytes.size(), 12u);
    // A FlatBuffers buffer starts with the four-byte offset of its root table, so the identifier
    // fills bytes 4 to 7.
    EXPECT_EQ(std::string(bytes.begin() + 4, bytes.begin() + 8), "Objs");
    const auto* tree = Manager::flatbuffersReadRoot({bytes.data(), bytes.size()});
    ASSERT_NE(tree, nullptr);
    // An offset of 0 means that the field is absent from the table, so a reader gets the schema's
    // default magic.
    EXPECT_EQ(asTable(tree)->GetOptionalFieldOffset(fbs::Manager::VT_MAGIC), 0u);
    const auto* objects = tree->objects();
    ASSERT_EQ(objects->size(), 3u);

    // Entries are sorted by unique id and not by place in the tree: the child at local uid 1 has
    // id 5 and so comes last.
    const std::vector<std::uint32_t> ids{1, 2, 5};
    for (flatbuffers::uoffset_t i = 0; i < 3; ++i) {
        const auto* entry = objects->Get(i);
        SCOPED_TRACE(ids[i]);
        EXPECT_EQ(entry->uniqueId(), ids[i]);
        // Field slots in a vtable start at offset 4 and go up by 2, so 6 is the second field of
        // the entry.
        EXPECT_EQ(asTable(entry)->GetOptionalFieldOffset(6), 0u) << "reserved slot stays empty";
        ASSERT_NE(entry->children(), nullptr);
        // The root is a Silent, so its entry, id 1, is the one without data.
        EXPECT_EQ(entry->data() == nullptr, ids[i] == 1) << "only objects with a table carry data";
        if (entry->data()) {
            const auto* nested = entry->data()->data();
            EXPECT_EQ(std::string(nested + 4, nested + 8), "TNod");
            // The nested table holds an 8-byte integer, so the nested buffer must start at a
            // multiple of 8 within the outer one to be read in place.
            EXPECT_EQ((nested - bytes.data()) % 8, 0) << "nested buffer keeps its alignment";
        }
    }
    const auto* rootChildren = objects->Get(0)->children();
    ASSERT_EQ(rootChildren->size(), 2u);
    // The children are structs stored inline, 8 bytes each: unique id, then local uid. The two
    // pairs are (5, 1) and (2, 3), so the list is ordered by local uid, unlike the object list.
    // The vector's length sits in the four bytes before the first pair.
    const auto* raw = reinterpret_cast<const std::uint8_t*>(rootChildren->Data());
    EXPECT_EQ(readU32(raw - 4), 2u) << "vector length";
    EXPECT_EQ(readU32(raw), 5u);
    EXPECT_EQ(readU32(raw + 4), 1u);
    EXPECT_EQ(readU32(raw + 8), 2u);
    EXPECT_EQ(readU32(raw + 12), 3u);
    EXPECT_EQ(objects->Get(1)->children()->size(), 0u);
    EXPECT_EQ(objects->Get(2)->children()->size(), 0u);
    manager.setRoot(nullptr);
}

// Save, then load into a fresh tree that makes its children on demand.
struct RoundTrip : testing::Test {
    // The source is described with its unique ids, so the loaded tree must match in numbering as
    // well as in shape and data. The log capture starts after setRoot() and so covers the load
    // alone, which must be silent. Saving the loaded tree again must give the same bytes, which
    // also catches differences that describe() does not print.
    void expectRoundTrip(Node& source, Node& target)
    {
        Manager saved;
        saved.setRoot(&source);
        const std::string expected = describe(&source, &saved);
        const Bytes bytes = saveTree(saved);
        Manager loaded;
        loaded.setRoot(&target);
        LogCapture log;
        ASSERT_TRUE(loadTree(loaded, bytes));
        EXPECT_EQ(describe(&target, &loaded), expected);
        EXPECT_EQ(log.text(), "");
        EXPECT_EQ(saveTree(loaded), bytes);
    }
};

TEST_F(RoundTrip, RestoresUidsUniqueIdsAndData)
{
    Node source(1, "root");
    Node* a = source.add(4, 40, "a");
    a->add(2, 42, "a2")->add(7, 427, "deep");
    a->add(9, 49, "a9");
    source.add(2147483646u, -5, "last");
    source.add(6, 60, "six");
    // No manager is attached yet, so this leaves a gap in the local uids only. Unique ids are
    // handed out later, when expectRoundTrip() sets the root.
    source.unRegisterReplicatedChild(6);
    source.add(8, 80, "after gap");
    Node target;
    expectRoundTrip(source, target);
}

// Wider and deeper than the read and the numbering look ahead, with gaps in the uids, loaded
// over a tree that is already there: every object comes back under its own unique id.
TEST_F(RoundTrip, LargeTreeKeepsEveryUniqueIdOverAnOpenTree)
{
    Node source;
    for (std::uint32_t uid = 1; uid <= 40; ++uid) {
        Node* branch = source.add(uid * 3, uid, "branch");
        for (std::uint32_t leaf = 1; leaf <= 9; ++leaf)
            branch->add(leaf * 2, uid * 100 + leaf, "leaf")->add(leaf, leaf, "tip");
    }
    // The loops make 40 branches at uids 3 to 120, each with 9 leaves and a tip under each leaf:
    // 761 objects with the root. This line removes one leaf and its tip, the next a whole branch
    // of 19, which leaves 740.
    source.child(9)->unRegisterReplicatedChild(4);
    source.unRegisterReplicatedChild(30);
    Node target;
    // Both old nodes sit at places that the source fills too, and loaded.setRoot() has numbered
    // them before the read begins. The read must give them the data and ids from the buffer.
    target.add(3, -1, "old")->add(2, -2, "older");
    expectRoundTrip(source, target);
}

TEST_F(RoundTrip, PersistentMembersComeBackAtTheirUid)
{
    Holder source;
    source.fixed.value = 7;
    source.add(1, 10, "item");
    source.fixed.add(3, 30, "under fixed");
    Holder target;
    expectRoundTrip(source, target);
    // The text would look the same with a new node at uid 100. Comparing addresses proves that the
    // read filled the pinned member itself.
    EXPECT_EQ(target.getReplicatedChild(100), &target.fixed);
    EXPECT_EQ(target.fixed.value, 7);
}

TEST_F(RoundTrip, ObjectWithoutTableStillBringsItsChildren)
{
    Node source;
    auto* silent = new Silent;
    source.owned.emplace_back(silent);
    source.registerReplicatedChild(3, silent);
    silent->add(1, 5, "under silent");
    Node target;
    // The target needs a Silent at uid 3 as well. A plain Node there would give the same text but
    // write a data vector, and the final comparison of bytes would fail.
    struct SilentMaker : Node {
        ObjectNode* createReplicatedChild(std::uint32_t uid) override
        {
            if (uid != 3)
                return Node::createReplicatedChild(uid);
            owned.push_back(std::make_unique<Silent>());
            return owned.back().get();
        }
    } maker;
    expectRoundTrip(source, maker);
}

TEST(TreeBuffer, UnregisteredChildIsLeftOut)
{
    Node root(1);
    root.add(1, 2)->add(1, 3);
    Manager manager;
    // A replica does not number the children it finds under its root. They have no unique id, so
    // the save leaves them out, and the root's child list is empty too.
    manager.setIsNetworkReplicated(true);
    manager.setRoot(&root);
    const Bytes bytes = saveTree(manager);
    const auto* tree = Manager::flatbuffersReadRoot({bytes.data(), bytes.size()});
    ASSERT_EQ(tree->objects()->size(), 1u);
    EXPECT_EQ(tree->objects()->Get(0)->children()->size(), 0u);

    Manager empty;
    LogCapture log;
    // Without a root, writing returns offset 0 and reading returns false, each with its own
    // message in the log.
    EXPECT_EQ(empty.flatbuffersWrite(*std::make_unique<flatbuffers::FlatBufferBuilder>(), 0), 0u);
    EXPECT_TRUE(log.contains("Fail to serialize to flatbuffers because there is no root registered"));
    EXPECT_FALSE(empty.flatbuffersRead(tree, 0));
    EXPECT_TRUE(log.contains("Fail to read manager flatbuffers with no root object"));
}

// A 10k-deep chain is written, read and numbered without recursion.
TEST(TreeBuffer, DeepChainRoundTrips)
{
    Node source;
    Node* tip = &source;
    for (int depth = 0; depth < 10000; ++depth)
        tip = tip->add(1, depth);
    Manager saved;
    saved.setRoot(&source);
    const Bytes bytes = saveTree(saved);
    Node target;
    Manager loaded;
    loaded.setRoot(&target);
    ASSERT_TRUE(loadTree(loaded, bytes));
    // The count is 10000 links plus the root. Values start at 0, so the deepest node holds 9999.
    EXPECT_EQ(loaded.size(), 10001u);
    const Node* walk = &target;
    while (walk->child(1))
        walk = walk->child(1);
    EXPECT_EQ(walk->value, 9999);
    EXPECT_EQ(loaded.getUniqueId(walk), saved.getUniqueId(tip));
    saved.setRoot(nullptr);
    loaded.setRoot(nullptr);
    // Each node owns the next, so leaving the chain to the destructors would nest them 10,000
    // deep. The trees are taken apart first, after both managers have let go of their roots.
    source.recursiveUnRegisterAllReplicatedChildren();
    target.recursiveUnRegisterAllReplicatedChildren();
}

// Dies while registered, leaving its parent as a model object does.
struct SelfDetaching : Node {
    ~SelfDetaching() override
    {
        // Observers are told while the parent link still stands. The parent then drops this object
        // from its table, and its dispose() finds nothing to delete, since the object is not in
        // `owned`.
        forceDisconnectFromObserverDestructor();
        if (ObjectNode* parent = replicatedParent())
            parent->unRegisterReplicatedChild(this);
    }
};

TEST(TreeBuffer, SaveAfterObservedObjectDiedWritesTheRest)
{
    Node root(1, "root");
    root.add(2, 20, "kept");
    Manager manager;
    manager.setRoot(&root);
    {
        // `doomed` dies at the end of this block and takes the node below it along, so the manager
        // is back to two objects. "kept" was numbered by setRoot() before `doomed` arrived, which
        // is why it is still #2 in the saved tree.
        SelfDetaching doomed;
        root.registerReplicatedChild(1, &doomed);
        doomed.add(1, 11, "below doomed");
    }
    EXPECT_EQ(manager.root(), &root);
    EXPECT_EQ(manager.size(), 2u);
    const Bytes bytes = saveTree(manager);
    Node target;
    Manager loaded;
    loaded.setRoot(&target);
    ASSERT_TRUE(loadTree(loaded, bytes));
    EXPECT_EQ(describe(&target, &loaded), "0 1 'root' #1\n  2 20 'kept' #2\n");
}

// Hand-made show buffers for the malformed cases.
struct Entry {
    std::uint32_t uniqueId;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> children; // (unique id, local uid)
    // Without a value the field is missing from the entry; an empty Bytes would write a vector of
    // length 0, which is a different case.
    std::optional<Bytes> data;
};

// Makes a complete buffer with its own identifier, so a test can cut it short or mark it as
// another class. No label is written, which is why such nodes read back with ''.
Bytes nodeData(std::int64_t value, const char* identifier = "TNod")
{
    flatbuffers::FlatBufferBuilder builder;
    builder.Finish(netrep::test::fbs::CreateNode(builder, value), identifier);
    return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

Bytes showBuffer(const std::vector<Entry>& entries, std::uint64_t magic = 0, bool withObjects = true)
{
    flatbuffers::FlatBufferBuilder builder;
    std::vector<flatbuffers::Offset<fbs::Object>> objects;
    for (const auto& entry : entries) {
        std::vector<fbs::ObjectChild> children;
        for (const auto& [id, uid] : entry.children)
            children.emplace_back(id, uid);
        // FlatBuffers does not allow vectors to be built inside an open table, so children and
        // data are finished before CreateObject() starts the entry.
        const auto childrenVector = builder.CreateVectorOfStructs(children);
        flatbuffers::Offset<flatbuffers::Vector<std::uint8_t>> data;
        if (entry.data)
            data = builder.CreateVector(*entry.data);
        objects.push_back(fbs::CreateObject(builder, entry.uniqueId, data, childrenVector));
    }
    // The tables are sorted by their key, so a case may list its entries in any order. Without
    // objects the field is absent, and the read refuses that, whereas it accepts a list that is
    // present but empty.
    const auto vector = withObjects ? builder.CreateVectorOfSortedTables(&objects) : 0;
    builder.Finish(fbs::CreateManager(builder, magic, vector), "Objs");
    return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

struct Malformed {
    std::string name;
    Bytes bytes;
    // Tells whether flatbuffersReadRoot() returns a tree. If it does not, nothing is read and
    // `reads` is not looked at.
    bool verifies;
    bool reads;
    std::string tree; // after the read; "" = unchanged
    std::string logged;
    bool replica = false;
};

class MalformedBuffers : public testing::TestWithParam<Malformed> {};

TEST_P(MalformedBuffers, NeverCrashAndKeepTreeWhenRefused)
{
    const auto& param = GetParam();
    Holder root;
    root.value = 1;
    root.add(2, 20, "existing")->add(1, 21, "below");
    Manager manager;
    manager.setIsNetworkReplicated(param.replica);
    manager.setRoot(&root);
    // Taken after setRoot(), so a refused read must leave the unique ids alone as well as the
    // shape and the data.
    const std::string before = describe(&root, &manager);
    LogCapture log;

    const auto* tree = Manager::flatbuffersReadRoot({param.bytes.data(), param.bytes.size()});
    ASSERT_EQ(tree != nullptr, param.verifies);
    if (tree) {
        EXPECT_EQ(manager.flatbuffersRead(tree, 0), param.reads);
    }
    EXPECT_EQ(describe(&root, &manager), param.tree.empty() ? before : param.tree);
    EXPECT_TRUE(log.contains(param.logged)) << log.text();
    // This runs for refused buffers too: the tree that was kept must still save and load as it
    // stands.
    expectSavedAsRead(root, manager);
}

Bytes truncated(Bytes bytes, std::size_t size)
{
    // The parameter is a copy, so the caller's buffer stays whole and can be cut again at another
    // size.
    bytes.resize(size);
    return bytes;
}

Bytes withByte(Bytes bytes, std::size_t at, std::uint8_t value)
{
    // `at` must lie inside the buffer, since the index is not checked.
    bytes[at] = value;
    return bytes;
}

// A sound buffer: the root has id 1 and one child, id 2, at local uid 3. Cases use damaged copies
// of it, such as 0x7F in byte 1, which moves the root offset to 32512 or more, far past the end.
const Bytes GOOD = showBuffer({{1, {{2, 3}}, nodeData(10)}, {2, {}, nodeData(30)}});

// An accepted read drops the child at uid 2, which no buffer names, and keeps the pinned one at
// 100. Where two entries name the same child, the first link wins: id 4 stays under id 2, and id 3
// gets no child. Bad nested data costs an object only its own values, so the root keeps 1 while
// its children are still read. Id 4294967294 is taken as it is, but 4294967295 is not: the
// authority gives that child #2, and a replica does not keep it.
INSTANTIATE_TEST_SUITE_P(Cases, MalformedBuffers,
    testing::Values(
        Malformed{"TooShort", truncated(GOOD, 11), false, false, "", ""},
        Malformed{"Empty", {}, false, false, "", ""},
        Malformed{"WrongIdentifier", withByte(GOOD, 4, 'o'), false, false, "", ""},
        Malformed{"RootOffsetOutside", withByte(GOOD, 1, 0x7F), false, false, "", ""},
        Malformed{"WrongMagic", showBuffer({{1, {}, nodeData(10)}}, 77), true, false, "",
            "mismatch the magic uid expected (0)."},
        Malformed{"NoObjectList", showBuffer({}, 0, false), true, false, "", "doesn't contains any objects"},
        Malformed{"EmptyObjectList", showBuffer({}), true, true, "0 1 '' #1\n  100 99 'fixed' #2\n",
            "Object 1 failed to create a child at local uid 1"},
        Malformed{"ChildNamesItsAncestor", showBuffer({{1, {{2, 3}}, nodeData(10)}, {2, {{1, 4}}, nodeData(30)}}), true,
            true, "0 10 '' #1\n  3 30 '' #2\n  100 99 'fixed' #3\n", "object with uid 1 have already been handled"},
        Malformed{"ChildNamedByTwoParents",
            showBuffer({{1, {{2, 3}, {3, 4}}, nodeData(10)}, {2, {{4, 1}}, nodeData(30)}, {3, {{4, 1}}, nodeData(40)},
                {4, {}, nodeData(50)}}),
            true, true, "0 10 '' #1\n  3 30 '' #2\n    1 50 '' #4\n  4 40 '' #3\n  100 99 'fixed' #5\n",
            "object with uid 4 have already been handled"},
        Malformed{"HighestUniqueId", showBuffer({{1, {{4294967294u, 3}}, nodeData(10)}, {4294967294u, {}, nodeData(30)}}),
            true, true, "0 10 '' #1\n  3 30 '' #4294967294\n  100 99 'fixed' #2\n", ""},
        Malformed{"GarbageNestedData",
            showBuffer({{1, {{2, 3}}, Bytes{0xFF, 0xFF, 0xFF, 0x7F, 'T', 'N', 'o', 'd', 1, 2, 3, 4}},
                {2, {}, nodeData(30)}}),
            true, true, "0 1 '' #1\n  3 30 '' #2\n  100 99 'fixed' #3\n", "Fail to get flatbuffers root for object 1"},
        Malformed{"NestedDataOfAnotherClass", showBuffer({{1, {}, nodeData(10, "Othr")}}), true, true,
            "0 1 '' #1\n  100 99 'fixed' #2\n", "Fail to get flatbuffers root for object 1"},
        Malformed{"TruncatedNestedData", showBuffer({{1, {}, truncated(nodeData(10), 10)}}), true, true,
            "0 1 '' #1\n  100 99 'fixed' #2\n", "Fail to get flatbuffers root for object 1"},
        Malformed{"MissingChildEntry", showBuffer({{1, {{9, 3}}, nodeData(10)}}), true, true,
            "0 10 '' #1\n  100 99 'fixed' #2\n", "Object 9 failed to create a child at local uid 3"},
        Malformed{"ChildAtInvalidLocalUid",
            showBuffer({{1, {{2, 0}}, nodeData(10)}, {2, {{3, 1}}, nodeData(20)}, {3, {}, nodeData(30)}}), true, true,
            "0 10 '' #1\n  100 99 'fixed' #2\n", "Fail to register child 0 in object 1"},
        // The authority numbers a child whose id it cannot take; a replica, which takes ids only
        // from the buffer, makes no child it could not number.
        Malformed{"ChildWithInvalidUniqueId", showBuffer({{1, {{4294967295u, 3}}, nodeData(10)}, {4294967295u, {}, nodeData(30)}}),
            true, true, "0 10 '' #1\n  3 30 '' #2\n  100 99 'fixed' #3\n", ""},
        Malformed{"ReplicaChildWithInvalidUniqueId",
            showBuffer({{1, {{4294967295u, 3}}, nodeData(10)}, {4294967295u, {}, nodeData(30)}}), true, true,
            "0 10 '' #1\n  100 99 'fixed' #0\n", "Fail to register child 3 in object 1", true},
        Malformed{"ReplicaChildOfAnUnnumberedMember",
            showBuffer({{1, {{4294967295u, 100}}, nodeData(10)}, {2, {}, nodeData(30)}, {4294967295u, {{2, 1}}, nodeData(98)}}),
            true, true, "0 10 '' #1\n  100 98 '' #0\n", "Fail to register child 1 in object 4294967295", true}),
    [](const auto& test) { return test.param.name; });

// The root's entry with an empty `data` vector, `padding` words in front of it: one padding or
// the other puts the empty bytes off an 8-byte boundary.
Bytes emptyDataBuffer(int padding)
{
    flatbuffers::FlatBufferBuilder builder;
    const auto children = builder.CreateVectorOfStructs<fbs::ObjectChild>(nullptr, 0);
    const auto data = builder.CreateVector(static_cast<const std::uint8_t*>(nullptr), 0);
    // The builder fills its buffer from the back, so words pushed after the data end up in front
    // of it. Each one is 4 bytes, half of the 8-byte alignment.
    for (int i = 0; i < padding; ++i)
        builder.PushElement<std::uint32_t>(0);
    std::vector<flatbuffers::Offset<fbs::Object>> objects{fbs::CreateObject(builder, 1, data, children)};
    builder.Finish(fbs::CreateManager(builder, 0, builder.CreateVectorOfSortedTables(&objects)), "Objs");
    return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

TEST(TreeBuffer, EmptyDataIsRefusedByItsObjectWhereverItStarts)
{
    std::vector<bool> aligned;
    for (int padding = 0; padding < 2; ++padding) {
        const Bytes bytes = emptyDataBuffer(padding);
        const auto* tree = Manager::flatbuffersReadRoot({bytes.data(), bytes.size()});
        ASSERT_NE(tree, nullptr);
        aligned.push_back(reinterpret_cast<std::uintptr_t>(tree->objects()->Get(0)->data()->data()) % 8 == 0);
        Holder root;
        Manager manager;
        manager.setRoot(&root);
        LogCapture log;
        // The read as a whole succeeds although the root's data is refused; the refusal shows in
        // the log.
        EXPECT_TRUE(manager.flatbuffersRead(tree, 0));
        EXPECT_TRUE(log.contains("Fail to get flatbuffers root for object 1")) << log.text();
    }
    // Proves that the two paddings really gave one aligned and one unaligned start. Otherwise the
    // same case would have run twice.
    EXPECT_NE(aligned[0], aligned[1]);
}

// Every single-byte corruption and every truncation of a real show buffer is refused, or read
// into a tree that the next save keeps as it is, by the authority and by a replica alike.
TEST(TreeBuffer, CorruptedBytesAreRefusedOrReadAsTheNextSaveKeepsThem)
{
    Node source(1, "root");
    source.add(1, 10, "a")->add(2, 12, "b");
    source.add(5, 50, "c");
    Manager saved;
    saved.setRoot(&source);
    const Bytes bytes = saveTree(saved);
    for (const bool replica : {false, true}) {
        // The last round, at == bytes.size(), cuts nothing and changes nothing, so the intact
        // buffer goes through the same checks.
        for (std::size_t at = 0; at <= bytes.size(); ++at) {
            // XOR with a nonzero value changes the byte whatever it was, so no variant of this
            // kind equals the original by chance. The list keeps both variants alive while the
            // tree points into them.
            for (const auto& variant :
                {truncated(bytes, at), at < bytes.size() ? withByte(bytes, at, bytes[at] ^ 0xA5) : bytes}) {
                SCOPED_TRACE(testing::Message() << (replica ? "replica" : "authority") << ", byte " << at);
                // Each variant gets a new target and manager, so nothing left by one damaged read
                // can affect the next.
                Holder target;
                Manager loaded;
                loaded.setIsNetworkReplicated(replica);
                loaded.setRoot(&target);
                const auto* tree = Manager::flatbuffersReadRoot({variant.data(), variant.size()});
                if (tree && loaded.flatbuffersRead(tree, 0))
                    expectSavedAsRead(target, loaded);
                // An ASSERT inside expectSavedAsRead() leaves only that helper. This check ends
                // the test at the first bad variant, whose role and byte the trace names, and
                // spares the log thousands of repeats.
                if (HasFailure())
                    return;
            }
        }
    }
}

} // namespace
