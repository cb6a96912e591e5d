#pragma once

#include "engines/recording/AbstractPlayerWorker.h"

#include "lumivexio/Player.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tvex {

// Replays one record file: announces its devices and UWB metas on opening, emits one entry
// (camera frames, completed on request) at the open and at every seek, and while playing every
// entry the paced budget passes. Camera frames are unpacked into pooled frames whose buffers are
// reused once no consumer holds them. Lives and reads on one thread, the player's worker thread.
class LumivexPlayerWorker : public AbstractPlayerWorker {
    Q_OBJECT

public:
    // A camera frame that can be emptied while keeping its buffers' capacity.
    struct RecycledCameraFrameT : bapi::lumivexio::v1::CameraFrameT {
        void reset();
    };

    using AbstractPlayerWorker::open;

    explicit LumivexPlayerWorker(QObject* parent = nullptr);
    ~LumivexPlayerWorker() override;

    static constexpr std::size_t MAX_RECYCLED_FRAMES = 64;
    // Below this a file holds not even a record file's trailer.
    static constexpr std::uint64_t MIN_FILE_SIZE = 8;
    static constexpr int COMPLETE_SPAN_MS = 1000;

public Q_SLOTS:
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
    std::shared_ptr<PlayerRecordEntry> moveRecordEntry(lumivexio::PlayerRecordEntry& entry);
    bapi::lumivexio::v1::CameraFrameT provideFrame();
    void fetchPosition();
    void fetchPeriod();
    std::uint64_t implicitPeriod() const;
    void goToImplicitNext();
    std::uint64_t consumeAtMostMs(std::uint64_t ms);
    bool stopWithError(int code, const QString& text);

    lumivexio::Player _reader;
    std::vector<std::shared_ptr<RecycledCameraFrameT>> _recycledFrames;
};

} // namespace tvex
