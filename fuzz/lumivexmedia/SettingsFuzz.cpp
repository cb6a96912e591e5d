// "TDFP" buffers (first byte even) and their JSON text (first byte odd) read into a frame
// processing settings table; what was read must write a buffer that reads back the same.
#include "fuzz/support/Fuzz.h"

#include "lumivex/Logger.h"
#include "lumivex/media/FrameProcessorSettings.h"
#include "replication/Logger.h"

#include <string>

namespace tesmir::fuzz {
namespace {

// Gives the table as finished FlatBuffers bytes, the form in which two tables are compared below.
Bytes bufferOf(const lumivex::FrameProcessorSettings& settings)
{
    flatbuffers::FlatBufferBuilder builder;
    return finished(builder, settings.flatbuffersWrite(builder, 0, 0), settings.flatbuffersIdentifier());
}

bool readBuffer(lumivex::FrameProcessorSettings& settings, const std::uint8_t* data, std::size_t size)
{
    // The input starts one byte after the selector and may be misaligned for FlatBuffers, so it is
    // read from an aligned copy. The root points into that copy, which therefore has to live until
    // the read is over.
    const AlignedBytes aligned(data, size);
    const auto* root = settings.flatbuffersReadRoot(netrep::Buffer {aligned.data(), aligned.size()});
    return root && settings.flatbuffersRead(root, 0);
}

// The entry is reused, so the second one also keeps the static flag and the 0.25 bound of the
// first; it differs in its uid, the thread pool flag and the quality of -1.
lumivex::FrameProcessorSettings sample()
{
    lumivex::FrameProcessorSettings settings;
    lumivex::FrameProcessorSettingsEntry entry;
    entry.uid = 3;
    entry.agcStatic = true;
    entry.agcLowerBound = 0.25f;
    entry.quality = 90;
    settings.addSettings(entry);
    entry.uid = 9;
    entry.useThreadPool = true;
    entry.quality = -1;
    settings.addSettings(entry);
    return settings;
}

} // namespace

void setUp() { routeLoggers<netrep::Logger, lumivex::Logger>(); }

// The same table in both forms, each behind the selector byte that sends it to the matching
// reader.
std::vector<Bytes> seeds()
{
    const auto settings = sample();
    Bytes buffer {0};
    const Bytes own = bufferOf(settings);
    buffer.insert(buffer.end(), own.begin(), own.end());
    std::string text;
    settings.jsonWrite(text, 0, 0);
    Bytes json {1};
    json.insert(json.end(), text.begin(), text.end());
    return {buffer, json};
}

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tesmir::fuzz;
    if (size == 0)
        return 0;
    lumivex::FrameProcessorSettings settings;
    const bool read = data[0] % 2 == 0
        ? readBuffer(settings, data + 1, size - 1)
        : settings.jsonRead(std::string(reinterpret_cast<const char*>(data + 1), size - 1), 0);
    // Input that is refused ends here; only a table that was accepted has to survive the round
    // trip.
    if (read) {
        const Bytes written = bufferOf(settings);
        lumivex::FrameProcessorSettings again;
        require(readBuffer(again, written.data(), written.size()), "a written table reads back");
        // Compared with the first written buffer and not with the input, since one table can be
        // laid out in many valid FlatBuffers encodings, and the input may also have been JSON.
        require(bufferOf(again) == written, "a table read back writes the same buffer");
    }
    return 0;
}
