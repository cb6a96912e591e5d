/*
 * Runs the child engines from one timer. The constructor builds them with the factories of their
 * places; `onStart` starts the enabled ones, arms the timer and hands out the show's lists, and
 * `onStop` undoes this in reverse: timer, lists, engines. Each timeout goes through
 * `BaseEngine::update` to `onUpdate`, which ticks the children and arms the timer again. Enable
 * flags can change at any time but start or stop a child only while the root runs.
 */
#include "engines/Engine.h"

#include "model/Timestamp.h"

#include "common/qt/OneShotTimer.h"

#include <cmath>

namespace tesmir {

namespace {

// Stop order: the camera device engine first, then the others in place order.
constexpr std::array<EngineSlotId, EngineSlots::COUNT> STOP_ORDER = {EngineSlotId::Lumivex, EngineSlotId::Vorn,
    EngineSlotId::Target, EngineSlotId::DebugActions, EngineSlotId::Modules, EngineSlotId::Actions, EngineSlotId::Imu,
    EngineSlotId::SessionRecorder, EngineSlotId::Timecode, EngineSlotId::Eliko, EngineSlotId::Selection,
    EngineSlotId::Player};

// Works on the low 32 bits, so a wrap in between does no harm: from 0xFFFFFFFE to 3 is 5.
std::int32_t low32Difference(std::uint64_t later, std::int64_t earlier)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(later) - static_cast<std::uint32_t>(earlier));
}

} // namespace

Engine::Engine(const EngineSlots& places, QObject* parent)
    : BaseEngine(parent)
    , _slots(places)
{
    _enabled.fill(true);
    for (EngineSlotId id : EngineSlots::ALL) {
        const EngineSlots::Slot& slot = _slots.slot(id);
        if (!slot.factory)
            continue;
        BaseEngine* child = slot.factory(this);
        child->setObjectName(EngineSlots::objectName(id));
        _children[index(id)] = child;
        // A child deleted from outside leaves its place empty.
        connect(child, &QObject::destroyed, this, [this, id] { _children[index(id)] = nullptr; });
        registerChildEngine(child);
    }
    computeUpdatePeriod();
}

int Engine::updateTimerInterval() const
{
    return _updateTimer ? _updateTimer->interval() : -1;
}

bool Engine::setUpdateFrequency(const float& frequency)
{
    if (frequency == _updateFrequency)
        return false;
    _updateFrequency = frequency;
    emit updateFrequencyChanged(frequency);
    if (running()) {
        // The period comes first because the new timer is armed with it; replacing the timer
        // applies the new rate now instead of after the pending timeout.
        computeUpdatePeriod();
        stopUpdateTimer();
        startUpdateTimer();
    }
    return true;
}

// The flag is stored, the signal sent, and the child started or stopped last, so listeners see the
// new flag before the child has followed. The other enable setters take the same steps.
bool Engine::setEnableVorn(const bool& enabled)
{
    if (!storeEnabled(EngineSlotId::Vorn, enabled))
        return false;
    emit enableVornChanged(enabled);
    applyEnabled(EngineSlotId::Vorn);
    return true;
}

bool Engine::setEnableLumivex(const bool& enabled)
{
    if (!storeEnabled(EngineSlotId::Lumivex, enabled))
        return false;
    emit enableLumivexChanged(enabled);
    applyEnabled(EngineSlotId::Lumivex);
    return true;
}

bool Engine::setEnableTarget(const bool& enabled)
{
    if (!storeEnabled(EngineSlotId::Target, enabled))
        return false;
    emit enableTargetChanged(enabled);
    applyEnabled(EngineSlotId::Target);
    return true;
}

bool Engine::setEnableDebugActions(const bool& enabled)
{
    if (!storeEnabled(EngineSlotId::DebugActions, enabled))
        return false;
    emit enableDebugActionsChanged(enabled);
    applyEnabled(EngineSlotId::DebugActions);
    return true;
}

bool Engine::setEnableModules(const bool& enabled)
{
    if (!storeEnabled(EngineSlotId::Modules, enabled))
        return false;
    emit enableModulesChanged(enabled);
    applyEnabled(EngineSlotId::Modules);
    return true;
}

bool Engine::setEnableActions(const bool& enabled)
{
    if (!storeEnabled(EngineSlotId::Actions, enabled))
        return false;
    emit enableActionsChanged(enabled);
    applyEnabled(EngineSlotId::Actions);
    return true;
}

bool Engine::setEnableImu(const bool& enabled)
{
    if (!storeEnabled(EngineSlotId::Imu, enabled))
        return false;
    emit enableImuChanged(enabled);
    applyEnabled(EngineSlotId::Imu);
    return true;
}

bool Engine::setEnableSessionRecorder(const bool& enabled)
{
    if (!storeEnabled(EngineSlotId::SessionRecorder, enabled))
        return false;
    emit enableSessionRecorderChanged(enabled);
    applyEnabled(EngineSlotId::SessionRecorder);
    return true;
}

bool Engine::setEnableTimecodeEngine(const bool& enabled)
{
    if (!storeEnabled(EngineSlotId::Timecode, enabled))
        return false;
    emit enableTimecodeEngineChanged(enabled);
    applyEnabled(EngineSlotId::Timecode);
    return true;
}

bool Engine::setEnableElikoEngine(const bool& enabled)
{
    if (!storeEnabled(EngineSlotId::Eliko, enabled))
        return false;
    emit enableElikoEngineChanged(enabled);
    applyEnabled(EngineSlotId::Eliko);
    return true;
}

