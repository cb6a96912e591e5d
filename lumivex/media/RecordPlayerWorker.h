#pragma once

#include "lumivex/media/RecordFramePool.h"

#include "lumivexio/Player.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace lumivex {

// Replays one record file, written once for both libraries' workers: announces its devices
// and UWB metas on opening, emits one entry (camera frames, completed on request) at the open
// and at every seek, and while playing every entry the paced budget passes. Camera frames are
// unpacked into pooled frames whose buffers are reused once no consumer holds them. Lives and
// reads on one thread, the player's worker thread.
//
// `Form` (also `ReplayForm`) names the library's worker base (`AbstractWorker`, which declares
// the data signals) and entry type (`Entry`); `REPLAYS_UWB_INFRASTRUCTURE` adds the UWB system
// and anchor metas and the "eliko-report" debug reports; `warnEntryRead`, `warnLateTick` and,
// for the player, `warnWorkerError` write the library's warnings. moc does not read templates:
// each library's worker is a QObject deriving from its instance.
template <class Form>
class RecordPlayerWorker : public Form::AbstractWorker {
public:
    using ReplayForm = Form;
    using Entry = typename Form::Entry;
    using RecycledCameraFrameT = RecordFramePool::RecycledCameraFrameT;
    using Form::AbstractWorker::open;

    explicit RecordPlayerWorker(QObject* parent = nullptr);
    ~RecordPlayerWorker() override;

    static constexpr std::size_t MAX_RECYCLED_FRAMES = RecordFramePool::MAX_RECYCLED_FRAMES;
    // Below this a file holds not even a record file's trailer.
    static constexpr std::uint64_t MIN_FILE_SIZE = 8;
    static constexpr int COMPLETE_SPAN_MS = 1000;

    bool open() override;
    bool seek(int ms) override;
    bool stop() override;
    bool readNextFrame() override;
    void onFinishRead() override;
    std::uint64_t readFramesFor(std::uint64_t ms, std::uint64_t timeout) override;

private:
    using ReadError = std::optional<std::string>;

    bool openReader();
    bool readMetas();
    bool readAndEmitCurrentEntry();
    // The exception's text on failure.
    ReadError readAndEmitCompleteRecordEntry(bool complete);
    std::shared_ptr<Entry> moveRecordEntry(lumivexio::PlayerRecordEntry& entry);
    void fetchPosition();
    void fetchPeriod();
    std::uint64_t implicitPeriod() const;
    void goToImplicitNext();
    std::uint64_t consumeAtMostMs(std::uint64_t ms);
    bool stopWithError(int code, const QString& text);

    lumivexio::Player _reader;
    RecordFramePool _pool;
};

namespace recordreplay {

// What a playback step keeps: camera frames, IMU beacons, UWB tag measures and, when asked,
// the "eliko-report" debug reports.
const lumivexio::PlayerRecordEntryFilter& playbackFilter(bool elikoReports);
// What the open and the seeks keep: camera frames only.
const lumivexio::PlayerRecordEntryFilter& framesFilter();
// "<what><source>, <reason>".
QString failText(const char* what, const QString& source, const std::string& reason);

} // namespace recordreplay

} // namespace lumivex
