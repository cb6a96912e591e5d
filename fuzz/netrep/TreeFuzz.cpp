// The whole-tree "Objs" buffer, as a show file brings it, read into a fresh tree; what was read is
// written and read into another fresh tree, and both trees must be equal.
#include "fuzz/support/Document.h"
#include "fuzz/support/Fuzz.h"
#include "fuzz/support/TreeState.h"

#include "net/iface/Logger.h"
#include "replication/Logger.h"
#include "replication/obj/Manager.h"

namespace tesmir::fuzz {
namespace {

using netrep::obj::Manager;

Bytes save(const Manager& manager)
{
    flatbuffers::FlatBufferBuilder builder(1024);
    return finished(builder, manager.flatbuffersWrite(builder, 0), Manager::flatbuffersIdentifier());
}

bool load(Manager& manager, const std::uint8_t* data, std::size_t size)
{
    const auto* tree = Manager::flatbuffersReadRoot(netrep::Buffer{data, size});
    return tree && manager.flatbuffersRead(tree, 0);
}

} // namespace

void setUp()
{
    routeLoggers<netrep::Logger, netiface::Logger>();
}

std::vector<Bytes> seeds()
{
    std::vector<Bytes> seeds;
    {
        Document empty;
        Manager manager;
        manager.setRoot(&empty);
        seeds.push_back(save(manager));
    }
    Document document;
    Manager manager;
    manager.setRoot(&document);
    document.fill();
    seeds.push_back(save(manager));
    // Gaps in the local uids and unique ids out of creation order.
    document.folders.eraseImpl(2);
    document.folders.moveImpl(3, 9);
    document.leaves.append();
    seeds.push_back(save(manager));
    return seeds;
}

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tesmir::fuzz;
    const AlignedBytes input(data, size);
    {
        Document first;
        Manager firstManager;
        firstManager.setRoot(&first);
        if (load(firstManager, input.data(), input.size())) {
            const Bytes written = save(firstManager);
            Document second;
            Manager secondManager;
            secondManager.setRoot(&second);
            require(load(secondManager, written.data(), written.size()), "a written tree reads back");
            requireEqual(treeState(first, &firstManager), treeState(second, &secondManager),
                "a tree written and read again equals the tree read");
        }
    }
    runPostedEvents();
    return 0;
}
