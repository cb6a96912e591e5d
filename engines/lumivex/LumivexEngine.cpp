/*
 * Keeps a show's device list in step with what the network announces. Insertions, removals and
 * timeout changes in the announcement list all end in one evaluation by serial, which refreshes,
 * adds or marks lost the matching device. A second path follows the show's list itself: each
 * device inserted there gets a device engine, which is taken away again on removal, on a change of
 * list or on stop. Both paths need a running engine and a list, and these may arrive in either
 * order. Messages caused by announcements pass through one shared rate limit.
 */
#include "engines/lumivex/LumivexEngine.h"

#include "engines/EngineSlots.h"
#include "engines/MakeRoom.h"

#include "lumivex/engine/DeviceEngine.h"

#include "model/Logger.h"
#include "model/Timestamp.h"
#include "model/show/Show.h"

#include <QTimer>

#include <algorithm>

namespace tesmir {

LumivexEngine::LumivexEngine(QObject* parent)
    : BaseEngine(parent)
    , _notifyDevices(new lumivex::NotifyDeviceList(this))
    , _notifyClient(new lumivex::NotifyDeviceClient(this))
{
    _notifyClient->setDevices(_notifyDevices);
    // A stopped engine only keeps the flag, which `onStart` reads. The same holds for the devices
    // switch below.
    connect(this, &LumivexEngine::enableClientChanged, this, [this](bool enabled) {
        if (!running())
            return;
        if (enabled)
            _notifyClient->start();
        else
            _notifyClient->stop();
    });
    connect(this, &LumivexEngine::enableDevicesChanged, this, [this](bool enabled) {
        if (!running())
            return;
        if (enabled)
            startDevices();
        else
            stopDevices();
    });
    _notifyDevices->onInserted(this, [this](lumivex::NotifyDevice* notify) { onNotifyDeviceInserted(notify); });
    _notifyDevices->onRemoved(this, [this](lumivex::NotifyDevice* notify, std::uint32_t) { onNotifyDeviceRemoved(notify); });
}

LumivexEngine::~LumivexEngine()
{
    // The announcements go with the engine's children: their removal is no news.
    disconnect(_notifyDevices, nullptr, this, nullptr);
    // Messages dropped since the last summary would otherwise vanish with the engine. This last
    // count goes to the log only, not to the console.
    _news.flush(std::int64_t(Timestamp::now()), [this](std::uint64_t dropped, std::int64_t overMs) {
        log(QStringLiteral("%1 more device messages dropped over %2 ms").arg(dropped).arg(overMs), 2);
    });
}

void LumivexEngine::fillSlot(EngineSlots& places)
{
    // The first callback creates the engine, the second hands it the show's list. The cast holds
    // because the engine in this slot is the one the first callback made. A null show becomes a
    // null list, which detaches the engine from its devices.
    places.fill(
        EngineSlotId::Lumivex, [](QObject* parent) { return new LumivexEngine(parent); },
        [](BaseEngine& engine, Show* show) {
            static_cast<LumivexEngine&>(engine).setDevices(show ? show->lumivexDeviceList() : nullptr);
        });
}

// Levels from 3 up are errors, 2 is a warning and anything lower is information. The engine's
// address in front tells several engines apart in one log.
void LumivexEngine::log(const QString& text, int level) const
{
    const auto line = text.toStdString();
    const void* self = this;
    if (level >= 3)
        Logger::LUMIVEXENGINE->error("[{}] {}", self, line);
    else if (level == 2)
        Logger::LUMIVEXENGINE->warn("[{}] {}", self, line);
    else
        Logger::LUMIVEXENGINE->info("[{}] {}", self, line);
}

void LumivexEngine::report(const QString& text, int level, int consoleLevel)
{
    // Writes through `log` and `consoleWarn` rather than `report`, so a summary uses none of the
    // budget and cannot call back into the limiter.
    const auto summarize = [this](std::uint64_t dropped, std::int64_t overMs) {
        const QString summary = QStringLiteral("%1 more device messages dropped over %2 ms").arg(dropped).arg(overMs);
        log(summary, 2);
        consoleWarn(summary);
    };
    // A message over the budget reaches neither the log nor the console; it only adds to the next
    // summary's count.
    if (!_news.admit(std::int64_t(Timestamp::now()), summarize))
        return;
    log(text, level);
    if (consoleLevel >= 0)
        emit consoleMessage(consoleLevel, text, 0, 0);
}

bool LumivexEngine::setEnableClient(bool value)
{
    if (value == _enableClient)
        return false;
    // Stored before the signal, so a slot that reads the property sees the new value.
    _enableClient = value;
    emit enableClientChanged(value);
    return true;
}

bool LumivexEngine::setEnableDevices(bool value)
{
    if (value == _enableDevices)
        return false;
    _enableDevices = value;
    emit enableDevicesChanged(value);
    return true;
}

bool LumivexEngine::setDevices(lumivex::DeviceList* devices)
{
    if (devices == _devices)
        return false;
    // Must run while `_devices` still points to the old list, whose connections, engines and
    // running states it ends. The new list is attached only afterwards, so listeners of
    // `devicesChanged` find the engines in place.
    disconnectFromDevices();
    _devices = devices;
    connectToDevices();
    emit devicesChanged();
    return true;
}

lumivex::Device* LumivexEngine::getDevice(const QString& serial) const
{
    if (!_devices)
        return nullptr;
    // The first match ends the search, so a second device with the same serial is neither
    // refreshed nor marked lost by an evaluation.
    for (const auto& row : _devices->rows()) {
        if (row.item->serial() == serial)
            return row.item;
    }
    return nullptr;
}

lumivex::DeviceEngine* LumivexEngine::getEngine(const lumivex::Device* device) const { return _engines.value(device, nullptr); }

lumivex::NotifyDevice* LumivexEngine::getBestNotifyDevice(const QList<lumivex::NotifyDevice*>& candidates)
{
    lumivex::NotifyDevice* best = candidates.isEmpty() ? nullptr : candidates.front();
    // Goes on after a hit, which is why the last loopback entry wins: of a LAN address and two
    // loopback ones, the third is returned.
    for (lumivex::NotifyDevice* candidate : candidates) {
        if (candidate->address() == QStringLiteral("127.0.0.1"))
            best = candidate;
    }
    return best;
}

void LumivexEngine::readFromNotifyDevice(lumivex::Device* device, const lumivex::NotifyDevice* notify)
{
    device->setSerial(notify->serial());
    device->setVersion(notify->version());
    device->setName(notify->name());
    device->setDeviceModel(notify->deviceModel());
    // This also brings a silent device back: evaluation passes only announcements that have not
    // timed out, so the value copied is then false.
    device->setTimeout(notify->timeout());
    device->setPort(notify->port());
    device->setAddress(notify->address());
}

// Announcements

void LumivexEngine::announce(const char* what, const lumivex::NotifyDevice* notify)
{
    // The three-argument `arg` fills its places in one pass, so a "%2" inside an announced name
    // stays plain text. Chained calls would replace it.
    const QString text = QString::fromLatin1(what).arg(notify->name(), notify->serial(), notify->address());
    report(text, 1, 0);
}

void LumivexEngine::onNotifyDeviceInserted(lumivex::NotifyDevice* notify)
{
    // Covers an announcement that falls silent or returns while it stays in the list. Only the
    // return is announced here; for silence the evaluation reports the lost device, if there is
    // one.
    connect(notify, &lumivex::NotifyDevice::timeoutChanged, this, [this, notify](bool timeout) {
        if (!timeout)
            announce("Detect notification from %1 %2 from %3", notify);
        evaluateNotifyDevice(notify);
    });
    // Announced before the evaluation, so the log shows the detection ahead of the device it leads
    // to.
    announce("Detect notification from %1 %2 from %3", notify);
    evaluateNotifyDevice(notify);
}

void LumivexEngine::onNotifyDeviceRemoved(lumivex::NotifyDevice* notify)
{
    announce("Lost Notification from %1 %2 from %3", notify);
    disconnect(notify, nullptr, this, nullptr);
    // Only the serial is taken from the removed entry. The evaluation looks at the entries left in
    // the list, so another live announcement with this serial keeps the device from being lost.
    evaluateNotifyDevice(notify);
}

void LumivexEngine::evaluateNotifyDevice(const lumivex::NotifyDevice* notify)
{
    if (running() && notify && _devices)
        evaluateNotifyDevice(notify->serial());
}

void LumivexEngine::evaluateNotifyDevices()
{
    if (!running() || !_devices)
        return;
    // Over a copy of the serials: an evaluation adds devices and emits signals.
    QStringList serials;
    for (const auto& row : _notifyDevices->rows())
        serials.append(row.item->serial());
    for (const QString& serial : serials)
        evaluateNotifyDevice(serial);
}

// Compares live announcements with the show for one serial. Both present: the device is refreshed,
// without a signal. Only an announcement: a device is added. Only a device: it is marked lost.
// Neither: nothing happens.
void LumivexEngine::evaluateNotifyDevice(const QString& serial)
{
    // An empty serial would otherwise match any device whose serial is not set yet.
    if (!running() || !_devices || serial.isEmpty())
        return;
    QList<lumivex::NotifyDevice*> candidates;
    for (const auto& row : _notifyDevices->rows()) {
        if (row.item->serial() == serial && !row.item->timeout())
            candidates.append(row.item);
    }
    const lumivex::NotifyDevice* best = getBestNotifyDevice(candidates);
    lumivex::Device* device = getDevice(serial);
    if (best && device) {
        readFromNotifyDevice(device, best);
    } else if (best) {
        addDevice(best);
        // Emitted even when the full list refused the device, so a listener that looks the serial
        // up must expect null.
        emit deviceDetected(serial);
    } else if (device) {
        const QString text = QStringLiteral("Lost device %1 at %2").arg(device->name(), device->address());
        report(text, 2, 2);
        device->setTimeout(true);
        emit deviceLost(serial);
    }
}

void LumivexEngine::addDevice(const lumivex::NotifyDevice* best)
{
    const QString text = QStringLiteral("New device %1 at %2").arg(best->name(), best->address());
    // Reported before the room is checked, so a refused serial leaves this line and the failure
    // line.
    report(text, 1, 1);
    if (!makeRoomFor(*best)) {
        // The level -1 keeps the refusal off the console; it goes to the log as an error.
        report(QStringLiteral("Fail to add device %1: the show already holds %2 devices")
                   .arg(best->serial())
                   .arg(_devices->count()),
            3, -1);
        return;
    }
    // The discovered mark sets devices added here apart from those the user made; only a marked
    // one may later give way.
    _devices->append([best](lumivex::Device* device) {
        readFromNotifyDevice(device, best);
        device->setDiscovered(true);
    });
}

bool LumivexEngine::makeRoomFor(const lumivex::NotifyDevice& newcomer)
{
    // One callback says who may leave, the other orders them by age, and the last reports the
    // device that goes while its serial and address can still be read.
    const auto mayGo = [this](const lumivex::Device& device) { return mayGiveWay(device); };
    const auto lastHeard = [this](const lumivex::Device& device) { return lastHeardFrom(device.serial()); };
    return makeRoom(*_devices, _maxAutoDevices, mayGo, lastHeard, [&](const lumivex::Device& leaving) {
        report(QStringLiteral("Device %1 at %2 gives way to %3: the show already holds %4 devices and it is the unused "
                              "one silent longest")
                   .arg(leaving.serial(), leaving.address(), newcomer.serial())
                   .arg(_maxAutoDevices),
            2, 2);
    });
}

// Announced, fallen silent, and of no use to the show: never connected nor asked to connect, not
// named by the user, chosen by no screen, page or view.
bool LumivexEngine::mayGiveWay(const lumivex::Device& device) const
{
    // Every condition must hold. Without a show nobody can tell whether the device is in use, so
    // it stays.
    return device.discovered() && device.timeout() && !device.connectedOnce() && !device.connectRequested()
        && device.userName().isEmpty() && show() && !show()->refersToDevice(device.uid());
}

// The library's time of the last announcement with this serial; 0 when none was heard since the
// engine came.
std::uint64_t LumivexEngine::lastHeardFrom(const QString& serial) const
{
    // A serial can be announced from several addresses, and the most recent one counts: times 100
    // and 300 give 300. A device restored from a saved show and not heard since gets 0 and so
    // ranks as silent longest.
    std::uint64_t latest = 0;
    for (const auto& row : _notifyDevices->rows()) {
        if (row.item->serial() == serial)
            latest = std::max(latest, row.item->lastRxTimestamp());
    }
    return latest;
}

void LumivexEngine::createMissingDevices()
{
    // Collected first, because an evaluation can add and remove devices. Known devices are
    // skipped, so a silent one is not reported lost again on every tick. A serial refused for lack
    // of room is tried again at each tick.
    QList<lumivex::NotifyDevice*> missing;
    for (const auto& row : _notifyDevices->rows()) {
        if (!getDevice(row.item->serial()))
            missing.append(row.item);
    }
    for (const lumivex::NotifyDevice* notify : missing)
        evaluateNotifyDevice(notify);
}

// Lifecycle

void LumivexEngine::onStart()
{
    // A timeout state left from earlier says nothing about now, so each device counts as silent
    // until its serial is heard.
    setAllDevicesToTimeout();
    if (_enableClient)
        _notifyClient->start();
    if (_enableDevices)
        startDevices();
    connectToDevices();
    evaluateNotifyDevices();
}

void LumivexEngine::onStop()
{
    // The client may already be off through its own switch.
    if (_notifyClient->isRunning())
        _notifyClient->stop();
    stopDevices();
    disconnectFromDevices();
    setAllDevicesToTimeout();
}

// Devices

void LumivexEngine::connectToDevices()
{
    // Called both on start and when a list arrives; the call that finds the engine running with a
    // list does the work.
    if (!_devices || !running())
        return;
    setAllDevicesToTimeout();
    _devices->onInserted(this, [this](lumivex::Device* device) { startDeviceEngine(device); });
    _devices->onRemoved(this, [this](lumivex::Device* device, std::uint32_t) {
        // `stopDeviceEngine` uses the engine it takes from the map unchecked, so a device without
        // one must not reach it.
        if (!_engines.contains(device))
            return;
        stopDeviceEngine(device);
        disconnectFromDevice(device);
    });
    // The insertion handler above serves later devices; this loop serves those already in the
    // list.
    for (const auto& row : _devices->rows())
        startDeviceEngine(row.item);
    // Announcements heard before the list came become devices here.
    evaluateNotifyDevices();
}

void LumivexEngine::startDeviceEngine(lumivex::Device* device)
{
    auto* engine = new lumivex::DeviceEngine(this);
    engine->setDevice(device);
    _engines.insert(device, engine);
    if (_enableDevices)
        device->setRunning(true);
    connectToDevice(device);
}

// The device must have an entry in the map. The engine lets go of it at once, because
// `deleteLater` waits for the event loop and the device may be gone by then.
void LumivexEngine::stopDeviceEngine(lumivex::Device* device)
{
    lumivex::DeviceEngine* engine = _engines.take(device);
    engine->setDevice(nullptr);
    engine->deleteLater();
}

void LumivexEngine::disconnectFromDevices()
{
    if (!_devices)
        return;
    // Cut first, so no insertion or removal of this list can touch the map while it is emptied.
    disconnect(_devices, nullptr, this, nullptr);
    for (lumivex::DeviceEngine* engine : qAsConst(_engines)) {
        engine->setDevice(nullptr);
        engine->deleteLater();
    }
    _engines.clear();
    if (_enableDevices)
        setAllDevicesRunning(false);
}

void LumivexEngine::connectToDevice(lumivex::Device* device)
{
    if (!device)
        return;
    connect(device, &lumivex::IDevice::isConnectedChanged, this, [this, device](bool connected) {
        // Goes straight to the console: connection changes are neither logged nor counted against
        // the budget for announcements.
        consoleLog((connected ? QStringLiteral("Connected to Device %1 %2") : QStringLiteral("Disconnected from Device %1 %2"))
                       .arg(device->name(), device->address()));
    });
}

void LumivexEngine::disconnectFromDevice(lumivex::Device* device) { disconnect(device, nullptr, this, nullptr); }

void LumivexEngine::startDevices()
{
    // A second start replaces the timer instead of adding one, so there is never more than one
    // tick source.
    if (_missingDevicesTimer)
        stopDevices();
    if (!_devices)
        return;
    setAllDevicesRunning(true);
    _missingDevicesTimer = new QTimer(this);
    // Qt keeps such a timer only to whole seconds, which is enough for a retry once a second.
    _missingDevicesTimer->setTimerType(Qt::VeryCoarseTimer);
    _missingDevicesTimer->setInterval(MISSING_DEVICES_PERIOD_MS);
    connect(_missingDevicesTimer, &QTimer::timeout, this, &LumivexEngine::createMissingDevices);
    _missingDevicesTimer->start();
}

void LumivexEngine::stopDevices()
{
    if (_missingDevicesTimer) {
        // Disconnected at once, since the timer lives on until the event loop deletes it.
        disconnect(_missingDevicesTimer, nullptr, this, nullptr);
        _missingDevicesTimer->deleteLater();
        _missingDevicesTimer = nullptr;
    }
    if (_devices)
        setAllDevicesRunning(false);
}

void LumivexEngine::setAllDevicesToTimeout()
{
    if (!_devices)
        return;
    for (const auto& row : _devices->rows())
        row.item->setTimeout(true);
}

// Needs a list: unlike `setAllDevicesToTimeout` it does not check, so its callers do.
void LumivexEngine::setAllDevicesRunning(bool value)
{
    for (const auto& row : _devices->rows())
        row.item->setRunning(value);
}

} // namespace tesmir
