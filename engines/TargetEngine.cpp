/*
 * Moves one target on by one tick: it predicts the Kalman filters, takes a position from the
 * manual point or the tracker, lets tag measures replace it, then derives a smoothed look-ahead
 * point and reports the areas entered or left. Each step hands its result on through the Target
 * itself, so the order in onUpdate() and updatePrediction() matters. _manualPosition keeps the
 * point asked for from outside, while the target's own manual position holds what the engine made
 * of it. Signals from the target and the area list change stored state alone, and their effect
 * shows at the next update.
 */
#include "engines/TargetEngine.h"

#include "engines/ActionAreaIndex.h"

#include "common/qt/Finite.h"
#include "model/Timestamp.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace tesmir {

namespace {

ObjectKalmanFilter::Vector3 toFilter(const QVector3D& v) { return {v.x(), v.y(), v.z()}; }

// Narrows the filter's doubles to the floats of QVector3D.
QVector3D fromFilter(const ObjectKalmanFilter::Vector3& v)
{
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}

// Deviations given per axis become the variances of a correction.
ObjectKalmanFilter::Vector3 squared(const QVector3D& deviation) { return toFilter(deviation * deviation); }

} // namespace

TargetEngine::TargetEngine(QObject* parent)
    : BaseEngine(parent)
{
}

TargetEngine::~TargetEngine() = default;

// No signal of the list is connected: the tracker is looked up by uid at each update.
bool TargetEngine::setTrackers(TrackerList* trackers)
{
    if (trackers == _trackers)
        return false;
    _trackers = trackers;
    emit trackersChanged();
    return true;
}

bool TargetEngine::setTags(UwbTagList* tags)
{
    if (tags == _tags)
        return false;
    _tags = tags;
    emit tagsChanged();
    return true;
}

bool TargetEngine::setTarget(Target* target)
{
    if (target == _target)
        return false;
    // Must run while _target still names the old target, or its signals would go on feeding this
    // engine.
    if (_target)
        disconnect(_target, nullptr, this, nullptr);
    _target = target;
    connectToTarget();
    emit targetChanged();
    return true;
}

bool TargetEngine::setActionAreas(ActionAreaList* actionAreas)
{
    if (actionAreas == _actionAreas)
        return false;
    // Needs the old list to disconnect from, so it comes before the assignment.
    disconnectFromActionAreas();
    _actionAreas = actionAreas;
    connectToActionAreas();
    emit actionAreasChanged();
    return true;
}

void TargetEngine::setMaxSpeedCount(std::uint64_t count)
{
    _maxSpeedCount = count;
    // A smaller count takes effect at once, not at the next sample.
    _speeds.truncate(count);
}

void TargetEngine::setSpeedSamples(int samples)
{
    // At least one sample is kept, so a setting of 0 or less averages over the latest speed alone.
    setMaxSpeedCount(static_cast<std::uint64_t>(std::clamp<int>(samples, 1, MAX_SPEED_SAMPLES)));
}

void TargetEngine::connectToTarget()
{
    if (!_target)
        return;
    connect(_target, &Target::setManualPositionDeprecated, this, &TargetEngine::storeManualPosition);
    // An edit from outside (the window, an undo, OSC, a script) is where the target goes; the
    // engine's own writes are what it made of that.
    connect(_target, &Target::manualPositionChanged, this, [this](const QVector3D& position) {
        // Without this test a smoothed position written by the engine would become the next point
        // to smooth towards, and the target would stop short of the point asked for.
        if (!_writingManualPosition)
            storeManualPosition(position);
    });
    // Only switching on asks for a reset. It is carried out by seedAndPredict() at the next
    // update, from the position and speed the target has then.
    const auto requestReset = [this](bool on) {
        if (on)
            _manualFilterResetRequested = true;
    };
    connect(_target, &Target::manualChanged, this, requestReset);
    connect(_target, &Target::manualSmoothingEnabledChanged, this, requestReset);
    connect(_target, &Target::predictionSamplesChanged, this, &TargetEngine::setSpeedSamples);
    // The signal brings later changes only, so the current value is read once here.
    setSpeedSamples(_target->predictionSamples());
}

// Marks the point as known, so the first update does not replace it with the target's own manual
// position.
void TargetEngine::storeManualPosition(const QVector3D& position)
{
    _manualPosition = position;
    _manualPositionInitialised = true;
}

