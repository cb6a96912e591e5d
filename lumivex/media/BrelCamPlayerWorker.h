#pragma once

#include "lumivex/media/AbstractPlayerWorker.h"
#include "lumivex/media/RawCapture.h"

#include <QFile>

#include <memory>
#include <optional>

namespace lumivex {

// Replays a raw BrelCam capture: the JSON description named by `source` and, beside it, one
// frame file "<camera name>.raw" per camera. All cameras move together one period per step (a
// tick moves at most one period); after opening, every step and every seek it emits one frame
// of every camera at the current instant. Times are the frame files' own, in ms; `position` is
// measured from the start of the span. Lives and reads on one thread, the player's worker thread.
class BrelCamPlayerWorker : public AbstractPlayerWorker {
    Q_OBJECT

public:
    using AbstractPlayerWorker::open;

    explicit BrelCamPlayerWorker(QObject* parent = nullptr);
    ~BrelCamPlayerWorker() override;

    const RawCapture& capture() const { return _capture; }
    static QString frameFileSuffix() { return QStringLiteral(".raw"); }

public slots:
    bool open() override;
    bool seek(int ms) override;
    bool stop() override;
    bool readNextFrame() override;
    std::uint64_t readFramesFor(std::uint64_t ms, std::uint64_t timeout) override;
    void onFinishRead() override;

signals:
    void framesAvailable(const lumivex::RawCaptureFrames& frames);

private:
    bool openFile();
    bool openDevice();
    bool openFramesFiles();
    bool readCurrentFrame();
    // Passes a capture step's result on, reporting its failure when that carries a code.
    bool reported(bool succeeded);
    // Places the cameras at the current instant and emits their frames; stops on failure.
    bool placeAndRead();
    bool failOpen(const char* line);
    bool atEndOfPlayDirection() const;

    std::unique_ptr<QFile> _descriptionFile;
    std::optional<net::fbs::DeviceT> _device;
    RawCapture _capture;
};

} // namespace lumivex
