// Sequences of the five replication messages, each through its verifier and its handler, on a
// live replica tree. After every message the replica's id table must hold exactly the registered
// objects its tree still reaches, each under its own id.
#include "fuzz/support/Document.h"
#include "fuzz/support/Fuzz.h"
#include "fuzz/support/Records.h"

#include "net/iface/Logger.h"
#include "replication/Logger.h"
#include "replication/obj/Manager.h"

#include <vector>

namespace tesmir::fuzz {
namespace {

using netrep::obj::Manager;
using netrep::obj::ObjectNode;

enum Kind : std::uint8_t { REGISTER, UNREGISTER, MOVE_CHILD, SWAP_CHILD, REPLICATE, KINDS };

// Outcomes are the manager's to log; what counts here is the state they leave.
void handle(Manager& replica, std::uint8_t kind, const netrep::Buffer& buffer)
{
    switch (kind % KINDS) {
    case REGISTER:
        replica.flatbuffersHandleRegister(Manager::flatbuffersRegisterGetVerifiedRoot(buffer));
        break;
    case UNREGISTER:
        replica.flatbuffersHandleUnRegister(Manager::flatbuffersUnRegisterGetVerifiedRoot(buffer));
        break;
    case MOVE_CHILD:
        replica.flatbuffersHandleMoveChild(Manager::flatbuffersMoveChildGetVerifiedRoot(buffer));
        break;
    case SWAP_CHILD:
        replica.flatbuffersHandleSwapChild(Manager::flatbuffersSwapChildGetVerifiedRoot(buffer));
        break;
    default:
        replica.flatbuffersHandleReplicate(Manager::flatbuffersReplicateGetVerifiedRoot(buffer));
        break;
    }
}

// Every object the tree reaches that has an id maps back to itself, its parent holds it at its
// uid, and no id is left for an object the tree no longer reaches.
void checkIds(const Manager& manager)
{
    std::size_t registered = 0;
    std::vector<const ObjectNode*> stack{manager.root()};
    while (!stack.empty()) {
        const ObjectNode* object = stack.back();
        stack.pop_back();
        const std::uint32_t id = manager.getUniqueId(object);
        if (id != Manager::NULL_ID) {
            ++registered;
            require(manager.get(id) == object, "an id names the object that holds it");
        }
        for (const auto& [uid, child] : object->replicatedChildren()) {
            require(child->replicatedParent() == object && child->uid() == uid, "a child knows its place");
            stack.push_back(child);
        }
    }
    require(registered == manager.size(), "the id table holds only objects of the tree");
}

// Records every message an authority writes while its tree changes.
class Recorder : public Manager::Observer {
public:
    explicit Recorder(const Manager& authority)
        : _authority(authority)
    {
    }

    void onObjectRegistered(const std::uint32_t& parentId, const std::uint32_t& id, const ObjectNode* object) override
    {
        add(REGISTER, _authority.flatbuffersWriteRegister(_builder, parentId, id, object),
            Manager::flatbuffersRegisterIdentifier());
    }
    void onObjectUnRegistered(
        const std::uint32_t& parentId, const std::uint32_t& id, const ObjectNode*, const std::uint32_t& localUid) override
    {
        add(UNREGISTER, _authority.flatbuffersWriteUnRegister(_builder, parentId, id, localUid),
            Manager::flatbuffersUnRegisterIdentifier());
    }
    void onObjectChildMoved(const std::uint32_t& parentId, const std::uint32_t& from, const std::uint32_t& to) override
    {
        add(MOVE_CHILD, _authority.flatbuffersWriteMoveChild(_builder, parentId, from, to),
            Manager::flatbuffersMoveChildIdentifier());
    }
    void onObjectChildSwapped(const std::uint32_t& parentId, const std::uint32_t& uid1, const std::uint32_t& uid2) override
    {
        add(SWAP_CHILD, _authority.flatbuffersWriteSwapChild(_builder, parentId, uid1, uid2),
            Manager::flatbuffersSwapChildIdentifier());
    }
    void replicate(std::uint32_t id, const ObjectNode* object)
    {
        add(REPLICATE, _authority.flatbuffersWriteReplicate(_builder, id, object), Manager::flatbuffersReplicateIdentifier());
    }

    RecordWriter records;

private:
    void add(Kind kind, flatbuffers::uoffset_t root, const char* identifier)
    {
        records.add(kind, finished(_builder, root, identifier));
    }

    const Manager& _authority;
    flatbuffers::FlatBufferBuilder _builder;
};

} // namespace

void setUp()
{
    routeLoggers<netrep::Logger, netiface::Logger>();
}

// What an authority sends while its document is built, edited and replicated.
std::vector<Bytes> seeds()
{
    Document document;
    Manager authority;
    Recorder recorder(authority);
    authority.observe(&recorder);
    authority.setRoot(&document);
    document.fill();
    std::vector<Bytes> seeds{recorder.records.bytes()};

    document.folders.moveImpl(1, 7);
    document.folders.swapImpl(2, 3);
    document.folders.item(3)->leaves().eraseImpl(1);
    document.folders.item(2)->setWeight(99);
    document.interfaces.item(1)->setName(QStringLiteral("eth1"));
    authority.replicateObjects([&recorder](std::uint32_t id, const ObjectNode* object) { recorder.replicate(id, object); },
        true);
    document.folders.eraseImpl(2);
    seeds.push_back(recorder.records.bytes());
    authority.stopObserve(&recorder);
    return seeds;
}

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tesmir::fuzz;
    {
        Document replicaRoot;
        Manager replica;
        replica.setIsNetworkReplicated(true);
        replica.setRoot(&replicaRoot);
        RecordReader reader(data, size);
        Record record;
        while (reader.next(record)) {
            const AlignedBytes message(record.data, record.size);
            handle(replica, record.kind, netrep::Buffer{message.data(), message.size()});
            checkIds(replica);
            runPostedEvents();
        }
    }
    runPostedEvents();
    return 0;
}
