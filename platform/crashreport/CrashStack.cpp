#include "platform/crashreport/CrashStack.h"

#include "platform/crashreport/FaultGuard.h"
#include "platform/crashreport/SignalSafe.h"

#include <algorithm>

#include <ucontext.h>

namespace crashreport {
namespace {

// The registers of the interrupted thread that its stack starts from.
struct Registers {
    std::uintptr_t pc = 0;
    std::uintptr_t sp = 0;
    std::uintptr_t fp = 0;
};

// A word of the interrupted thread's memory, read under the fault guard: wherever it lies, it is
// not the sanitizers' to check.
__attribute__((no_sanitize("address", "alignment"))) std::uintptr_t wordAt(std::uintptr_t address)
{
    return *reinterpret_cast<const volatile std::uintptr_t*>(address);
}

#if defined(__x86_64__)
Registers registersOf(const ucontext_t& context)
{
    const auto& r = context.uc_mcontext.gregs;
    return {static_cast<std::uintptr_t>(r[REG_RIP]), static_cast<std::uintptr_t>(r[REG_RSP]),
        static_cast<std::uintptr_t>(r[REG_RBP])};
}

void place(ucontext_t& context, const Registers& registers)
{
    context.uc_mcontext.gregs[REG_RIP] = static_cast<greg_t>(registers.pc);
    context.uc_mcontext.gregs[REG_RSP] = static_cast<greg_t>(registers.sp);
}

// Where a call went to no code: the call pushed its return address where the stack pointer is.
Registers callerOf(const ucontext_t&, const Registers& callee)
{
    return {wordAt(callee.sp), callee.sp + sizeof(std::uintptr_t), callee.fp};
}
#elif defined(__aarch64__)
Registers registersOf(const ucontext_t& context)
{
    return {context.uc_mcontext.pc, context.uc_mcontext.sp, context.uc_mcontext.regs[29]};
}

void place(ucontext_t& context, const Registers& registers)
{
    context.uc_mcontext.pc = registers.pc;
    context.uc_mcontext.sp = registers.sp;
}

// Where a call went to no code: the call left its return address in the link register.
Registers callerOf(const ucontext_t& context, const Registers& callee)
{
    return {context.uc_mcontext.regs[30], callee.sp, callee.fp};
}
#else
Registers registersOf(const ucontext_t&) { return {}; }
void place(ucontext_t&, const Registers&) {}
Registers callerOf(const ucontext_t&, const Registers& callee) { return callee; }
#endif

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
    _Unwind_Backtrace([](_Unwind_Context*, void*) { return _URC_END_OF_STACK; }, nullptr);
}

void CrashStack::capture(void* signalContext)
{
    _size = 0;
    auto& context = *static_cast<ucontext_t*>(signalContext);
    const Registers interrupted = registersOf(context);
    _frames[_size++] = interrupted.pc;
    // Code that may run there (a file's, the vDSO's, a JIT's) is unwound from the interrupted
    // registers themselves; a pc where no code may run came from a call or jump gone wrong.
    Registers start = interrupted;
    if (!executable(interrupted.pc) && FaultGuard::run([&] { start = callerOf(context, interrupted); }))
        _frames[_size++] = start.pc;
    // The unwinder starts from the handler and passes through the signal's frame, whose registers
    // it reads from the context: placed there, the caller is where it goes on from.
    place(context, start);
    unwindFrom(start.pc, start.fp);
    place(context, interrupted);
    FaultGuard::run([this] { _images.find(_frames, _size, _imageOf); });
}

_Unwind_Reason_Code CrashStack::collect(_Unwind_Context* context, void* data)
{
    auto& self = *static_cast<CrashStack*>(data);
    const std::uintptr_t address = _Unwind_GetIP(context);
    // The outermost frame returns nowhere.
    if (address == 0 || self._rawSize == RAW_FRAMES)
        return _URC_END_OF_STACK;
    self._raw[self._rawSize++] = address;
    return _URC_NO_REASON;
}

bool CrashStack::executable(std::uintptr_t address)
{
    bool found = false;
    FaultGuard::run([&] { found = _images.executable(address); });
    return found;
}

// The unwinder's frames after the start; where it did not get past it (no unwind tables there,
// as in a JIT's code, or a fault), the chain of frame pointers.
void CrashStack::unwindFrom(std::uintptr_t startPc, std::uintptr_t startFp)
{
    _rawSize = 0;
    FaultGuard::run([this] { _Unwind_Backtrace(&collect, this); });
    const std::uintptr_t* const end = _raw + _rawSize;
    const std::uintptr_t* found = std::find(static_cast<const std::uintptr_t*>(_raw), end, startPc);
    if (found == end || found + 1 == end) {
        FaultGuard::run([&] { walkFramePointers(startFp); });
        return;
    }
    for (++found; found < end && _size < MAX_FRAMES; ++found)
        _frames[_size++] = *found;
}

// Each frame holds its caller's frame pointer with the return address above it.
void CrashStack::walkFramePointers(std::uintptr_t framePointer)
{
    while (_size < MAX_FRAMES && framePointer != 0 && framePointer % sizeof(std::uintptr_t) == 0) {
        const std::uintptr_t returnAddress = wordAt(framePointer + sizeof(std::uintptr_t));
        if (returnAddress == 0)
            return;
        _frames[_size++] = returnAddress;
        const std::uintptr_t next = wordAt(framePointer);
        // The stack grows down: callers' frames lie above.
        if (next <= framePointer)
            return;
        framePointer = next;
    }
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
