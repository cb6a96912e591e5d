#pragma once

#include "engines/BaseEngine.h"
#include "engines/ObjectKalmanFilter.h"
#include "engines/TemporalSeries.h"

#include "common/RingQueue.h"

#include "model/show/ActionAreaList.h"
#include "model/show/Target.h"
#include "model/show/TrackerList.h"
#include "model/show/UwbTagList.h"

#include <QHash>
#include <QString>
#include <QVector3D>

#include <cstdint>
#include <memory>
#include <vector>

namespace tesmir {

class ActionAreaIndex;

// Turns the raw inputs of one performer (manual commands, the tracker the tracking core assigned,
// the UWB tags worn) into the target's filtered position, speed and predicted position at every
// tick, and reports on each action area when the target enters or leaves it. Main thread.
class TargetEngine : public BaseEngine {
    Q_OBJECT
    Q_PROPERTY(tesmir::TrackerList* trackers READ trackers WRITE setTrackers NOTIFY trackersChanged)
    Q_PROPERTY(tesmir::UwbTagList* tags READ tags WRITE setTags NOTIFY tagsChanged)
    Q_PROPERTY(tesmir::Target* target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(tesmir::ActionAreaList* actionAreas READ actionAreas WRITE setActionAreas NOTIFY actionAreasChanged)

public:
    static constexpr std::uint64_t MAX_SPEED_SAMPLES = 1000;

    explicit TargetEngine(QObject* parent = nullptr);
    ~TargetEngine() override;

    TrackerList* trackers() const { return _trackers; }
    UwbTagList* tags() const { return _tags; }
    Target* target() const { return _target; }
    ActionAreaList* actionAreas() const { return _actionAreas; }
    std::uint64_t maxSpeedCount() const { return _maxSpeedCount; }
    std::size_t speedCount() const { return _speeds.size(); }

    virtual bool setTrackers(TrackerList* trackers);
    virtual bool setTags(UwbTagList* tags);
    virtual bool setTarget(Target* target);
    virtual bool setActionAreas(ActionAreaList* actionAreas);
    // Keeps the oldest `count` speeds when the window holds more.
    void setMaxSpeedCount(std::uint64_t count);

    void onStart() override {}
    void onStop() override;
    void onUpdate(qulonglong dt) override;

signals:
    void trackersChanged();
    void tagsChanged();
    void targetChanged();
    void actionAreasChanged();

private:
    // What the tag step reads of the show.
    struct TagSettings {
        QString usedKitName;
        int delayBeforeUsingPlaybackTag = 0;
        bool playbackEnabled = false;
    };
    struct TagMeasure {
        QVector3D position;
        QVector3D deviation;
    };
    // An area of this tick's walk: whether it holds the target, whether the target was in it.
    struct AreaToTest {
        std::uint32_t uid;
        bool holder;
        bool wasInside;
    };

    void connectToTarget();
    void storeManualPosition(const QVector3D& position);
    // The engine's own write of the target's manual position, which it does not take as a command.
    void writeManualPosition(const QVector3D& position);
    void connectToActionAreas();
    void disconnectFromActionAreas();
    void setSpeedSamples(int samples);

    void updatePrediction(qulonglong elapsed);
    void seedAndPredict(qulonglong elapsed);
    void applyManual(const QVector3D& before, float dt);
    void applyTracker(const QVector3D& before, float dt);
    void applyTags(const QVector3D& before, float dt);
    // The fresh measures this tick uses: live ones, else replayed ones past the delay, else none.
    const std::vector<TagMeasure>& chooseTagMeasures();
    void updateSpeedWindow(const QVector3D& before);
    QVector3D lookAhead();
    QVector3D smooth(const QVector3D& point, qulonglong elapsed);
    void updateActionAreaOverlap();
    // The areas to test, ascending by uid: those that hold `position` and those the target is in,
    // beyond `after`.
    void collectAreasToTest(const QVector3D& position, std::uint32_t after);
    void setInside(std::uint32_t areaUid, bool inside);
    TagSettings tagSettings() const;

    TrackerList* _trackers = nullptr;
    UwbTagList* _tags = nullptr;
    Target* _target = nullptr;
    ActionAreaList* _actionAreas = nullptr;

    std::shared_ptr<ActionAreaIndex> _areaIndex;
    // The uids of the areas the target is in, ascending.
    std::vector<std::uint32_t> _insideAreas;
    // The areas that hold the target, ascending, as of the last collection.
    std::vector<std::uint32_t> _holderAreas;
    std::vector<AreaToTest> _areasToTest;
    common::RingQueue<QVector3D> _speeds;
    std::uint32_t _lastTrackerUid = 0;
    std::uint64_t _maxSpeedCount = 10;
    bool _manualFilterResetRequested = true;
    QVector3D _manualPosition;
    bool _manualPositionInitialised = false;
    bool _writingManualPosition = false;
    ObjectKalmanFilter _manualFilter;
    ObjectKalmanFilter _predictionFilter;
    TemporalSeries<QVector3D> _smoothing;
    QHash<QString, std::uint8_t> _liveSequences;
    QHash<QString, std::uint8_t> _timecodeSequences;
    std::uint64_t _lastLiveTagTime = 0;
    bool _previousTagMeanSet = false;
    QVector3D _previousTagMean;
    ObjectKalmanFilter _tagFilter;
    // This tick's fresh measures, kept to reuse their storage.
    std::vector<TagMeasure> _liveMeasures;
    std::vector<TagMeasure> _timecodeMeasures;
};

} // namespace tesmir
