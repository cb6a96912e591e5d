#include "engines/TargetsEngine.h"

#include "engines/TargetEngine.h"

#include <algorithm>

namespace tesmir {

TargetsEngine::TargetsEngine(QObject* parent)
    : BaseEngine(parent)
{
}

bool TargetsEngine::setTrackers(TrackerList* trackers)
{
    if (trackers == _trackers)
        return false;
    forEachEngine([](TargetEngine& engine) { engine.setTrackers(nullptr); });
    _trackers = trackers;
    forEachEngine([this](TargetEngine& engine) { engine.setTrackers(_trackers); });
    emit trackersChanged();
    return true;
}

bool TargetsEngine::setTags(UwbTagList* tags)
{
    if (tags == _tags)
        return false;
    forEachEngine([](TargetEngine& engine) { engine.setTags(nullptr); });
    _tags = tags;
    forEachEngine([this](TargetEngine& engine) { engine.setTags(_tags); });
    emit tagsChanged();
    return true;
}

bool TargetsEngine::setActionAreas(ActionAreaList* actionAreas)
{
    if (actionAreas == _actionAreas)
        return false;
    forEachEngine([](TargetEngine& engine) { engine.setActionAreas(nullptr); });
    _actionAreas = actionAreas;
    forEachEngine([this](TargetEngine& engine) { engine.setActionAreas(_actionAreas); });
    emit actionAreasChanged();
    return true;
}

bool TargetsEngine::setTargets(TargetList* targets)
{
    if (targets == _targets)
        return false;
    disconnectFromTargets();
    _targets = targets;
    connectToTargets();
    emit targetsChanged();
    return true;
}

TargetEngine* TargetsEngine::getEngine(std::uint32_t targetUid) const
{
    for (TargetEngine* engine : _engines) {
        if (engine->target() && engine->target()->uid() == targetUid)
            return engine;
    }
    return nullptr;
}

void TargetsEngine::onStart()
{
    connectToTargets();
}

void TargetsEngine::onStop()
{
    disconnectFromTargets();
}

void TargetsEngine::onUpdate(qulonglong)
{
    // Over a copy: a script reacting to an area report may add or remove targets. A removed
    // engine is stopped at once and deleted later, so its tick here does nothing.
    _ticked = _engines;
    // Each target engine measures its own elapsed time.
    for (TargetEngine* engine : _ticked)
        engine->update();
}

void TargetsEngine::connectToTarget(Target* target)
{
    auto* engine = new TargetEngine(this);
    _engines.push_back(engine);
    engine->setTrackers(_trackers);
    engine->setTags(_tags);
    engine->setTarget(target);
    engine->setActionAreas(_actionAreas);
    engine->start();
    registerChildEngine(engine);
}

void TargetsEngine::disconnectFromTarget(Target* target)
{
    // By pointer: a target leaving its list may already have lost its uid.
    const auto found = std::find_if(
        _engines.begin(), _engines.end(), [target](const TargetEngine* engine) { return engine->target() == target; });
    if (found == _engines.end())
        return;
    TargetEngine* engine = *found;
    unRegisterChildEngine(engine);
    engine->stop();
    engine->deleteLater();
    _engines.erase(std::find(_engines.begin(), _engines.end(), engine));
    disconnect(engine, nullptr, this, nullptr);
}

void TargetsEngine::connectToTargets()
{
    if (!running() || !_targets)
        return;
    for (const auto& row : _targets->rows())
        connectToTarget(row.item);
    _targets->onInserted(this, [this](Target* target) { connectToTarget(target); });
    _targets->onRemoved(this, [this](Target* target, std::uint32_t) { disconnectFromTarget(target); });
}

void TargetsEngine::disconnectFromTargets()
{
    if (!_targets)
        return;
    for (const auto& row : _targets->rows())
        disconnectFromTarget(row.item);
    disconnect(_targets, nullptr, this, nullptr);
}

} // namespace tesmir
