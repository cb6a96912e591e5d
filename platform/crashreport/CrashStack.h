#pragma once

#include "platform/crashreport/LoadedImages.h"

#include <cstddef>
#include <cstdint>

#include <ucontext.h>
#include <unwind.h>

namespace crashreport {

// The stack of the thread that a fatal signal interrupted, as the event's stack trace: each frame's
// instruction address with the image (file) that holds it, and the images with their load address
// and build id, so that the frames can be named wherever the same files are at hand. Capturing and
// writing are async-signal-safe, for one caller at a time.
class CrashStack {
public:
    static constexpr std::size_t MAX_FRAMES = 128;

    // Where a frame runs, with its stack and frame pointers.
    struct Registers {
        std::uintptr_t pc = 0;
        std::uintptr_t sp = 0;
        std::uintptr_t fp = 0;
    };

    // The unwinder sets itself up on its first call: done here, outside any handler.
    static void prime();

    // `signalContext` is the handler's third argument; the frames run from the interrupted
    // instruction outwards. Past a frame the unwinder cannot get past (code without unwind
    // tables, as a JIT writes, or a call to where no code may run), the caller is the next word
    // up the stack that returns from a call into code that has them. A fault while reading the
    // stack ends it there.
    void capture(void* signalContext);
    std::size_t size() const { return _size; }
    // ,"stacktrace":{"frames":[...]}, the outermost frame first as the service expects.
    void writeStacktrace(int fd) const;
    // ,"debug_meta":{"images":[...]}
    void writeDebugMeta(int fd) const;

private:
    // Room for the handler's own frames, above the interrupted one.
    static constexpr std::size_t HANDLER_FRAMES = 16;
    static constexpr std::size_t RAW_FRAMES = MAX_FRAMES + HANDLER_FRAMES;
    // How far above a frame without unwind tables its caller's return address is looked for.
    static constexpr std::size_t SCAN_WORDS = 8192;

    static _Unwind_Reason_Code collect(_Unwind_Context* context, void* data);
    bool executable(std::uintptr_t address);
    bool unwindFrom(ucontext_t& context, const Registers& start, Registers& last);
    bool findCaller(const ucontext_t& context, const Registers& callee, Registers& caller);
    bool returnsFromCall(std::uintptr_t address);

    Registers _raw[RAW_FRAMES];
    std::size_t _rawSize = 0;
    // Whether the unwinder got to the outermost frame.
    bool _rawEnded = false;
    std::uintptr_t _frames[MAX_FRAMES];
    std::size_t _imageOf[MAX_FRAMES];
    std::size_t _size = 0;
    LoadedImages _images;
};

} // namespace crashreport
