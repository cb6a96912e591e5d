#pragma once

#include "lumivex/media/FrameProcessorSettingsEntry.h"
#include "lumivex/net/Frame.h"
#include "lumivex/net/record/Player.h"

#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <vector>

namespace lumivex {

class Device;

// Writes camera images to PNG files: the latest frame of every camera of a live device
// (`takeSnapshot`), or the frames of an older record from a start to an end time every given
// period (`extractSnapshots`), sorted into one folder per camera kind and side. The images are
// processed and saved on Qt's global thread pool, one record entry at a time.
class ImageRecorder : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString fileNameFormat READ fileNameFormat WRITE setFileNameFormat NOTIFY fileNameFormatChanged)
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY isRecordingChanged)
    Q_PROPERTY(int progressRange READ progressRange NOTIFY progressRangeChanged)
    Q_PROPERTY(int progressValue READ progressValue NOTIFY progressValueChanged)
    Q_PROPERTY(int framesCount READ framesCount NOTIFY framesCountChanged)
    Q_PROPERTY(int framesDone READ framesDone NOTIFY framesDoneChanged)
    Q_PROPERTY(int framePeriod READ framePeriod NOTIFY framePeriodChanged)

public:
    // One image to write: the frame, how to process it, and the PNG path.
    struct AsyncJob {
        net::SharedFrame frame;
        FrameProcessorSettingsEntry settings;
        QString fileName;
        // Record exports keep 16-bit images, or bring them to 8 bits.
        bool extraction = false;
        bool force8Bit = false;
    };

    explicit ImageRecorder(QObject* parent = nullptr);
    ~ImageRecorder() override;

    const QString& fileNameFormat() const { return _fileNameFormat; }
    bool isRecording() const { return _isRecording; }
    int progressRange() const { return _progressRange; }
    int progressValue() const { return _progressValue; }
    int framesCount() const { return _framesCount; }
    int framesDone() const { return _framesDone; }
    int framePeriod() const { return _framePeriod; }

    virtual bool setFileNameFormat(const QString& value);
    virtual bool setRecording(bool value);
    virtual bool setProgressRange(int value);
    virtual bool setProgressValue(int value);
    virtual bool setFramesCount(int value);
    virtual bool setFramesDone(int value);
    virtual bool setFramePeriod(int value);

public slots:
    bool takeSnapshot(const QString& folder, lumivex::Device* device);
    bool extractSnapshots(const QString& destination, const QString& source, int period = 0, int from = 0,
        int to = 0, const QList<int>& cameraIdToExport = {}, bool dynamicAgc = false, bool force8Bit = false);
    bool cancel();
    bool waitForExport();
    void killRecording();

signals:
    void fileNameFormatChanged(QString fileNameFormat);
    void isRecordingChanged(bool isRecording);
    void progressRangeChanged(int progressRange);
    void progressValueChanged(int progressValue);
    void framesCountChanged(int framesCount);
    void framesDoneChanged(int framesDone);
    void framePeriodChanged(int framePeriod);

private:
    // What stays fixed for the whole of one record export.
    struct Export {
        QString destination;
        QString dateName;
        QList<int> cameras;
        std::uint64_t end = 0;
        std::int64_t from = 0;
        std::uint64_t period = 0;
        bool dynamicAgc = false;
        bool force8Bit = false;
        net::Player::Devices devices;
    };

    void startJobs(void (ImageRecorder::*finished)());
    void runBatch();
    void batchFinished();
    void addExtractionJobs(const net::DeviceFrame& deviceFrame, const net::fbs::Device& device);
    bool makeDirectory(const QString& path, const char* created);

    QString _fileNameFormat = QStringLiteral("yyyy-MM-ddThh-mm-ss");
    bool _isRecording = false;
    int _progressRange = 0;
    int _progressValue = 0;
    int _framesCount = 0;
    int _framesDone = 0;
    int _framePeriod = 0;

    std::atomic<bool> _cancel {false};
    QFutureWatcher<void> _watcher;
    std::vector<QMetaObject::Connection> _connections;
    std::vector<AsyncJob> _jobs;
    std::unique_ptr<net::Player> _player;
    Export _export;
};

} // namespace lumivex
