#include "platform/crashreport/CrashStack.h"

#include "platform/crashreport/FaultGuard.h"
#include "platform/crashreport/SignalSafe.h"

#include <ucontext.h>

namespace crashreport {
namespace {

using Registers = CrashStack::Registers;

// Words and bytes of the interrupted thread's memory, read under the fault guard: wherever they
// lie, they are not the sanitizers' to check.
__attribute__((no_sanitize("address", "alignment"))) std::uintptr_t wordAt(std::uintptr_t address)
{
    return *reinterpret_cast<const volatile std::uintptr_t*>(address);
}

__attribute__((no_sanitize("address"))) std::uint8_t byteAt(std::uintptr_t address)
{
    return *reinterpret_cast<const volatile std::uint8_t*>(address);
}

#if defined(__x86_64__)
// The unwinder's number of %rbp.
constexpr int FP_REGISTER = 6;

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
    context.uc_mcontext.gregs[REG_RBP] = static_cast<greg_t>(registers.fp);
}

// The bytes of a call's operand from its ModRM byte at `modrm` on, with the SIB byte and the
// displacement that follow it.
std::uintptr_t operandLength(std::uintptr_t modrm)
{
    const unsigned mode = byteAt(modrm) >> 6;
    const unsigned registerOrMemory = byteAt(modrm) & 7;
    if (mode == 3)
        return 1;
    const bool sib = registerOrMemory == 4;
    const bool noBase = registerOrMemory == 5 || (sib && (byteAt(modrm + 1) & 7) == 5);
    const std::uintptr_t length = sib ? 2 : 1;
    if (mode == 1)
        return length + 1;
    return mode == 2 || noBase ? length + 4 : length;
}

// Whether a call ends at `address`: e8 with a 32-bit offset, or ff /2 through a register or memory.
bool followsCall(std::uintptr_t address)
{
    if (byteAt(address - 5) == 0xe8)
        return true;
    for (std::uintptr_t length = 2; length <= 7; ++length) {
        const std::uintptr_t call = address - length;
        if (byteAt(call) == 0xff && (byteAt(call + 1) >> 3 & 7) == 2 && operandLength(call + 1) == length - 1)
            return true;
    }
    return false;
}
#elif defined(__aarch64__)
// The unwinder's number of x29.
constexpr int FP_REGISTER = 29;

Registers registersOf(const ucontext_t& context)
{
    return {context.uc_mcontext.pc, context.uc_mcontext.sp, context.uc_mcontext.regs[29]};
}

void place(ucontext_t& context, const Registers& registers)
{
    context.uc_mcontext.pc = registers.pc;
    context.uc_mcontext.sp = registers.sp;
    context.uc_mcontext.regs[29] = registers.fp;
}

// Whether a bl or blr ends at `address`.
bool followsCall(std::uintptr_t address)
{
    std::uint32_t instruction = 0;
    for (std::uintptr_t i = 0; i < sizeof(instruction); ++i)
        instruction |= std::uint32_t{byteAt(address - 4 + i)} << (8 * i);
    return (instruction & 0xfc000000) == 0x94000000 || (instruction & 0xfffffc1f) == 0xd63f0000;
}
#else
constexpr int FP_REGISTER = 0;
Registers registersOf(const ucontext_t&) { return {}; }
void place(ucontext_t&, const Registers&) {}
bool followsCall(std::uintptr_t) { return false; }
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
    // A pc where no code may run came from a call or jump gone wrong: nothing unwinds it, its
    // caller is looked for on the stack.
    Registers last = interrupted;
    bool stopped = !executable(interrupted.pc) || unwindFrom(context, interrupted, last);
    Registers caller;
    while (stopped && _size < MAX_FRAMES && findCaller(context, last, caller)) {
        _frames[_size++] = caller.pc;
        // The unwinder finds a caller's tables by its call, the byte before where it returns.
        stopped = unwindFrom(context, {caller.pc - 1, caller.sp, caller.fp}, last);
    }
    place(context, interrupted);
    FaultGuard::run([this] { _images.find(_frames, _size, _imageOf); });
}