void TargetEngine::writeManualPosition(const QVector3D& position)
{
    // The flag is up for the duration of the setter, while manualPositionChanged is delivered, and
    // gets its former value back on every way out.
    const QScopedValueRollback<bool> writing(_writingManualPosition, true);
    _target->setManualPosition(position);
}

void TargetEngine::connectToActionAreas()
{
    _areaIndex = ActionAreaIndex::shared(_actionAreas);
    if (!_actionAreas)
        return;
    // A removed area is forgotten without an end of overlap.
    connect(_actionAreas, &netrep::model::BaseList::objectRemoved, this,
        [this](QObject*, uint uid) { setInside(uid, false); });
}

void TargetEngine::disconnectFromActionAreas()
{
    // The areas held so far are dropped without end reports; their uids mean nothing in another
    // list.
    _insideAreas.clear();
    _areaIndex.reset();
    if (_actionAreas)
        disconnect(_actionAreas, nullptr, this, nullptr);
}

void TargetEngine::onStop()
{
    // After a restart, areas that hold the target report a begin of overlap again.
    _insideAreas.clear();
}

void TargetEngine::onUpdate(qulonglong dt)
{
    if (!_target)
        return;
    updatePrediction(dt);
    // Runs last because it tests the position this tick has just set.
    updateActionAreaOverlap();
}

void TargetEngine::updatePrediction(qulonglong elapsed)
{
    const float dt = static_cast<float>(elapsed) / 1000.0f;
    seedAndPredict(elapsed);
    // Read before any source writes, so that speeds and jumps measure the whole move of this tick.
    const QVector3D before = _target->position();
    if (_target->manual() || _target->pendingDragged())
        applyManual(before, dt);
    else
        applyTracker(before, dt);
    // Comes after the manual or tracker step so that the tags have the last word on position and
    // speed.
    if (_target->tagEnabled())
        applyTags(before, dt);
    updateSpeedWindow(before);
    _target->setPredictedPosition(smooth(lookAhead(), elapsed));
}

void TargetEngine::seedAndPredict(qulonglong elapsed)
{
    Target& target = *_target;
    if (target.manualSmoothingEnabled())
        _manualFilter.setSystemNoiseAccelerationStandardDeviation(toFilter(target.accelerationStandardDeviationManual()));
    if (target.predictionSmoothingEnabled())
        _predictionFilter.setSystemNoiseAccelerationStandardDeviation(
            toFilter(target.accelerationStandardDeviationPrediction()));
    if (target.tagKalmanEnabled())
        _tagFilter.setSystemNoiseAccelerationStandardDeviation(toFilter(target.tagAccelerationStandardDeviation()));
    // Only the first update takes this path, and not even that one when an edit has already stored
    // a point.
    if (!_manualPositionInitialised) {
        _manualPosition = target.manualPosition();
        _manualPositionInitialised = true;
    }
    const auto position = toFilter(target.position());
    const auto speed = toFilter(target.speed());
    // The manual filter carries its own estimate from tick to tick and is seeded on request only.
    // Seeding it each time would throw away the smoothing, since the target's position is the raw
    // manual point.
    if (_manualFilterResetRequested) {
        _manualFilter.init(position, speed);
        _manualFilterResetRequested = false;
    }
    // These two start each tick from the target's state, then predict from it. They must be seeded
    // before predict(), which would otherwise move on the estimate of the previous tick. Their
    // covariance survives the seeding.
    _predictionFilter.init(position, speed);
    _tagFilter.init(position, speed);
    if (target.manualSmoothingEnabled())
        _manualFilter.predict(elapsed);
    if (target.predictionSmoothingEnabled())
        _predictionFilter.predict(elapsed);
    if (target.tagKalmanEnabled())
        _tagFilter.predict(elapsed);
}

