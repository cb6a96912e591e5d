/*
 * Declares the root engine, whose state is two arrays indexed by place, one of child engines and
 * one of enable flags, plus one timer. The properties are thin views of the flag array, and their
 * setters share `storeEnabled` and `applyEnabled`. Control enters through the `start`, `stop` and
 * `setShow` of the base class, which call the overrides here. The timer exists just while the
 * engine runs.
 */
#pragma once

#include "engines/BaseEngine.h"
#include "engines/EngineSlots.h"

#include <array>
#include <cstdint>

namespace common::qt {
class OneShotTimer;
}

namespace tesmir {

// The main loop of an open show: builds the engines of the twelve places, starts and stops them
// by their enable flags, hands them the show's lists and ticks the frame-driven ones from one
// precise single-shot timer re-armed with lateness and processing time removed. Main thread.
class Engine : public BaseEngine {
    Q_OBJECT
    Q_PROPERTY(float updateFrequency READ updateFrequency WRITE setUpdateFrequency NOTIFY updateFrequencyChanged)
    Q_PROPERTY(bool enableVorn READ enableVorn WRITE setEnableVorn NOTIFY enableVornChanged)
    Q_PROPERTY(bool enableLumivex READ enableLumivex WRITE setEnableLumivex NOTIFY enableLumivexChanged)
    Q_PROPERTY(bool enableTarget READ enableTarget WRITE setEnableTarget NOTIFY enableTargetChanged)
    Q_PROPERTY(bool enableDebugActions READ enableDebugActions WRITE setEnableDebugActions NOTIFY enableDebugActionsChanged)
    Q_PROPERTY(bool enableModules READ enableModules WRITE setEnableModules NOTIFY enableModulesChanged)
    Q_PROPERTY(bool enableActions READ enableActions WRITE setEnableActions NOTIFY enableActionsChanged)
    Q_PROPERTY(bool enableImu READ enableImu WRITE setEnableImu NOTIFY enableImuChanged)
    Q_PROPERTY(bool enableSessionRecorder READ enableSessionRecorder WRITE setEnableSessionRecorder NOTIFY enableSessionRecorderChanged)
    Q_PROPERTY(bool enableTimecodeEngine READ enableTimecodeEngine WRITE setEnableTimecodeEngine NOTIFY enableTimecodeEngineChanged)
    Q_PROPERTY(bool enableElikoEngine READ enableElikoEngine WRITE setEnableElikoEngine NOTIFY enableElikoEngineChanged)
    Q_PROPERTY(bool enableSelectionEngine READ enableSelectionEngine WRITE setEnableSelectionEngine NOTIFY enableSelectionEngineChanged)
    Q_PROPERTY(bool enablePlayerEngine READ enablePlayerEngine WRITE setEnablePlayerEngine NOTIFY enablePlayerEngineChanged)

public:
    // Above 100 Hz the tree ticks at 100 Hz: a shorter period would only bring ticks that every
    // child skips as 0 ms.
    static constexpr std::int32_t MIN_PERIOD_MS = 10;

    // Calls the factory of each place that has one. All flags begin as enabled, but no child is
    // started before the root is.
    explicit Engine(const EngineSlots& places, QObject* parent = nullptr);

    // The engine of a place, null when the place is empty.
    BaseEngine* child(EngineSlotId id) const { return _children[index(id)]; }
    // The flag alone: it can be true for an empty place or while the root is stopped.
    bool isEnabled(EngineSlotId id) const { return _enabled[index(id)]; }
    // The nominal period in milliseconds; a single interval can be shorter to make up for lateness
    // and processing time.
    std::int32_t updatePeriod() const { return _updatePeriod; }
    // The interval the update timer was last started with; -1 while there is no timer.
    int updateTimerInterval() const;

