/*
 * Turns the live state of a show into records and passes them by signal to a writer object on its
 * own thread. Each input setter swaps one source and its connections; IMU and UWB connections last
 * as long as the source is set and check the recording gate per event, while camera connections
 * exist only for devices noted when a recording starts. A start queues the open request first,
 * then device and tag descriptions, then whatever arrives live, and the writer takes them in that
 * order. Stopping a recording queues a close behind the pending records, while stopping the engine
 * drains the queue and ends the thread. Camera frames also pass a per-camera backlog limit, whose
 * counter is shared with the writer's thread.
 */
#include "engines/recording/SessionRecorderEngine.h"

#include "common/Assign.h"
#include "common/SignalStack.h"
#include "engines/recording/SessionRecorderEngineWorker.h"
#include "engines/recording/SessionRecords.h"
#include "model/show/ImuBeacon.h"
#include "model/Logger.h"
#include "model/Timestamp.h"
#include "model/show/UwbTag.h"
#include "model/show/UwbTagList.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>

namespace tesmir {

namespace v1 = bapi::lumivexio::v1;

SessionRecorderEngine::SessionRecorderEngine(std::unique_ptr<ITimecodeClock> timecodeClock, QObject* parent)
    : BaseEngine(parent)
    , _timecodeClock(std::move(timecodeClock))
{
    // The record types must be known to Qt's meta-type system before the first emit, because a
    // signal crossing threads stores copies of its arguments.
    registerQmlTypes();
}

SessionRecorderEngine::~SessionRecorderEngine()
{
    // Does nothing if onStop has already ended the thread. Otherwise it blocks until the queued
    // records are written.
    killWorkerThread();
    forgetRecordedDevices();
}

void SessionRecorderEngine::registerQmlTypes() { SessionRecorderEngineWorker::registerQmlTypes(); }

// The factory is captured by value and called once for each engine built. A null show clears every
// input, so the engine lets go of the old show's objects.
void SessionRecorderEngine::fillSlot(EngineSlots& places, TimecodeClockFactory makeClock)
{
    places.fill(
        EngineSlotId::SessionRecorder,
        [makeClock](QObject* parent) { return new SessionRecorderEngine(makeClock ? makeClock() : nullptr, parent); },
        [](BaseEngine& engine, Show* show) {
            auto& recorder = static_cast<SessionRecorderEngine&>(engine);
            recorder.setDevices(show ? show->lumivexDeviceList() : nullptr);
            recorder.setImuBeacons(show ? show->imuBeaconList() : nullptr);
            // Comes after the devices: on a running engine this call can start a recording at
            // once, and startRecorder reads the device list.
            recorder.setRecorder(show ? show->sessionRecorderObject() : nullptr);
            recorder.setTimecode(show ? show->timecodeObject() : nullptr);
            recorder.setUwb(show ? show->uwbObject() : nullptr);
        });
}

// Inputs

bool SessionRecorderEngine::setRecorder(SessionRecorder* recorder)
{
    using E = SessionRecorderEngine;
    // The two methods take no argument and work on `_recorder` itself, so the disconnecting one
    // has to run while the field holds the old object and the connecting one when it holds the
    // new. The other setters follow the same pattern.
    return common::rewire(this, _recorder, recorder, &E::recorderChanged,
        &E::disconnectFromRecorder, &E::connectToRecorder);
}

bool SessionRecorderEngine::setDevices(lumivex::DeviceList* devices)
{
    using E = SessionRecorderEngine;
    return common::rewire(this, _devices, devices, &E::devicesChanged, &E::disconnectFromDevices, &E::connectToDevices);
}

bool SessionRecorderEngine::setImuBeacons(ImuBeaconList* imuBeacons)
{
    using E = SessionRecorderEngine;
    return common::rewire(this, _imuBeacons, imuBeacons, &E::imuBeaconsChanged,
        &E::disconnectFromImuBeacons, &E::connectToImuBeacons);
}

bool SessionRecorderEngine::setTimecode(Timecode* timecode)
{
    using E = SessionRecorderEngine;
    return common::rewire(this, _timecode, timecode, &E::timecodeChanged,
        &E::disconnectFromTimecode, &E::connectToTimecode);
}

bool SessionRecorderEngine::setUwb(Uwb* uwb)
{
    using E = SessionRecorderEngine;
    return common::rewire(this, _uwb, uwb, &E::uwbChanged, &E::disconnectFromUwb, &E::connectToUwb);
}

// Gate and clocks

bool SessionRecorderEngine::isRecording() const { return running() && _recorder && _recorder->recording(); }

bool SessionRecorderEngine::shouldSyncWithTimecode() const { return _timecode && _timecode->recorderEnabled(); }

// Without timecode sync every record passes. With it, records pass only while the timecode is both
// enabled and connected, so a lost timecode leaves a gap instead of records with a stale time.
// `_timecode` can be read here because shouldSyncWithTimecode() is true only when it is set.
bool SessionRecorderEngine::shouldRecord() const
{
    return !shouldSyncWithTimecode() || (_timecode->enabled() && _timecode->connected());
}

std::uint64_t SessionRecorderEngine::getTimecodeMs() const { return _timecodeClock ? _timecodeClock->timecodeMs() : 0; }

// Read anew for each record, at the moment the event reaches the engine.
std::uint64_t SessionRecorderEngine::getImplicitMs() const
{
    return shouldSyncWithTimecode() ? getTimecodeMs() : Timestamp::now();
}

QString SessionRecorderEngine::writeLocation() const
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// Lifecycle

void SessionRecorderEngine::onStart()
{
    _workerThread = new QThread(this);
    _workerThread->setObjectName(QStringLiteral("workerThread"));
    // Created without a parent, since Qt refuses to move an object that has one to another thread.
    _worker = new SessionRecorderEngineWorker();
    _worker->setObjectName(QStringLiteral("worker"));
    // These connections are made before the worker moves, but Qt chooses between a direct and a
    // queued call at each emit. After the move they are queued, which keeps open, write and close
    // in the order they were emitted.
    connect(this, &SessionRecorderEngine::openWorker, _worker, &SessionRecorderEngineWorker::open);
    connect(this, &SessionRecorderEngine::closeWorker, _worker, &SessionRecorderEngineWorker::close);
    connect(this, &SessionRecorderEngine::writeWorker, _worker, &SessionRecorderEngineWorker::write);
    connect(this, &SessionRecorderEngine::writeFrameWorker, _worker, &SessionRecorderEngineWorker::writeFrame);
    // Runs on the engine's thread because `this` is the context object. The recorder may have been
    // replaced or destroyed meanwhile, hence the check.
    connect(_worker, &SessionRecorderEngineWorker::durationChanged, this, [this](qlonglong duration) {
        if (_recorder)
            _recorder->setDuration(duration);
    });
    connect(_worker, &SessionRecorderEngineWorker::fileSizeChanged, this, [this](qlonglong fileSize) {
        if (_recorder)
            _recorder->setFileSize(fileSize);
    });
    connect(_worker, &SessionRecorderEngineWorker::openedChanged, this, [this](bool opened) {
        if (_recorder)
            _recorder->setOpened(opened);
    });
    initRecorder();
    _worker->moveToThread(_workerThread);
    // The worker is destroyed in its own thread as that thread ends, and its destructor still
    // writes the encodings in progress.
    connect(_workerThread, &QThread::finished, _worker, &QObject::deleteLater);
    connect(_workerThread, &QThread::started, &common::SignalStack::forThisThread);
    _workerThread->start(QThread::InheritPriority);
    // Covers a recorder whose `recording` was already set before the engine started, for which no
    // change signal will come.
    if (isRecording())
        startRecorder();
}

void SessionRecorderEngine::onStop()
{
    // The camera connections go first, so no new frame joins the queue that the next call waits
    // for.
    forgetRecordedDevices();
    killWorkerThread();
    initRecorder();
}

void SessionRecorderEngine::onUpdate(qulonglong) {}

void SessionRecorderEngine::killWorkerThread()
{
    // Lets both onStop and the destructor call this, in either order.
    if (!_workerThread)
        return;
    // The thread ends once the writer has taken every request queued before: none is lost, and
    // the writer's destruction finishes the file.
    QThread* thread = _workerThread;
    // The quit request is itself queued on the worker, behind the earlier records. Calling quit()
    // directly from here could end the event loop with records still waiting.
    QMetaObject::invokeMethod(_worker, [thread] { thread->quit(); }, Qt::QueuedConnection);
    thread->wait();
    thread->deleteLater();
    _workerThread = nullptr;
    _worker = nullptr;
}

// Recording

void SessionRecorderEngine::connectToRecorder()
{
    if (!_recorder)
        return;
    // The connection stays while the engine is stopped, so the handler has to check running():
    // without a worker there is nobody to write.
    connect(_recorder, &SessionRecorder::recordingChanged, this, [this] {
        if (running())
            onRecordingStatusChanged();
    });
    initRecorder();
    // A recorder that arrives already recording sends no change signal, so its recording is
    // started here.
    if (running() && _recorder->recording())
        startRecorder();
}

void SessionRecorderEngine::disconnectFromRecorder()
{
    if (_recorder)
        _recorder->disconnect(this);
}

void SessionRecorderEngine::onRecordingStatusChanged()
{
    if (!_recorder)
        return;
    if (_recorder->recording())
        startRecorder();
    else
        stopRecorder();
}

void SessionRecorderEngine::initRecorder()
{
    if (!_recorder)
        return;
    // The dropped frame count is not cleared here but in startRecorder, so it can still be read
    // after the engine stops.
    _recorder->setDuration(0);
    _recorder->setFileSize(0);
    _recorder->setOpened(false);
}

void SessionRecorderEngine::startRecorder()
{
    if (_recorder)
        _recorder->setDroppedFrames(0);
    // Must come before the two writes below: the writer handles requests in order, and the
    // descriptions belong in the new file.
    openRecorder();
    writeConnectedDevices();
    writeTags();
    Logger::SESSIONRECORDERENGINE->info(
        "[{}] Start Recorder to record file {}", static_cast<const void*>(this), _currentFileName.toStdString());
}

void SessionRecorderEngine::openRecorder()
{
    const void* self = this;
    const QString folder = writeLocation();
    // Only the last folder level is created. A failure is logged and the open request still goes
    // out.
    if (!QDir(folder).exists()) {
        if (QDir().mkdir(folder))
            Logger::SESSIONRECORDERENGINE->info("[{}] Create dir {} for record file", self, folder.toStdString());
        else
            Logger::SESSIONRECORDERENGINE->error("[{}] Fail to create dir {} for record file", self, folder.toStdString());
    }
    // Hyphens stand in for the colons of the time, which Windows does not allow in file names: a
    // start at 14:07:09 gives a name ending in `T14-07-09.lumivex`. The recorder gets the bare
    // name, the writer the full path.
    const QString fileName = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddThh-mm-ss")) + ".lumivex";
    _currentFileName = folder + "/" + fileName;
    if (_recorder)
        _recorder->setFileName(fileName);
    emit openWorker(_currentFileName, shouldSyncWithTimecode());
}

void SessionRecorderEngine::stopRecorder()
{
    Logger::SESSIONRECORDERENGINE->info(
        "[{}] Stop Recorder for file {}", static_cast<const void*>(this), _currentFileName.toStdString());
    // Frames stop here, and the close request then queues behind those already sent, which still
    // reach the file. IMU and UWB connections stay, as their handlers check isRecording().
    forgetRecordedDevices();
    emit closeWorker();
}

// Devices and frames

void SessionRecorderEngine::writeConnectedDevices()
{
    if (!_devices)
        return;
    // A device still followed from before is followed once.
    forgetRecordedDevices();
    for (const auto& row : _devices->rows()) {
        lumivex::Device* device = row.item;
        if (!device->isConnected())
            continue;
        _recordedDevices.emplace_back(device);
        v1::DeviceT record;
        device->write(record);
        // Queued before the frame connection is made, so a device's description precedes its
        // frames in the file.
        emit writeWorker(SessionRecorderEngineData(std::move(record)));
        connect(device, &lumivex::IDevice::cameraFrameReceived, this,
            [this, device](const lumivex::net::SharedFrame& frame) { writeFrame(device->uid(), frame); });
    }
}

// Called for any object removed from the list. One that was not being recorded is not found and is
// left alone.
void SessionRecorderEngine::forgetRecordedDevice(QObject* device)
{
    const auto found = std::find_if(_recordedDevices.begin(), _recordedDevices.end(),
        [device](const QPointer<lumivex::Device>& recorded) { return recorded.data() == device; });
    if (found == _recordedDevices.end())
        return;
    _recordedDevices.erase(found);
    device->disconnect(this);
}

void SessionRecorderEngine::forgetRecordedDevices()
{
    // A device destroyed since the start reads as null here, and Qt has already dropped its
    // connections.
    for (const auto& device : _recordedDevices)
        if (device)
            device->disconnect(this);
    _recordedDevices.clear();
}

void SessionRecorderEngine::connectToDevices()
{
    if (_devices)
        connect(_devices, &netrep::model::BaseList::objectRemoved, this,
            [this](QObject* object, uint) { forgetRecordedDevice(object); });
}

void SessionRecorderEngine::disconnectFromDevices()
{
    if (!_devices)
        return;
    _devices->disconnect(this);
    forgetRecordedDevices();
}

// Does not check isRecording(): the connections that lead here exist only between a start and a
// stop, and the writer drops frames that come while no file is open.
void SessionRecorderEngine::writeFrame(std::uint32_t deviceUid, const lumivex::net::SharedFrame& frame)
{
    if (!frame || !shouldRecord())
        return;
    auto ticket = takeBacklogPlace(deviceUid, frame->cameraUid);
    if (!ticket) {
        countDroppedFrame(deviceUid, frame->cameraUid);
        return;
    }
    SessionRecordEngineWriteFrameRequest request;
    request.deviceUid = deviceUid;
    request.frame = frame;
    // The show's settings are copied now, so a later change affects only later frames. Without a
    // show the request keeps its defaults and the frame is written as it came.
    if (const Show* s = show()) {
        request.recordLowFps = s->lumivexRecordLowFps();
        request.recordAllJpeg = s->lumivexRecordAllJpeg();
        request.jpegCompression = s->lumivexRecordAllJpegCompression();
    }
    request.syncWithTimecode = shouldSyncWithTimecode();
    // Stamped on arrival, so time spent queued or encoding does not shift the record.
    request.hostMs = getImplicitMs();
    request.ticket = std::move(ticket);
    // Queuing copies the request, but the copies share one ticket, so the frame still counts once.
    emit writeFrameWorker(std::move(request));
}

std::shared_ptr<QueuedFrameTicket> SessionRecorderEngine::takeBacklogPlace(std::uint32_t deviceUid, std::uint32_t cameraUid)
{
    // The counter is atomic because tickets are released on other threads, and shared because a
    // ticket may outlive this map.
    auto& backlog = _backlogs[{deviceUid, cameraUid}];
    if (!backlog)
        backlog = std::make_shared<std::atomic<std::uint32_t>>(0);
    // With 7 frames waiting the check passes and the new ticket makes it 8; the next frame gets
    // null. Only this thread adds tickets, so between the check and the increment the count can
    // only fall and the limit holds.
    if (*backlog >= MAX_QUEUED_FRAMES_PER_CAMERA)
        return nullptr;
    return std::make_shared<QueuedFrameTicket>(backlog);
}

// Every drop is counted, but at most one warning is logged per interval. If the first drop comes
// at 5000 ms it is logged as 1 frame, one at 5400 ms stays silent, and one at 6000 ms logs 2.
void SessionRecorderEngine::countDroppedFrame(std::uint32_t deviceUid, std::uint32_t cameraUid)
{
    if (_recorder)
        _recorder->setDroppedFrames(_recorder->droppedFrames() + 1);
    ++_droppedSinceWarning;
    const std::uint64_t now = Timestamp::now();
    if (_lastDropWarningMs != 0 && now - _lastDropWarningMs < DROP_WARNING_INTERVAL_MS)
        return;
    Logger::SESSIONRECORDERENGINE->warn("[{}] The writer is behind: {} frames dropped, the last of camera {}/{}",
        static_cast<const void*>(this), _droppedSinceWarning, deviceUid, cameraUid);
    // Zero means that no warning was logged yet, so a clock reading of 0 is stored as 1.
    _lastDropWarningMs = std::max<std::uint64_t>(now, 1);
    _droppedSinceWarning = 0;
}

// UWB tags

void SessionRecorderEngine::writeTags()
{
    if (!_uwb || !_uwb->tags())
        return;
    for (const auto& row : _uwb->tags()->rows()) {
        // A tag without a serial gets no description.
        if (row.item->serial().isEmpty())
            continue;
        emit writeWorker(SessionRecorderEngineData(tagMeta(*row.item, *_uwb, show(), getImplicitMs())));
    }
}

// Called for each new measure and when the tag disconnects. Tag connections outlive a recording,
// so the gate is checked on each call.
void SessionRecorderEngine::writeTagMeasure(const UwbTag* tag)
{
    if (!isRecording() || !shouldRecord())
        return;
    v1::UwbTagMeasureT measure;
    write(tag, measure, getImplicitMs());
    emit writeWorker(SessionRecorderEngineData(std::move(measure)));
}

void SessionRecorderEngine::connectToUwb()
{
    if (!_uwb)
        return;
    connectToUwbTags(_uwb->tags());
    // Connected for as long as this source is set, not per recording, so each report checks the
    // gate itself.
    connect(_uwb, &Uwb::debugReportReceived, this, [this](const QString& report) {
        if (isRecording() && shouldRecord())
            emit writeWorker(SessionRecorderEngineData(debugReportRecord(report, getImplicitMs())));
    });
}

void SessionRecorderEngine::disconnectFromUwb()
{
    if (!_uwb)
        return;
    disconnectFromUwbTags(_uwb->tags());
    _uwb->disconnect(this);
}

void SessionRecorderEngine::connectToUwbTags(UwbTagList* tags)
{
    if (!tags)
        return;
    // A null or foreign object becomes null in the cast, and connectToUwbTag ignores it.
    connect(tags, &netrep::model::BaseList::objectInserted, this,
        [this](QObject* object) { connectToUwbTag(qobject_cast<UwbTag*>(object)); });
    connect(tags, &netrep::model::BaseList::objectRemoved, this,
        [this](QObject* object, uint) { disconnectFromUwbTag(qobject_cast<UwbTag*>(object)); });
    // Tags already in the list send no insertion signal, so they are connected here.
    for (const auto& row : tags->rows())
        connectToUwbTag(row.item);
}

void SessionRecorderEngine::disconnectFromUwbTags(UwbTagList* tags)
{
    if (!tags)
        return;
    // The list is silenced first, then each tag still in it, since tags hold connections of their
    // own.
    tags->disconnect(this);
    for (const auto& row : tags->rows())
        disconnectFromUwbTag(row.item);
}

void SessionRecorderEngine::connectToUwbTag(UwbTag* tag)
{
    if (!tag)
        return;
    connect(tag, &UwbTag::measureAvailable, this, [this, tag] { writeTagMeasure(tag); });
    // A lost connection also leaves a record, even if no new measure comes with it.
    connect(tag, &UwbTag::connectedChanged, this, [this, tag](bool connected) {
        if (!connected)
            writeTagMeasure(tag);
    });
}

void SessionRecorderEngine::disconnectFromUwbTag(UwbTag* tag)
{
    if (tag)
        tag->disconnect(this);
}

// IMU beacons

void SessionRecorderEngine::connectToImuBeacons()
{
    if (!_imuBeacons)
        return;
    connect(_imuBeacons, &netrep::model::BaseList::objectInserted, this,
        [this](QObject* object) { connectToImuBeacon(qobject_cast<ImuBeacon*>(object)); });
    connect(_imuBeacons, &netrep::model::BaseList::objectRemoved, this,
        [this](QObject* object, uint) { disconnectFromImuBeacon(qobject_cast<ImuBeacon*>(object)); });
    // As with the tags, beacons already listed are connected by hand, later ones through the
    // insertion signal.
    for (const auto& row : _imuBeacons->rows())
        connectToImuBeacon(row.item);
}

void SessionRecorderEngine::disconnectFromImuBeacons()
{
    if (!_imuBeacons)
        return;
    _imuBeacons->disconnect(this);
    for (const auto& row : _imuBeacons->rows())
        disconnectFromImuBeacon(row.item);
}

void SessionRecorderEngine::connectToImuBeacon(ImuBeacon* beacon)
{
    if (!beacon)
        return;
    connect(beacon, &ImuBeacon::measureAvailable, this, [this, beacon](quint64 timestamp) {
        if (!isRecording() || !shouldRecord())
            return;
        // Without timecode sync the time carried by the measure is used, not the time it arrived,
        // unlike the records stamped by getImplicitMs().
        const std::uint64_t ms = shouldSyncWithTimecode() ? getTimecodeMs() : timestamp;
        emit writeWorker(SessionRecorderEngineData(beaconRecord(*beacon, ms)));
    });
}

void SessionRecorderEngine::disconnectFromImuBeacon(ImuBeacon* beacon)
{
    if (beacon)
        beacon->disconnect(this);
}

// Timecode

void SessionRecorderEngine::connectToTimecode()
{
    if (_timecodeClock)
        _timecodeClock->setTimecode(_timecode);
}

// The clock object stays for the next timecode; only its source is taken away.
void SessionRecorderEngine::disconnectFromTimecode()
{
    if (_timecodeClock)
        _timecodeClock->setTimecode(nullptr);
}

} // namespace tesmir