void TargetEngine::applyManual(const QVector3D& before, float dt)
{
    Target& target = *_target;
    // Validity is a ratio: a manual position is certain.
    target.setValidity(1.0);
    if (target.manualSmoothingEnabled()) {
        // The filter expects variances: a deviation of 0.1 m goes in as 0.01.
        _manualFilter.update(toFilter(_manualPosition), squared(target.manualStandardDeviation()));
        writeManualPosition(fromFilter(_manualFilter.position()));
        target.setSpeed(fromFilter(_manualFilter.speed()));
    } else {
        writeManualPosition(_manualPosition);
        // A move of 0.1 m in a 20 ms tick gives 0.1 / 0.02 = 5 m/s.
        target.setSpeed((_manualPosition - before) / dt);
    }
    // The position takes the unsmoothed point in both cases; the smoothed one reaches lookAhead()
    // through the target's manual position.
    target.setPosition(_manualPosition);
}

void TargetEngine::applyTracker(const QVector3D& before, float dt)
{
    if (!_trackers)
        return;
    const Tracker* tracker = _trackers->item(_target->trackerUid());
    // A tracker that is missing or has not reported yet leaves the target where it was, with its
    // speed.
    if (!tracker || !tracker->trackerReceivedOnce())
        return;
    Target& target = *_target;
    target.setPosition(tracker->position());
    writeManualPosition(tracker->position());
    target.setValidity(tracker->validity());
    target.setTrackerReceivedOnce(tracker->trackerReceivedOnce());
    // The raw speed is the move since the last tick divided by its time; otherwise the tracker's
    // own speed is used.
    target.setSpeed(target.useRawPrediction() ? (tracker->position() - before) / dt : tracker->speed());
}

// Gives live measures when there are any, else timecode measures once live ones have been silent
// long enough, else nothing. The result refers to a member vector and holds until the next call.
const std::vector<TargetEngine::TagMeasure>& TargetEngine::chooseTagMeasures()
{
    const TagSettings settings = tagSettings();
    _liveMeasures.clear();
    _timecodeMeasures.clear();
    if (_tags) {
        const QStringList serials = _target->uwbTagSerials();
        // A serial seen for the first time is only remembered: its first measure is never used.
        const auto fresh = [](QHash<QString, std::uint8_t>& memory, const QString& serial, int sequence) {
            // Only the low byte is compared, so the wrap is harmless: 256 after 255 is stored as 0
            // and still counts as new.
            const auto sequenceByte = static_cast<std::uint8_t>(sequence);
            const auto known = memory.constFind(serial);
            const bool isFresh = known != memory.constEnd() && *known != sequenceByte;
            memory.insert(serial, sequenceByte);
            return isFresh;
        };
        for (const auto& row : _tags->rows()) {
            const UwbTag& tag = *row.item;
            // The kit name filters only when both the show and the tag name one.
            if (!settings.usedKitName.isEmpty() && !tag.kitName().isEmpty() && tag.kitName() != settings.usedKitName)
                continue;
            if (!serials.contains(tag.serial()))
                continue;
            // A measure that is not finite is no measure: it would stay in the target for good.
            if (tag.connected() && fresh(_liveSequences, tag.serial(), tag.sequenceNumber())
                && common::qt::isFinite(tag.position()) && common::qt::isFinite(tag.standardDeviation()))
                _liveMeasures.push_back({tag.position(), tag.standardDeviation()});
            // Timecode measures have their own memory of sequence numbers, so the two streams of a
            // tag do not hide each other. The number is remembered before the finite tests, so a
            // rejected measure is not looked at again.
            if (tag.connectedTimecode() && fresh(_timecodeSequences, tag.serial(), tag.timecodeSequenceNumber())
                && common::qt::isFinite(tag.positionTimecode()) && common::qt::isFinite(tag.standardDeviationTimecode()))
                _timecodeMeasures.push_back({tag.positionTimecode(), tag.standardDeviationTimecode()});
        }
    }
    const std::uint64_t now = Timestamp::now();
    if (!_liveMeasures.empty()) {
        _lastLiveTagTime = now;
        return _liveMeasures;
    }
    // The delay is in seconds and at least one: a setting of 0 waits 1000 ms, a setting of 3 waits
    // 3000 ms. Equality is not enough, the silence must last longer.
    const auto delayMs = static_cast<std::uint64_t>(std::max(1, settings.delayBeforeUsingPlaybackTag)) * 1000;
    if (settings.playbackEnabled && now - _lastLiveTagTime > delayMs)
        return _timecodeMeasures;
    // Measures gathered above are discarded, and the emptied vector serves as the answer "none".
    _timecodeMeasures.clear();
    return _timecodeMeasures;
}

