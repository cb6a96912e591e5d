// Pushes of mergeable property commands at path depth 5, the drag case, beside the same edit
// made by calling the setter and beside making the command alone. Every heap allocation of the
// process is counted (malloc itself is wrapped, so Qt's own buffers count too).

#include "replication/command/Stack.h"
#include "replication/command/tests/CommandTestObjects.h"

#include "common/testing/MallocCounter.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

// Counts for the whole run.
const common::testing::MallocCounter allocations;

using netrep::command::Stack;
using netrep::command::test::SetPosition;
using netrep::command::test::Target;
using netrep::obj::Path;

// root -> 1 -> 2 -> 3 -> 4 -> 5, the edited object at the bottom.
struct Tree {
    Tree()
    {
        Target* parent = &root;
        for (std::uint32_t uid = 1; uid <= 5; ++uid)
            parent = parent->add(uid);
        edited = parent;
    }
    Target root;
    Target* edited = nullptr;
    const Path path{1, 2, 3, 4, 5};
};

// The values a drag alternates between, so that every step changes the property.
double step(std::int64_t iteration)
{
    return (iteration & 1) ? 1.0 : 2.0;
}

void report(benchmark::State& state, std::uint64_t before)
{
    state.SetItemsProcessed(state.iterations());
    state.counters["allocs/op"] = double(allocations.allocations() - before) / double(state.iterations());
}

void BM_SetterThroughPath(benchmark::State& state)
{
    Tree tree;
    std::int64_t iteration = 0;
    const auto before = allocations.allocations();
    for (auto _ : state) {
        auto* target = tree.path.find<Target>(&tree.root);
        benchmark::DoNotOptimize(target->setPosition(step(iteration++)));
    }
    report(state, before);
}
BENCHMARK(BM_SetterThroughPath);

void BM_CommandAlone(benchmark::State& state)
{
    Tree tree;
    std::int64_t iteration = 0;
    const auto before = allocations.allocations();
    for (auto _ : state) {
        auto* command = netrep::command::test::setPosition(tree.path, step(iteration++), true);
        benchmark::DoNotOptimize(command);
        delete command;
    }
    report(state, before);
}
BENCHMARK(BM_CommandAlone);

void BM_MergeablePush(benchmark::State& state)
{
    Tree tree;
    Stack stack;
    stack.setRoot(&tree.root);
    stack.push(netrep::command::test::setPosition(tree.path, 3.0, true));
    std::int64_t iteration = 0;
    const auto before = allocations.allocations();
    for (auto _ : state)
        stack.push(netrep::command::test::setPosition(tree.path, step(iteration++), true));
    report(state, before);
    state.counters["entries"] = stack.count();
    if (stack.count() != 1 || tree.edited->position() != step(iteration - 1))
        state.SkipWithError("the drag did not fold into one step");
}
BENCHMARK(BM_MergeablePush);

} // namespace