bool Engine::setEnableSelectionEngine(const bool& enabled)
{
    if (!storeEnabled(EngineSlotId::Selection, enabled))
        return false;
    emit enableSelectionEngineChanged(enabled);
    applyEnabled(EngineSlotId::Selection);
    return true;
}

bool Engine::setEnablePlayerEngine(const bool& enabled)
{
    if (!storeEnabled(EngineSlotId::Player, enabled))
        return false;
    emit enablePlayerEngineChanged(enabled);
    applyEnabled(EngineSlotId::Player);
    return true;
}

bool Engine::storeEnabled(EngineSlotId id, bool enabled)
{
    if (_enabled[index(id)] == enabled)
        return false;
    _enabled[index(id)] = enabled;
    return true;
}

void Engine::applyEnabled(EngineSlotId id)
{
    BaseEngine* engine = child(id);
    if (!running() || !engine)
        return;
    // Reads the flag afresh instead of taking a parameter: if a listener switched it back during
    // the signal, the child follows the latest value.
    if (isEnabled(id))
        engine->start();
    else
        engine->stop();
}

// Whole milliseconds, cut off: 30 Hz gives 33, and 200 Hz gives 5, which is raised to 10.
void Engine::computeUpdatePeriod()
{
    // Not a number compares false: 1000 ms like any rate of 1 Hz or less.
    if (_updateFrequency > 1)
        _updatePeriod = std::max(MIN_PERIOD_MS, static_cast<std::int32_t>(1000.0f / _updateFrequency));
    else
        _updatePeriod = 1000;
}

void Engine::startUpdateTimer()
{
    // Re-armed at every tick: a QTimer would allocate at each start.
    _updateTimer = new common::qt::OneShotTimer(this);
    connect(_updateTimer, &common::qt::OneShotTimer::timeout, this, &Engine::update);
    _updateTimer->start(_updatePeriod);
    _armedAt = static_cast<std::int64_t>(Timestamp::now());
}

// The call may come from within the timer's own timeout, when a child stops the root during its
// tick. Hence `deleteLater` instead of `delete`, and the null pointer that tells `onUpdate` not to
// arm again.
void Engine::stopUpdateTimer()
{
    if (!_updateTimer)
        return;
    disconnect(_updateTimer, nullptr, this, nullptr);
    _updateTimer->stop();
    _updateTimer->deleteLater();
    _updateTimer = nullptr;
}

void Engine::onStart()
{
    for (EngineSlotId id : EngineSlots::ALL) {
        if (child(id) && isEnabled(id))
            child(id)->start();
    }
    startUpdateTimer();
    // `setShow` on a stopped engine connects nothing, so it is made up for here; the running flag
    // is already true at this point.
    connectToShow();
}

void Engine::onStop()
{
    stopUpdateTimer();
    disconnectFromShow();
    // Disabled children are included; those that are not running just keep their flag.
    for (EngineSlotId id : STOP_ORDER) {
        if (child(id))
            child(id)->stop();
    }
}

// The elapsed time is ignored, as each child measures its own in `update`.
void Engine::onUpdate(qulonglong)
{
    const std::uint64_t t0 = Timestamp::now();
    for (EngineSlotId id : EngineSlots::ALL) {
        const EngineSlots::Tick tick = EngineSlots::tick(id);
        // A disabled child ticked anyway was never started: its update returns at once.
        if (child(id) && (tick == EngineSlots::Tick::Always || (tick == EngineSlots::Tick::WhenEnabled && isEnabled(id))))
            child(id)->update();
    }
    const std::uint64_t t1 = Timestamp::now();
    const std::int32_t sinceArmed = low32Difference(t0, _armedAt);
    const std::int32_t processing = low32Difference(t1, static_cast<std::int64_t>(t0));
    const std::int32_t lateness = sinceArmed - _updatePeriod;
    _armedAt = static_cast<std::int64_t>(t1);
    // Example with a period of 33: armed at 1000, timeout at 1038, children done at 1042. The
    // lateness is 5 and the processing 4, so the next interval is 24 and ends at 1066, two periods
    // after 1000. A timeout that comes early, as after such a shortened interval, counts as on
    // time.
    std::int32_t next = sinceArmed > _updatePeriod ? _updatePeriod - lateness : _updatePeriod;
    next -= processing;
    // No burst of short intervals after a late or long tick.
    if (next <= MIN_PERIOD_MS)
        next = _updatePeriod;
    // A child may have stopped the root from within its tick.
    if (_updateTimer)
        _updateTimer->start(next);
}

void Engine::connectToShow()
{
    // Reached from both `setShow` and `onStart`; the flag keeps the lists from being handed out
    // twice.
    if (!show() || !running() || _connectedToShow)
        return;
    _connectedToShow = true;
    handOut(show());
}

void Engine::disconnectFromShow()
{
    if (!show() || !_connectedToShow)
        return;
    _connectedToShow = false;
    // `show()` is still the old show here, since `setShow` calls this before replacing it.
    disconnect(show(), nullptr, this, nullptr);
    handOut(nullptr);
}

// Null takes the lists back. Disabled children get them too, so that one enabled later already has
// its lists.
void Engine::handOut(Show* show)
{
    for (EngineSlotId id : EngineSlots::ALL) {
        const EngineSlots::Slot& slot = _slots.slot(id);
        if (child(id) && slot.handOut)
            slot.handOut(*child(id), show);
    }
}

} // namespace tesmir