void TargetEngine::applyTags(const QVector3D& before, float dt)
{
    Target& target = *_target;
    const std::vector<TagMeasure>& chosen = chooseTagMeasures();
    if (target.tagKalmanEnabled()) {
        // Each measure corrects the same estimate in turn. That estimate was seeded before the
        // tracker or manual step, so what those wrote this tick does not enter it.
        for (const TagMeasure& measure : chosen) {
            const QVector3D noise = measure.deviation * target.tagStandardDeviationScale() + target.tagStandardDeviationOffset();
            _tagFilter.update(toFilter(measure.position), toFilter(noise));
        }
        // Even without a measure: the target coasts on the tag filter's prediction.
        const QVector3D filtered = fromFilter(_tagFilter.position());
        target.setTagReceivedOnce(true);
        writeManualPosition(filtered);
        target.setPosition(filtered);
        target.setSpeed(fromFilter(_tagFilter.speed()));
        // Keeps the stored point in step, so that a switch to manual starts from here and not from
        // an older edit.
        _manualPosition = filtered;
        return;
    }
    // Without the filter there is nothing to coast on: the result of the manual or tracker step
    // stands.
    if (chosen.empty())
        return;
    QVector3D mean;
    for (const TagMeasure& measure : chosen)
        mean += measure.position;
    mean /= static_cast<float>(chosen.size());
    target.setTagReceivedOnce(true);
    target.setPosition(mean);
    writeManualPosition(mean);
    _manualPosition = before;
    // The first mean has no predecessor to measure a move from, so its speed is zero.
    target.setSpeed(_previousTagMeanSet ? (mean - _previousTagMean) / dt : QVector3D());
    _previousTagMeanSet = true;
    _previousTagMean = mean;
}

void TargetEngine::updateSpeedWindow(const QVector3D& before)
{
    const float jump = (before - _target->position()).length();
    _speeds.push_back(_target->speed());
    if (_speeds.size() > _maxSpeedCount)
        _speeds.pop_front();
    // Speeds from another tracker or from before a jump would throw the prediction off. The sample
    // pushed just above goes too, since it may contain the jump itself.
    if (_target->trackerUid() != _lastTrackerUid || jump > _target->resetPredictionDistanceJump()) {
        _lastTrackerUid = _target->trackerUid();
        _speeds.clear();
    }
}

QVector3D TargetEngine::lookAhead()
{
    const Target& target = *_target;
    // With no time to look ahead, the prediction filter is not corrected either.
    if (target.prediction() <= 0)
        return target.manualPosition();
    QVector3D speed;
    // Vectors are averaged, not lengths, so movements back and forth cancel out.
    _speeds.forEach([&speed](const QVector3D& sample) { speed += sample; });
    if (!_speeds.empty())
        speed /= static_cast<float>(_speeds.size());
    const double minSpeed = target.minPredictedSpeed();
    const double maxSpeed = target.maxPredictedSpeed();
    // Rises from 0 at the lowest speed to 1 at the highest; equal limits would divide by zero and
    // give no look-ahead instead.
    const double factor =
        minSpeed == maxSpeed ? 0.0 : std::clamp((speed.length() - minSpeed) / (maxSpeed - minSpeed), 0.0, 1.0);
    // Squaring eases the start. With limits 1 and 3, a speed of 2 m/s and 400 ms, the factor is
    // 0.5 and the offset 2 * 0.4 * 0.25 = 0.2 m.
    QVector3D offset = speed * static_cast<float>(target.prediction() / 1000.0 * factor * factor);
    const double maxDistance = target.maxPredictionDistance();
    // Shortens the offset but keeps its direction. A limit of 0 or less means no limit.
    if (maxDistance > 0 && offset.length() > maxDistance)
        offset = offset.normalized() * static_cast<float>(maxDistance);
    QVector3D point = target.manualPosition() + offset;
    if (target.predictionSmoothingEnabled()) {
        _predictionFilter.update(toFilter(point), squared(target.predictionStandardDeviation()));
        point = fromFilter(_predictionFilter.position());
    }
    return point;
}

QVector3D TargetEngine::smooth(const QVector3D& point, qulonglong elapsed)
{
    // A negative time (scripts may write one) smooths over nothing rather than growing forever.
    _smoothing.setDuration(static_cast<std::uint64_t>(std::max(0, _target->smoothingTime())));
    // Earlier points age by the elapsed time before the new one joins them.
    _smoothing.age(elapsed);
    _smoothing.push(point);
    return _smoothing.mean();
}

