#pragma once

#include "engines/recording/SessionRecorderEngineData.h"

#include <QObject>
#include <QString>

#include <memory>

namespace tesmir {

class SessionRecorderEngineWorkerPrivate;

// The writer of a session recording: owns the record file and writes what the engine queues to
// it, camera frames raw or JPEG-encoded (at most two encodings per camera at once on the global
// thread pool; low-frame-rate mode keeps one frame per camera every 300 ms at quality 10).
// Running encodings are finished and written before a file closes. Lives on "workerThread".
class SessionRecorderEngineWorker : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool opened READ opened NOTIFY openedChanged)
    Q_PROPERTY(qlonglong fileSize READ fileSize NOTIFY fileSizeChanged)
    Q_PROPERTY(qlonglong duration READ duration NOTIFY durationChanged)

public:
    static constexpr std::uint64_t LOW_FPS_INTERVAL_MS = 300;
    static constexpr std::int32_t LOW_FPS_JPEG_QUALITY = 10;
    static constexpr std::uint64_t MAX_JPEG_JOBS_PER_CAMERA = 2;

    explicit SessionRecorderEngineWorker(QObject* parent = nullptr);
    ~SessionRecorderEngineWorker() override;

    static void registerQmlTypes();

    bool opened() const { return _opened; }
    qlonglong fileSize() const { return _fileSize; }
    qlonglong duration() const { return _duration; }

    virtual bool setOpened(bool opened);
    virtual bool setFileSize(qlonglong fileSize);
    virtual bool setDuration(qlonglong duration);

public slots:
    void open(const QString& filename, bool syncWithTimecode = false);
    void close();
    void write(const tesmir::SessionRecorderEngineData& data);
    void writeFrame(tesmir::SessionRecordEngineWriteFrameRequest request);

signals:
    void openedChanged(bool opened);
    void fileSizeChanged(qlonglong fileSize);
    void durationChanged(qlonglong duration);
    void fileError(QString message);

private:
    friend class SessionRecorderEngineWorkerPrivate;
    void refreshFigures();

    std::unique_ptr<SessionRecorderEngineWorkerPrivate> _d;
    bool _opened = false;
    qlonglong _fileSize = 0;
    qlonglong _duration = 0;
};

} // namespace tesmir
