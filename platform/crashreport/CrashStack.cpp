#include "platform/crashreport/CrashStack.h"

#include "platform/crashreport/SignalSafe.h"

#include <execinfo.h>
#include <ucontext.h>

namespace crashreport {
namespace {

std::uintptr_t interruptedAddress(const void* signalContext)
{
    if (!signalContext)
        return 0;
    const auto* context = static_cast<const ucontext_t*>(signalContext);
#if defined(__x86_64__)
    return static_cast<std::uintptr_t>(context->uc_mcontext.gregs[REG_RIP]);
#elif defined(__aarch64__)
    return static_cast<std::uintptr_t>(context->uc_mcontext.pc);
#else
    return 0;
#endif
}

// The service's id of an ELF file: the build id's first 16 bytes (zero-padded) as a GUID, whose
// first three fields are little-endian.
void writeDebugId(int fd, const LoadedImages::Image& image)
{
    std::uint8_t id[16] = {};
    for (std::size_t i = 0; i < sizeof(id) && i < image.buildIdSize; ++i)
        id[i] = image.buildId[i];
    const std::uint8_t guid[16] = {id[3], id[2], id[1], id[0], id[5], id[4], id[7], id[6], id[8], id[9], id[10],
        id[11], id[12], id[13], id[14], id[15]};
    using namespace signalsafe;
    writeText(fd, "\"");
    writeHexBytes(fd, guid, 4);
    writeText(fd, "-");
    writeHexBytes(fd, guid + 4, 2);
    writeText(fd, "-");
    writeHexBytes(fd, guid + 6, 2);
    writeText(fd, "-");
    writeHexBytes(fd, guid + 8, 2);
    writeText(fd, "-");
    writeHexBytes(fd, guid + 10, 6);
    writeText(fd, "\"");
}

} // namespace

void CrashStack::prime()
{
    void* frame[1];
    backtrace(frame, 1);
}

void CrashStack::capture(const void* signalContext)
{
    const std::uintptr_t interrupted = interruptedAddress(signalContext);
    const int found = backtrace(_raw, static_cast<int>(MAX_FRAMES + HANDLER_FRAMES));
    const std::size_t count = found > 0 ? static_cast<std::size_t>(found) : 0;
    std::size_t first = 0;
    while (first < count && reinterpret_cast<std::uintptr_t>(_raw[first]) != interrupted)
        ++first;
    _size = 0;
    // The unwinder did not get past the signal: the interrupted instruction, then all it found.
    if (first == count) {
        first = 0;
        if (interrupted != 0)
            _frames[_size++] = interrupted;
    }
    for (std::size_t i = first; i < count && _size < MAX_FRAMES; ++i)
        _frames[_size++] = reinterpret_cast<std::uintptr_t>(_raw[i]);
    _images.find(_frames, _size, _imageOf);
}

void CrashStack::writeStacktrace(int fd) const
{
    using namespace signalsafe;
    writeText(fd, ",\"stacktrace\":{\"frames\":[");
    for (std::size_t i = _size; i-- > 0;) {
        writeText(fd, i + 1 == _size ? "{\"instruction_addr\":\"" : ",{\"instruction_addr\":\"");
        writeHex(fd, _frames[i]);
        writeText(fd, "\"");
        if (_imageOf[i] != LoadedImages::NONE) {
            const LoadedImages::Image& image = _images[_imageOf[i]];
            writeText(fd, ",\"image_addr\":\"");
            writeHex(fd, image.address);
            writeText(fd, "\",\"package\":");
            writeJsonString(fd, image.path);
        }
        writeText(fd, "}");
    }
    writeText(fd, "]}");
}

void CrashStack::writeDebugMeta(int fd) const
{
    using namespace signalsafe;
    writeText(fd, ",\"debug_meta\":{\"images\":[");
    for (std::size_t i = 0; i < _images.size(); ++i) {
        const LoadedImages::Image& image = _images[i];
        writeText(fd, i == 0 ? "{\"type\":\"elf\",\"code_file\":" : ",{\"type\":\"elf\",\"code_file\":");
        writeJsonString(fd, image.path);
        writeText(fd, ",\"image_addr\":\"");
        writeHex(fd, image.address);
        writeText(fd, "\",\"image_size\":");
        writeNumber(fd, image.end - image.address);
        if (image.buildIdSize > 0) {
            writeText(fd, ",\"code_id\":\"");
            writeHexBytes(fd, image.buildId, image.buildIdSize);
            writeText(fd, "\",\"debug_id\":");
            writeDebugId(fd, image);
        }
        writeText(fd, "}");
    }
    writeText(fd, "]}");
}

} // namespace crashreport
