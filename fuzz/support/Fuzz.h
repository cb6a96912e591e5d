#pragma once

#include <flatbuffers/flatbuffers.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

// What every fuzz target shares. A target defines LLVMFuzzerTestOneInput, setUp and seeds.
namespace tesmir::fuzz {

using Bytes = std::vector<std::uint8_t>;

// Called once, before the first input, with a QCoreApplication in place.
void setUp();
// Valid inputs made with the project's own writers; scripts/fuzz starts every run from them.
std::vector<Bytes> seeds();

// What the event loop would run between two inputs: queued calls, then deferred deletions, so
// that an object deleted late cannot hide a use after free.
void runPostedEvents();

// Ends the run as a crash, so that libFuzzer keeps the input, when a property does not hold.
void require(bool condition, const char* what);
// The same for two states that must be equal; both are printed when they are not.
void requireEqual(const std::string& expected, const std::string& actual, const char* what);

// The bytes copied to storage aligned for every FlatBuffers scalar, as a file or a datagram
// read into a fresh buffer would be.
class AlignedBytes {
public:
    AlignedBytes(const std::uint8_t* data, std::size_t size);
    const std::uint8_t* data() const { return reinterpret_cast<const std::uint8_t*>(_words.data()); }
    std::size_t size() const { return _size; }

private:
    std::vector<std::uint64_t> _words;
    std::size_t _size;
};

// The finished buffer of the table at `root`; empty when `root` is 0.
Bytes finished(flatbuffers::FlatBufferBuilder& builder, flatbuffers::uoffset_t root, const char* identifier);

// Every logger of the registries is turned off, so that no line is even formatted, or writes to
// stderr when TESMIR_FUZZ_LOG is set (to read what a reproducer does).
template <class... Registries>
void routeLoggers()
{
    const bool show = std::getenv("TESMIR_FUZZ_LOG") != nullptr;
    const auto sink = std::make_shared<spdlog::sinks::stderr_sink_st>();
    const auto route = [&](const auto& loggers) {
        for (const auto& logger : loggers) {
            if (show)
                logger->sinks().push_back(sink);
            else
                logger->set_level(spdlog::level::off);
        }
    };
    (route(Registries::loggers()), ...);
}

} // namespace tesmir::fuzz
