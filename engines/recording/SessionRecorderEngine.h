#pragma once

#include "engines/BaseEngine.h"
#include "engines/EngineSlots.h"
#include "engines/ITimecodeClock.h"
#include "engines/recording/SessionRecorderEngineData.h"
#include "lumivex/DeviceList.h"
#include "model/show/ImuBeaconList.h"
#include "model/show/SessionRecorder.h"
#include "model/show/Timecode.h"
#include "model/show/Uwb.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class QThread;

namespace tesmir {

class ImuBeacon;
class SessionRecorderEngineWorker;
class UwbTag;
class UwbTagList;

// Records the live session into one record file while the show's session recorder has
// `recording` set: the connected devices and the UWB tag descriptions first, then every camera
// frame, IMU measure, UWB tag measure and UWB debug report, stamped by the application's steady
// clock or by the smoothed timecode. Record objects are built here and handed to the writer on
// "workerThread"; at most 8 frames per camera wait for it, more are dropped and counted in the
// recorder's `droppedFrames`. Not ticked. Main thread.
class SessionRecorderEngine : public BaseEngine {
    Q_OBJECT
    Q_PROPERTY(tesmir::SessionRecorder* recorder READ recorder WRITE setRecorder NOTIFY recorderChanged)
    Q_PROPERTY(lumivex::DeviceList* devices READ devices WRITE setDevices NOTIFY devicesChanged)
    Q_PROPERTY(tesmir::ImuBeaconList* imuBeacons READ imuBeacons WRITE setImuBeacons NOTIFY imuBeaconsChanged)
    Q_PROPERTY(tesmir::Timecode* timecode READ timecode WRITE setTimecode NOTIFY timecodeChanged)
    Q_PROPERTY(tesmir::Uwb* uwb READ uwb WRITE setUwb NOTIFY uwbChanged)

public:
    static constexpr std::uint32_t MAX_QUEUED_FRAMES_PER_CAMERA = 8;
    static constexpr std::uint64_t DROP_WARNING_INTERVAL_MS = 1000;

    using TimecodeClockFactory = std::function<std::unique_ptr<ITimecodeClock>()>;

    // Without clock the timecode reads 0.
    explicit SessionRecorderEngine(std::unique_ptr<ITimecodeClock> timecodeClock = {}, QObject* parent = nullptr);
    ~SessionRecorderEngine() override;

    static void registerQmlTypes();
    // Fills the root engine's recorder place; each engine gets its own clock.
    static void fillSlot(EngineSlots& places, TimecodeClockFactory makeClock);

    SessionRecorder* recorder() const { return _recorder; }
    lumivex::DeviceList* devices() const { return _devices; }
    ImuBeaconList* imuBeacons() const { return _imuBeacons; }
    Timecode* timecode() const { return _timecode; }
    Uwb* uwb() const { return _uwb; }
    virtual bool setRecorder(SessionRecorder* recorder);
    virtual bool setDevices(lumivex::DeviceList* devices);
    virtual bool setImuBeacons(ImuBeaconList* imuBeacons);
    virtual bool setTimecode(Timecode* timecode);
    virtual bool setUwb(Uwb* uwb);

    bool isRecording() const;
    bool shouldSyncWithTimecode() const;
    bool shouldRecord() const;
    std::uint64_t getTimecodeMs() const;
    std::uint64_t getImplicitMs() const;
    QString currentFileName() const { return _currentFileName; }
    // The folder of the record files: the user's documents.
    virtual QString writeLocation() const;

    void writeFrame(std::uint32_t deviceUid, const lumivex::net::SharedFrame& frame);

public slots:
    void onStart() override;
    void onStop() override;
    void onUpdate(qulonglong dt) override;

signals:
    void recorderChanged();
    void devicesChanged();
    void imuBeaconsChanged();
    void timecodeChanged();
    void uwbChanged();

    void openWorker(QString filename, bool syncWithTimecode);
    void closeWorker();
    void writeWorker(tesmir::SessionRecorderEngineData data);
    void writeFrameWorker(tesmir::SessionRecordEngineWriteFrameRequest data);

private:
    using CameraKey = std::pair<std::uint32_t, std::uint32_t>;

    void openRecorder();
    void startRecorder();
    void stopRecorder();
    void initRecorder();
    void writeConnectedDevices();
    void writeTags();
    void killWorkerThread();
    void onRecordingStatusChanged();
    // Drops the frame connections of the recorded devices, so no frame is ever written twice.
    void forgetRecordedDevices();
    void forgetRecordedDevice(QObject* device);
    // A place in the camera's backlog, or null when its 8 places are taken.
    std::shared_ptr<QueuedFrameTicket> takeBacklogPlace(std::uint32_t deviceUid, std::uint32_t cameraUid);
    void countDroppedFrame(std::uint32_t deviceUid, std::uint32_t cameraUid);

    void connectToRecorder();
    void disconnectFromRecorder();
    void connectToDevices();
    void disconnectFromDevices();
    void connectToImuBeacons();
    void disconnectFromImuBeacons();
    void connectToImuBeacon(ImuBeacon* beacon);
    void disconnectFromImuBeacon(ImuBeacon* beacon);
    void connectToTimecode();
    void disconnectFromTimecode();
    void connectToUwb();
    void disconnectFromUwb();
    void connectToUwbTags(UwbTagList* tags);
    void disconnectFromUwbTags(UwbTagList* tags);
    void connectToUwbTag(UwbTag* tag);
    void disconnectFromUwbTag(UwbTag* tag);
    void writeTagMeasure(const UwbTag* tag);

    QPointer<SessionRecorder> _recorder;
    QPointer<lumivex::DeviceList> _devices;
    QPointer<ImuBeaconList> _imuBeacons;
    QPointer<Timecode> _timecode;
    QPointer<Uwb> _uwb;
    QThread* _workerThread = nullptr;
    SessionRecorderEngineWorker* _worker = nullptr;
    QString _currentFileName;
    std::unique_ptr<ITimecodeClock> _timecodeClock;
    std::vector<QPointer<lumivex::Device>> _recordedDevices;
    std::map<CameraKey, std::shared_ptr<std::atomic<std::uint32_t>>> _backlogs;
    std::uint64_t _lastDropWarningMs = 0;
    std::uint64_t _droppedSinceWarning = 0;
};

} // namespace tesmir
