#pragma once

#include "engines/recording/SessionRecorderEngineData.h"
#include "lumivex/media/FrameProcessorSettingsEntry.h"
#include "lumivexio/Recorder.h"

#include <QFutureWatcher>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace tesmir {

class SessionRecorderEngineWorker;

struct CameraOngoingJpegFrameEncoding {
    std::uint32_t deviceUid = 0;
    std::uint32_t cameraUid = 0;
    std::uint64_t count = 0;
};

struct LumivexLowFpsWatcher {
    std::uint32_t deviceUid = 0;
    std::uint32_t cameraUid = 0;
    std::uint64_t lastRecordMs = 0;
};

// The writer's state; touched on the writer's thread only.
class SessionRecorderEngineWorkerPrivate {
public:
    using JpegWatcher = QFutureWatcher<lumivex::net::SharedFrame>;

    explicit SessionRecorderEngineWorkerPrivate(SessionRecorderEngineWorker& worker);

    // The encoding settings of both JPEG paths.
    static lumivex::FrameProcessorSettingsEntry jpegSettings(std::uint32_t cameraUid, std::int32_t quality);

    bool canLowFpsCameraBeRecorded(std::uint32_t deviceUid, std::uint32_t cameraUid, std::uint64_t nowMs,
        std::uint64_t minIntervalMs) const;
    void updateLowFpsCameraWatcher(std::uint32_t deviceUid, std::uint32_t cameraUid, std::uint64_t nowMs);
    bool isJpegEncodingBottlenecked(std::uint32_t deviceUid, std::uint32_t cameraUid, std::uint64_t limit) const;
    CameraOngoingJpegFrameEncoding& getOrCreateJpegPipelineCounter(std::uint32_t deviceUid, std::uint32_t cameraUid);

    // Encodes the request's frame on the global thread pool; its result comes back to `writeFrame`.
    void startJpegJob(const SessionRecordEngineWriteFrameRequest& request, std::int32_t quality);
    // Waits for every running encoding and writes its result now, so none is lost when the file
    // closes.
    void finishJpegJobs();
    void writeRecordFrame(const SessionRecordEngineWriteFrameRequest& request);

    lumivexio::Recorder recorder{"", true};
    bapi::lumivexio::v1::CameraFrameT scratch;
    std::unordered_map<JpegWatcher*, SessionRecordEngineWriteFrameRequest> jpegJobs;
    std::vector<CameraOngoingJpegFrameEncoding> jpegCounters;
    std::vector<LumivexLowFpsWatcher> lowFpsWatchers;

private:
    void onJpegJobFinished(JpegWatcher* watcher);

    SessionRecorderEngineWorker& _worker;
};

} // namespace tesmir
