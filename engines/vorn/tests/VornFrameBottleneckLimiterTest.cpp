/*
 * Runs scripted sequences of text commands against a frame limiter and, after each command,
 * compares its answer and three frame counts with expected values. A case begins with a fresh
 * limiter that all its steps share, so the numbers in a row depend on the rows before it. Until a
 * "max" step changes the limit, the cases expect two frames admitted per camera.
 */
#include "engines/vorn/VornFrameBottleneckLimiter.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace tesmir {
namespace {

// One step on a limiter: "push d c f", "pop d c f", "max n", "clear", "deleteCamera d c",
// "deleteDevice d", with the result expected ("1"/"0" for operations that answer) and the counts
// (camera 1:1, device 1, total) read afterwards.
struct Step {
    std::string operation;
    int result; // -1: the operation answers nothing
    // Frames held for camera 1 of device 1 only: after two pushes to 1:1, "push 1 2 10" leaves
    // this at 2 while device1 and total become 3.
    std::uint64_t camera11;
    std::uint64_t device1;
    std::uint64_t total;
};

struct LimiterCase {
    const char* name;
    std::vector<Step> steps;
};

int apply(VornFrameBottleneckLimiter& limiter, const std::string& text)
{
    std::istringstream in(text);
    std::string verb;
    // Operands a step leaves out stay 0, so "clear" needs none and "max 1" fills only a.
    std::uint32_t a = 0, b = 0, c = 0;
    in >> verb >> a >> b >> c;
    if (verb == "push")
        return limiter.pushFrame(a, b, c);
    if (verb == "pop")
        return limiter.popFrame(a, b, c);
    if (verb == "deleteCamera")
        return limiter.deleteCamera(a, b);
    if (verb == "deleteDevice")
        return limiter.deleteDevice(a);
    if (verb == "max")
        limiter.setMaxFramePerCamera(a);
    else if (verb == "clear")
        limiter.clear();
    // Reached by "max" and "clear", and by an unrecognised verb, which leaves the limiter
    // untouched.
    return -1;
}

class VornFrameBottleneckLimiterCases : public ::testing::TestWithParam<LimiterCase> {};

TEST_P(VornFrameBottleneckLimiterCases, Steps)
{
    VornFrameBottleneckLimiter limiter;
    for (const Step& step : GetParam().steps) {
        SCOPED_TRACE(step.operation);
        // The operation must run before the counts are read. EXPECT rather than ASSERT lets the
        // remaining steps run after a mismatch.
        EXPECT_EQ(apply(limiter, step.operation), step.result);
        EXPECT_EQ(limiter.getCurrentPushedFrameCount(1, 1), step.camera11);
        EXPECT_EQ(limiter.getCurrentPushedFrameCount(1), step.device1);
        EXPECT_EQ(limiter.getTotalCurrentPushedFrameCount(), step.total);
    }
}

// In LoweredLimitEvictsNothing, two frames are held when the limit drops to 1; the pop leaves one,
// which still fills the limit, so frame 12 is refused. Case names become part of the test names,
// so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, VornFrameBottleneckLimiterCases,
    ::testing::Values(
        LimiterCase {"TwoAdmittedThirdWaitsForAPop",
            {{"push 1 1 10", 1, 1, 1, 1}, {"push 1 1 11", 1, 2, 2, 2}, {"push 1 1 12", 0, 2, 2, 2}, {"pop 1 1 10", 1, 1, 1, 1},
                {"push 1 1 12", 1, 2, 2, 2}}},
        LimiterCase {"SameFrameTwiceAdmittedOnce", {{"push 1 1 10", 1, 1, 1, 1}, {"push 1 1 10", 0, 1, 1, 1}}},
        LimiterCase {"CamerasAndDevicesCountApart",
            {{"push 1 1 10", 1, 1, 1, 1}, {"push 1 1 11", 1, 2, 2, 2}, {"push 1 2 10", 1, 2, 3, 3}, {"push 2 1 10", 1, 2, 3, 4},
                {"push 2 1 11", 1, 2, 3, 5}}},
        LimiterCase {"PopOfUnknownChangesNothing",
            {{"pop 1 1 10", 0, 0, 0, 0}, {"push 1 1 10", 1, 1, 1, 1}, {"pop 1 1 11", 0, 1, 1, 1}, {"pop 1 2 10", 0, 1, 1, 1},
                {"pop 2 1 10", 0, 1, 1, 1}, {"pop 1 1 10", 1, 0, 0, 0}, {"pop 1 1 10", 0, 0, 0, 0},
                // the emptied camera entry stays until deleted
                {"deleteCamera 1 1", 1, 0, 0, 0}, {"deleteCamera 1 1", 0, 0, 0, 0}}},
        LimiterCase {"LimitZeroRefusesAll", {{"max 0", -1, 0, 0, 0}, {"push 1 1 10", 0, 0, 0, 0}}},
        LimiterCase {"LoweredLimitEvictsNothing",
            {{"push 1 1 10", 1, 1, 1, 1}, {"push 1 1 11", 1, 2, 2, 2}, {"max 1", -1, 2, 2, 2}, {"pop 1 1 10", 1, 1, 1, 1},
                {"push 1 1 12", 0, 1, 1, 1}}},
        LimiterCase {"DeleteAndClear",
            {{"push 1 1 10", 1, 1, 1, 1}, {"push 1 2 10", 1, 1, 2, 2}, {"push 2 1 10", 1, 1, 2, 3}, {"deleteDevice 2", 1, 1, 2, 2},
                {"deleteDevice 2", 0, 1, 2, 2}, {"clear", -1, 0, 0, 0}, {"push 1 1 10", 1, 1, 1, 1},
                {"push 1 1 11", 1, 2, 2, 2}, {"push 1 1 12", 0, 2, 2, 2}}}),
    [](const ::testing::TestParamInfo<LimiterCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace tesmir