    float updateFrequency() const { return _updateFrequency; }
    // False when the value is unchanged, in which case no signal is sent and the timer is left
    // alone.
    virtual bool setUpdateFrequency(const float& frequency);
    bool enableVorn() const { return isEnabled(EngineSlotId::Vorn); }
    bool enableLumivex() const { return isEnabled(EngineSlotId::Lumivex); }
    bool enableTarget() const { return isEnabled(EngineSlotId::Target); }
    bool enableDebugActions() const { return isEnabled(EngineSlotId::DebugActions); }
    bool enableModules() const { return isEnabled(EngineSlotId::Modules); }
    bool enableActions() const { return isEnabled(EngineSlotId::Actions); }
    bool enableImu() const { return isEnabled(EngineSlotId::Imu); }
    bool enableSessionRecorder() const { return isEnabled(EngineSlotId::SessionRecorder); }
    bool enableTimecodeEngine() const { return isEnabled(EngineSlotId::Timecode); }
    bool enableElikoEngine() const { return isEnabled(EngineSlotId::Eliko); }
    bool enableSelectionEngine() const { return isEnabled(EngineSlotId::Selection); }
    bool enablePlayerEngine() const { return isEnabled(EngineSlotId::Player); }
    // Each returns false without a signal when the flag already has that value. On an empty place
    // the flag still changes and is announced.
    virtual bool setEnableVorn(const bool& enabled);
    virtual bool setEnableLumivex(const bool& enabled);
    virtual bool setEnableTarget(const bool& enabled);
    virtual bool setEnableDebugActions(const bool& enabled);
    virtual bool setEnableModules(const bool& enabled);
    virtual bool setEnableActions(const bool& enabled);
    virtual bool setEnableImu(const bool& enabled);
    virtual bool setEnableSessionRecorder(const bool& enabled);
    virtual bool setEnableTimecodeEngine(const bool& enabled);
    virtual bool setEnableElikoEngine(const bool& enabled);
    virtual bool setEnableSelectionEngine(const bool& enabled);
    virtual bool setEnablePlayerEngine(const bool& enabled);

    // Meant to be reached through `start`, `stop` and the timer. Called directly, `onStart` would
    // arm a timer while the running flag is false, and `update` would ignore its tick.
    void onStart() override;
    void onStop() override;
    void onUpdate(qulonglong dt) override;

signals:
    void updateFrequencyChanged(float updateFrequency);
    // These are sent after the flag is stored and before the child is started or stopped.
    void enableVornChanged(bool enableVorn);
    void enableLumivexChanged(bool enableLumivex);
    void enableTargetChanged(bool enableTarget);
    void enableDebugActionsChanged(bool enableDebugActions);
    void enableModulesChanged(bool enableModules);
    void enableActionsChanged(bool enableActions);
    void enableImuChanged(bool enableImu);
    void enableSessionRecorderChanged(bool enableSessionRecorder);
    void enableTimecodeEngineChanged(bool enableTimecodeEngine);
    void enableElikoEngineChanged(bool enableElikoEngine);
    void enableSelectionEngineChanged(bool enableSelectionEngine);
    void enablePlayerEngineChanged(bool enablePlayerEngine);

protected:
    // Does nothing unless there is a show and the engine runs, so `setShow` may call it in any
    // state.
    void connectToShow() override;
    void disconnectFromShow() override;

private:
    // Goes straight into both arrays unchecked, so the ids must run from 0 to below `COUNT`.
    static std::size_t index(EngineSlotId id) { return static_cast<std::size_t>(id); }
    bool storeEnabled(EngineSlotId id, bool enabled);
    void applyEnabled(EngineSlotId id);
    void computeUpdatePeriod();
    void startUpdateTimer();
    void stopUpdateTimer();
    void handOut(Show* show);

    // A copy of its own, because the hand-out functions are needed as long as the engine lives.
    EngineSlots _slots;
    // Null for an empty place or a child that was destroyed, so each use checks first. This class
    // does not delete them itself.
    std::array<BaseEngine*, EngineSlots::COUNT> _children{};
    std::array<bool, EngineSlots::COUNT> _enabled;
    float _updateFrequency = 30;
    // True from handing the lists out until they are taken back.
    bool _connectedToShow = false;
    std::int32_t _updatePeriod = 0;
    // When the timer was last armed, in the clock of `Timestamp::now`; `onUpdate` measures
    // lateness from it.
    std::int64_t _armedAt = 0;
    // Null while stopped. A new one is made at each start and after a change of frequency while
    // running.
    common::qt::OneShotTimer* _updateTimer = nullptr;
};

} // namespace tesmir
