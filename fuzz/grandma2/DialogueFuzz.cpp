// Console bytes through the telnet parser into the grandMA2 login dialogue: whatever the
// console sends, the dialogue stays in a known state, sends only its login or a logout, and
// shows the password nowhere.
#include "fuzz/support/Fuzz.h"

#include "outputs/grandma2/tests/ConsoleDialogue.h"

namespace tesmir::fuzz {

void setUp() {}

std::vector<Bytes> seeds()
{
    const std::string& transcript = testing::consoleTranscript();
    return {Bytes(transcript.begin(), transcript.end())};
}

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tesmir::fuzz;
    tesmir::testing::ConsoleDialogue dialogue;
    dialogue.feed(data, size);
    runPostedEvents();
    const std::string fault = dialogue.fault();
    requireEqual("", fault, "a sound dialogue");
    return 0;
}
