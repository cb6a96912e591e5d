// "ACST" and "ACMR" buffers read into area split and merge commands, each pushed on a user's
// stack over a page of three areas; then everything is undone, and the page must be as it was.
#include "fuzz/support/Fuzz.h"
#include "fuzz/support/Records.h"
#include "fuzz/support/TreeState.h"

#include "commands/AreaListMergeArea.h"
#include "commands/AreaListSplitArea.h"
#include "commands/AreaListSplitAreaMergeableWithDrag.h"
#include "commands/ShowCommandStack.h"
#include "model/layout/AreaList.h"
#include "model/Logger.h"
#include "replication/Logger.h"

#include <functional>
#include <memory>

namespace tesmir::fuzz {
namespace {

using netrep::command::Command;
using tesmir::command::AreaListMergeArea;
using tesmir::command::AreaListSplitArea;
using tesmir::command::AreaListSplitAreaMergeableWithDrag;

// Each command class: a blank command for a reader to fill, and a sample an editor would make for
// the page. The kind of a record picks one.
struct CommandClass {
    std::function<Command*()> blank;
    std::function<Command*()> sample;
};

const std::vector<CommandClass>& classes()
{
    static const std::vector<CommandClass> all{
        {[] { return new AreaListSplitArea; }, [] { return new AreaListSplitArea({6}, 3, false, 0.25); }},
        {[] { return new AreaListSplitAreaMergeableWithDrag; },
            [] {
                auto* split = new AreaListSplitAreaMergeableWithDrag({6}, 1, true, 0.125);
                split->setDragUid(9);
                return split;
            }},
        {[] { return new AreaListMergeArea; }, [] { return new AreaListMergeArea({6}, 1, 2); }},
    };
    return all;
}

// A root holding, at uid 6, a page of three areas: two side by side above one across.
class Page : public netrep::obj::ObjectNode {
public:
    Page()
    {
        registerReplicatedChild(6, &areas);
        const std::pair<QRect, std::uint32_t> looks[] = {{QRect(QPoint(0, 0), QPoint(499, 499)), 101},
            {QRect(QPoint(500, 0), QPoint(999, 499)), 103}, {QRect(QPoint(0, 500), QPoint(999, 999)), 201}};
        std::uint32_t uid = 0;
        for (const auto& [rect, viewId] : looks) {
            Area* area = areas.insert(++uid);
            area->setArea(rect);
            area->setViewId(viewId);
        }
    }
    ~Page() override
    {
        forceDisconnectFromObserverDestructor();
        unRegisterAllReplicatedChildren();
    }

    AreaList areas;
};

} // namespace

void setUp()
{
    routeLoggers<netrep::Logger, tesmir::Logger>();
}

// Each sample alone, then all of them in a row.
std::vector<Bytes> seeds()
{
    std::vector<Bytes> seeds;
    RecordWriter row;
    for (std::size_t kind = 0; kind < classes().size(); ++kind) {
        const Bytes sample = ownBuffer(*std::unique_ptr<Command>(classes()[kind].sample()));
        seeds.push_back(RecordWriter().add(std::uint8_t(kind), sample).bytes());
        row.add(std::uint8_t(kind), sample);
    }
    seeds.push_back(row.bytes());
    return seeds;
}

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tesmir::fuzz;
    {
        Page page;
        const std::string start = treeState(page);
        tesmir::ShowCommandStack stack;
        stack.setRoot(&page);
        RecordReader reader(data, size);
        Record record;
        while (reader.next(record)) {
            std::unique_ptr<Command> command(classes()[record.kind % classes().size()].blank());
            if (readOwnBuffer(*command, record.data, record.size))
                stack.push(command.release());
        }
        runPostedEvents();
        stack.setIndex(0);
        runPostedEvents();
        requireEqual(start, treeState(page), "undoing every command gives back the page it started from");
    }
    runPostedEvents();
    return 0;
}
