/*
 * Checks that the pooled parser type gives right answers when eight threads use it at once. The
 * jobs and their expected texts are built on the main thread, so the workers read them without
 * locks. Each worker repeatedly takes a parser from the pool, sets its options, prints its sample
 * and parses an altered copy of the text. Workers only count mismatches in a shared atomic, which
 * the main thread asserts on after joining them.
 */
#include "SampleFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace fbsjson::test {
namespace {

struct Job
{
    std::vector<std::uint8_t> buffer;
    bool strictJson;
    int indentStep;
    bool outputDefaultValues;
    std::string expected;
};

std::string printAlone(const Job& job)
{
    SampleJson parser;
    parser.setStrictJson(job.strictJson);
    parser.setIndentStep(job.indentStep);
    parser.setOutputDefaultValues(job.outputDefaultValues);
    std::string text;
    EXPECT_TRUE(parser.generateText(job.buffer.data(), text)) << parser.error();
    return text;
}

// Every thread converts its own sample with its own options through the pooled type, and
// checks each text against the one printed by a private instance beforehand.
TEST(JsonParserConcurrency, PooledTypeGivesIndependentResultsOnManyThreads)
{
    constexpr int threadCount = 8;
    constexpr int rounds = 150;
    std::vector<Job> jobs;
    for (int i = 0; i < threadCount; ++i) {
        // The moduli give neighbouring threads different option sets: thread 5 gets lenient names,
        // indent step 5 % 3 - 1 = 1 and, since 5 % 4 = 1, default values written.
        Job job{fullSample(i), i % 2 == 0, i % 3 - 1, i % 4 < 2, {}};
        job.expected = printAlone(job);
        jobs.push_back(std::move(job));
    }

    std::atomic<int> failures{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int i = 0; i < threadCount; ++i) {
        threads.emplace_back([&, i] {
            const auto& job = jobs[static_cast<std::size_t>(i)];
            // Holds the threads back until all are created, so that their rounds overlap.
            while (!go.load())
                std::this_thread::yield();
            for (int round = 0; round < rounds; ++round) {
                const auto parser = SampleJson::get();
                parser->setStrictJson(job.strictJson);
                parser->setIndentStep(job.indentStep);
                parser->setOutputDefaultValues(job.outputDefaultValues);
                std::string text;
                if (!parser->generateText(job.buffer.data(), text) || text != job.expected) {
                    ++failures;
                    continue;
                }
                parser->setSkipUnexpectedFields(i % 2 == 0);
                // Puts an unknown field right after the opening brace. Even threads skip it and
                // must read back their own i32; odd threads refuse it, so a parse that succeeds
                // there counts as a failure.
                const auto json = text.substr(0, 1) + (job.strictJson ? R"("extra": 1,)" : "extra: 1,") + text.substr(1);
                const bool parsed = parser->parse(json.c_str());
                if (parsed != (i % 2 == 0) || (parsed && fbs::GetSample(parser->buffer())->i32() != i))
                    ++failures;
            }
        });
    }
    go = true;
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(failures.load(), 0);
}

} // namespace
} // namespace fbsjson::test
