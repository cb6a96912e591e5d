/*
 * Runs a frame through the image processor and returns the result in a frame from one pool shared
 * by the process. Without compression, the processor is handed the pool's allocator; with it, the
 * processed image is encoded into a per-thread buffer and then copied into a pool frame. A null
 * input, a refused image or a caught standard exception gives null.
 */
#include "lumivex/media/ProcessAndCompress.h"

#include "common/recycler/Circular.h"
#include "lumivex/Logger.h"
#include "lumivex/media/CvProc.h"
#include "lumivex/net/RecycledFrame.h"

#include <chrono>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

namespace lumivex {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t POOL_SLOTS = 16;
constexpr auto ERROR_LOG_PERIOD = std::chrono::seconds(1);

struct FramePool {
    std::mutex mutex;
    recycler::Circular<net::RecycledFrame, POOL_SLOTS> ring;
};

// Built on first use, which the language makes thread-safe; after that the mutex guards the ring.
FramePool& framePool()
{
    static FramePool pool;
    return pool;
}

// A camera that fails every frame would flood the log at its frame rate.
void logProcessingError(std::uint32_t cameraUid, const char* what)
{
    static std::mutex mutex;
    static std::map<std::uint32_t, Clock::time_point> lastLogged;
    const auto now = Clock::now();
    {
        const std::lock_guard<std::mutex> lock(mutex);
        const auto it = lastLogged.find(cameraUid);
        // A dropped repeat does not move the stored time: errors at 0, 0.4 and 1.1 s log the first
        // and the third.
        if (it != lastLogged.end() && now - it->second < ERROR_LOG_PERIOD)
            return;
        lastLogged[cameraUid] = now;
    }
    Logger::MEDIA_IMAGE_PROCESSOR->error("Fail to process frame of camera {} : {}", cameraUid, what);
}

net::SharedFrame encoded(const net::Frame& source, const cv::Mat& image, int quality)
{
    // One encoder buffer per thread: its capacity is kept from frame to frame.
    thread_local std::vector<std::uint8_t> bytes;
    // Pool frames take a 32-bit length, so a longer result is refused instead of cut by the cast
    // below.
    if (!cvproc::doJpegEncode(image, bytes, quality) || bytes.size() > UINT32_MAX)
        return nullptr;
    auto frame = makePooledFrame(std::uint32_t(bytes.size()));
    // An empty vector may have a null data pointer, which memcpy must not be given.
    if (!bytes.empty())
        std::memcpy(frame->buffer(), bytes.data(), bytes.size());
    cvproc::copy(source, image, *frame);
    // Set after the copy, so that the frame ends up marked as 8-bit JPEG whatever the copy wrote.
    frame->pixelDepth = 8;
    frame->format = static_cast<std::uint8_t>(net::fbs::Format::Jpeg);
    return frame;
}

} // namespace

net::SharedFrame makePooledFrame(std::uint32_t length)
{
    auto& pool = framePool();
    const std::lock_guard<std::mutex> lock(pool.mutex);
    return pool.ring.make(length);
}

net::SharedFrame processAndCompress(net::SharedFrame frame, FrameProcessorSettingsEntry entry)
{
    if (!frame)
        return nullptr;
    try {
        if (!cvproc::helper::needCompression(entry))
            return cvproc::doProcessToFrame(*frame, entry, makePooledFrame);
        cv::Mat image;
        if (!cvproc::doProcess(*frame, image, entry, false))
            return nullptr;
        return encoded(*frame, image, entry.quality);
    } catch (const std::exception& e) {
        logProcessingError(frame->cameraUid, e.what());
    }
    return nullptr;
}

} // namespace lumivex
