// The show's property commands on a user page six uids below the show: a plain push (history
// capped at 1000 steps, as the controller's edits fill it) beside the same edit made by finding
// the page and calling its setter, and a drag of mergeable twin pushes closed by a plain one.
// Every heap allocation of the process is counted (malloc itself is wrapped).

#include "commands/ShowCommandStack.h"
#include "commands/generated/UserPageCommands.h"
#include "model/show/Show.h"
#include "model/layout/UserList.h"
#include "model/layout/UserPageList.h"
#include "model/layout/UserScreenList.h"

#include "common/testing/MallocCounter.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

const common::testing::MallocCounter allocations;

using tesmir::command::SetUserPageActionScriptUid;

constexpr int DRAG_STEPS = 1000;

struct Page {
    Page()
    {
        page = show.userList()->insert(1)->screenList()->insert(1)->pageList()->insert(1);
        path = netrep::obj::Path::pathBetweenObjects(&show, page).value();
        stack.setUndoLimit(1000);
        stack.setRoot(&show);
        stack.setUserUid(1);
    }
    tesmir::Show show;
    tesmir::UserPage* page = nullptr;
    netrep::obj::Path path;
    tesmir::ShowCommandStack stack;
};

// Alternates, so that every step changes the selection.
unsigned int step(std::int64_t iteration)
{
    return (iteration & 1) ? 1u : 2u;
}

void BM_DirectSetter(benchmark::State& state)
{
    Page page;
    state.counters["uids"] = double(page.path.size());
    std::int64_t iteration = 0;
    const auto before = allocations.allocations();
    for (auto _ : state) {
        auto* found = page.path.find<tesmir::UserPage>(&page.show);
        benchmark::DoNotOptimize(found->setActionScriptUid(step(iteration++)));
    }
    state.counters["allocs_per_step"] = double(allocations.allocations() - before) / double(state.iterations());
}
BENCHMARK(BM_DirectSetter);

void BM_PlainPush(benchmark::State& state)
{
    Page page;
    std::int64_t iteration = 0;
    const auto before = allocations.allocations();
    for (auto _ : state)
        page.stack.push(new SetUserPageActionScriptUid(page.path, step(iteration++)));
    state.counters["allocs_per_step"] = double(allocations.allocations() - before) / double(state.iterations());
    state.counters["entries"] = double(page.stack.count());
}
BENCHMARK(BM_PlainPush);

void BM_TwinDrag(benchmark::State& state)
{
    Page page;
    std::uint64_t steps = 0;
    int entries = 0;
    const auto before = allocations.allocations();
    for (auto _ : state) {
        for (int drag = 0; drag < DRAG_STEPS; ++drag) {
            auto* command = new SetUserPageActionScriptUid(page.path, 10u + static_cast<unsigned int>(drag));
            command->mergeable = true;
            page.stack.push(command);
        }
        page.stack.push(new SetUserPageActionScriptUid(page.path, 5u));
        steps += DRAG_STEPS + 1;
        entries = page.stack.count();
        state.PauseTiming();
        page.stack.clear();
        page.page->setActionScriptUid(0);
        state.ResumeTiming();
    }
    state.counters["entries"] = entries;
    state.counters["allocs_per_step"] = double(allocations.allocations() - before) / double(steps);
}
BENCHMARK(BM_TwinDrag);

} // namespace