// Only the areas that hold the target, or held it, can change their answer; they are walked in
// the list's order, as a walk over every area would report them. The index answers for each on
// the area's own matrix, so that an area is visited only when it reports.
void TargetEngine::updateActionAreaOverlap()
{
    if (!_actionAreas)
        return;
    // Kept to notice, after a report, that the engine has been given another list.
    ActionAreaList* const areas = _actionAreas;
    const QVector3D position = _target->position();
    const quint32 targetUid = _target->uid();
    // Valid uids start at 1, so 0 collects from the beginning.
    collectAreasToTest(position, 0);
    // After a report, what the engine remembers may have changed under the list collected.
    bool reported = false;
    std::size_t next = 0;
    while (next < _areasToTest.size()) {
        const AreaToTest test = _areasToTest[next++];
        const std::uint32_t areaUid = test.uid;
        const bool wasInside =
            reported ? std::binary_search(_insideAreas.begin(), _insideAreas.end(), areaUid) : test.wasInside;
        // Only an area the target was in may hold it without being found among the holders.
        const bool inside = test.holder || (wasInside && _areaIndex->holds(areaUid, position));
        if (inside == wasInside)
            continue;
        ActionArea* area = areas->item(areaUid);
        if (!area)
            continue;
        // Recorded before the report goes out: if a receiver removes the area, objectRemoved must
        // find it already entered, or a later write would bring back a uid that is gone.
        setInside(areaUid, inside);
        reported = true;
        if (inside)
            area->triggerTargetBeginOverlap(targetUid);
        else
            area->triggerTargetEndOverlap(targetUid);
        // A receiver of the report may have handed the engine other areas, or added, removed or
        // moved some.
        if (_actionAreas != areas)
            return;
        if (_areaIndex->stale()) {
            // Only uids above the one just reported are collected again, so no area is visited
            // twice in a tick. With areas 2, 5 and 9, a change made during the report of 5 leaves
            // 9 to test.
            collectAreasToTest(position, areaUid);
            reported = false;
            next = 0;
        }
    }
}

// Joins the areas that hold the position with those remembered as holding it. Holders 2 and 5 with
// remembered 5 and 8 give 2 as entered, 5 as both and 8 as possibly left.
void TargetEngine::collectAreasToTest(const QVector3D& position, std::uint32_t after)
{
    _areaIndex->holders(position, _holderAreas);
    _areasToTest.clear();
    // Both ascending: merged in one walk.
    auto holder = std::upper_bound(_holderAreas.begin(), _holderAreas.end(), after);
    auto inside = std::upper_bound(_insideAreas.begin(), _insideAreas.end(), after);
    while (holder != _holderAreas.end() || inside != _insideAreas.end()) {
        // The end tests come first so that an exhausted range is never read. At least one of the
        // two flags is true, so the walk advances on each turn.
        const bool fromHolders = inside == _insideAreas.end() || (holder != _holderAreas.end() && *holder <= *inside);
        const bool fromInside = holder == _holderAreas.end() || (inside != _insideAreas.end() && *inside <= *holder);
        _areasToTest.push_back({fromHolders ? *holder : *inside, fromHolders, fromInside});
        holder += fromHolders ? 1 : 0;
        inside += fromInside ? 1 : 0;
    }
}

// Keeps _insideAreas ascending and free of duplicates, as the binary search and the merge need.
// Repeating a call changes nothing.
void TargetEngine::setInside(std::uint32_t areaUid, bool inside)
{
    const auto found = std::lower_bound(_insideAreas.begin(), _insideAreas.end(), areaUid);
    const bool known = found != _insideAreas.end() && *found == areaUid;
    if (inside && !known)
        _insideAreas.insert(found, areaUid);
    else if (!inside && known)
        _insideAreas.erase(found);
}

// Read again for each choice of measures, so a changed setting counts from the next update.
TargetEngine::TagSettings TargetEngine::tagSettings() const
{
    const Show* s = show();
    if (!s)
        return {};
    return {s->usedKitName(), s->delayBeforeUsingPlaybackTag(), s->timecodeObject()->playbackEnabled()};
}

} // namespace tesmir
