#pragma once

#include "platform/crashreport/LoadedImages.h"

#include <cstddef>
#include <cstdint>

#include <unwind.h>

namespace crashreport {

// The stack of the thread that a fatal signal interrupted, as the event's stack trace: each frame's
// instruction address with the image (file) that holds it, and the images with their load address
// and build id, so that the frames can be named wherever the same files are at hand. Capturing and
// writing are async-signal-safe, for one caller at a time.
class CrashStack {
public:
    static constexpr std::size_t MAX_FRAMES = 128;

    // The unwinder sets itself up on its first call: done here, outside any handler.
    static void prime();

    // `signalContext` is the handler's third argument; the frames run from the interrupted
    // instruction outwards. A call to where no code may run has the caller as its next frame.
    // A fault while reading the stack ends it there.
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

    static _Unwind_Reason_Code collect(_Unwind_Context* context, void* data);
    bool executable(std::uintptr_t address);
    void unwindFrom(std::uintptr_t startPc, std::uintptr_t startFp);
    void walkFramePointers(std::uintptr_t framePointer);

    std::uintptr_t _raw[RAW_FRAMES];
    std::size_t _rawSize = 0;
    std::uintptr_t _frames[MAX_FRAMES];
    std::size_t _imageOf[MAX_FRAMES];
    std::size_t _size = 0;
    LoadedImages _images;
};

} // namespace crashreport