_Unwind_Reason_Code CrashStack::collect(_Unwind_Context* context, void* data)
{
    auto& self = *static_cast<CrashStack*>(data);
    const std::uintptr_t address = _Unwind_GetIP(context);
    // The outermost frame returns nowhere; a full list ends the walk too.
    self._rawEnded = address == 0 || self._rawSize == RAW_FRAMES;
    if (self._rawEnded)
        return _URC_END_OF_STACK;
    self._raw[self._rawSize++] = {address, _Unwind_GetCFA(context), _Unwind_GetGR(context, FP_REGISTER)};
    return _URC_NO_REASON;
}

bool CrashStack::executable(std::uintptr_t address)
{
    bool found = false;
    FaultGuard::run([&] { found = _images.executable(address); });
    return found;
}

// The unwinder starts from the handler and passes through the signal's frame, whose registers it
// reads from the context: placed there, `start` is where it goes on from. The frames after it are
// listed, `last` the last of them; true when the unwinder stopped short of the outermost frame.
bool CrashStack::unwindFrom(ucontext_t& context, const Registers& start, Registers& last)
{
    place(context, start);
    _rawSize = 0;
    _rawEnded = false;
    FaultGuard::run([this] { _Unwind_Backtrace(&collect, this); });
    last = start;
    std::size_t at = 0;
    while (at < _rawSize && _raw[at].pc != start.pc)
        ++at;
    if (at == _rawSize)
        return true;
    // Where it stopped for want of tables, a return address it read wrong lies outside code.
    std::size_t end = _rawSize;
    if (!_rawEnded && end > at + 1 && !executable(_raw[end - 1].pc))
        --end;
    for (++at; at < end && _size < MAX_FRAMES; ++at) {
        _frames[_size++] = _raw[at].pc;
        last = _raw[at];
    }
    return !_rawEnded;
}

#if defined(__x86_64__)
// The first word up the stack from `callee`'s that returns from a call: the call pushed it, so the
// caller's stack starts above it. A frame pointer just below it is the callee's own (push %rbp;
// mov %rsp,%rbp), which holds the caller's.
bool CrashStack::findCaller(const ucontext_t&, const Registers& callee, Registers& caller)
{
    for (std::size_t i = 0; i < SCAN_WORDS; ++i) {
        const std::uintptr_t slot = callee.sp + i * sizeof(std::uintptr_t);
        std::uintptr_t word = 0;
        if (!FaultGuard::run([&] { word = wordAt(slot); }))
            return false;
        if (returnsFromCall(word)) {
            caller = {word, slot + sizeof(word), callee.fp};
            return callee.fp != slot - sizeof(word) || FaultGuard::run([&] { caller.fp = wordAt(callee.fp); });
        }
    }
    return false;
}
#elif defined(__aarch64__)
// The link register holds the return address until the interrupted code calls again, and nothing
// on the stack says where the caller's frame starts: only the interrupted frame's caller is found.
bool CrashStack::findCaller(const ucontext_t& context, const Registers& callee, Registers& caller)
{
    const std::uintptr_t link = context.uc_mcontext.regs[30];
    if (_size != 1 || !returnsFromCall(link))
        return false;
    caller = {link, callee.sp, callee.fp};
    return true;
}
#else
bool CrashStack::findCaller(const ucontext_t&, const Registers&, Registers&)
{
    return false;
}
#endif

// Code of a loaded file with unwind tables, a call ending just before `address`.
bool CrashStack::returnsFromCall(std::uintptr_t address)
{
    bool found = false;
    FaultGuard::run([&] {
        found = _Unwind_FindEnclosingFunction(reinterpret_cast<void*>(address)) != nullptr && followsCall(address);
    });
    return found && executable(address);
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
