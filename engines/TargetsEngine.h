#pragma once

#include "engines/BaseEngine.h"

#include "model/show/ActionAreaList.h"
#include "model/show/TargetList.h"
#include "model/show/TrackerList.h"
#include "model/show/UwbTagList.h"

#include <cstdint>
#include <vector>

namespace tesmir {

class Target;
class TargetEngine;

// One running target engine per target of the show while running with a target list; each gets
// the current trackers, tags and action areas and is ticked with this engine.
class TargetsEngine : public BaseEngine {
    Q_OBJECT
    Q_PROPERTY(tesmir::TrackerList* trackers READ trackers WRITE setTrackers NOTIFY trackersChanged)
    Q_PROPERTY(tesmir::UwbTagList* tags READ tags WRITE setTags NOTIFY tagsChanged)
    Q_PROPERTY(tesmir::TargetList* targets READ targets WRITE setTargets NOTIFY targetsChanged)
    Q_PROPERTY(tesmir::ActionAreaList* actionAreas READ actionAreas WRITE setActionAreas NOTIFY actionAreasChanged)

public:
    explicit TargetsEngine(QObject* parent = nullptr);

    TrackerList* trackers() const { return _trackers; }
    UwbTagList* tags() const { return _tags; }
    TargetList* targets() const { return _targets; }
    ActionAreaList* actionAreas() const { return _actionAreas; }

    virtual bool setTrackers(TrackerList* trackers);
    virtual bool setTags(UwbTagList* tags);
    virtual bool setTargets(TargetList* targets);
    virtual bool setActionAreas(ActionAreaList* actionAreas);

    // The engine of the target with that uid, or null.
    TargetEngine* getEngine(std::uint32_t targetUid) const;
    std::size_t engineCount() const { return _engines.size(); }

    void onStart() override;
    void onStop() override;
    void onUpdate(qulonglong dt) override;

signals:
    void trackersChanged();
    void tagsChanged();
    void targetsChanged();
    void actionAreasChanged();

private:
    void connectToTarget(Target* target);
    void disconnectFromTarget(Target* target);
    void connectToTargets();
    void disconnectFromTargets();
    // Hands `apply` to every target engine.
    template <class Apply>
    void forEachEngine(Apply apply)
    {
        for (TargetEngine* engine : _engines)
            apply(*engine);
    }

    TrackerList* _trackers = nullptr;
    UwbTagList* _tags = nullptr;
    TargetList* _targets = nullptr;
    ActionAreaList* _actionAreas = nullptr;
    // In the order they were made; ticked from a copy.
    std::vector<TargetEngine*> _engines;
    std::vector<TargetEngine*> _ticked;
};

} // namespace tesmir
