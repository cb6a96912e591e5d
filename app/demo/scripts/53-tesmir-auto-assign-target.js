// Tesmir contributors
// MIT License
// Name : Auto assign Target
// Category : Tesmir
// Description : Use an Action Area to automaticaly assign a Tracker to a desired Target
// Version : 2

var area = action.addActionArea({ name: "area", description: "The action area in which the target takes a tracker" });
var target = action.addTarget({ name: "target", description: "The target that takes a tracker" });

// Whether a target already follows the tracker.
function followed(trackerUid) {
    var targets = show.targets;
    for (var i = 0; i < targets.length; ++i) {
        if (targets[i].trackerUid === trackerUid)
            return true;
    }
    return false;
}

// The valid trackers in the area that no target follows.
function freeTrackers(zone) {
    return show.trackers.filter(function (tracker) {
        return tracker.validity > 0 && zone.isInside(tracker.position) && !followed(tracker.uid);
    });
}

// While the target follows no tracker, it takes a free tracker that comes into the area.
action.onUpdate(function () {
    var t = target.value;
    var zone = area.value;
    if (!t || !t.isValid || !zone.isValid || t.trackerUid !== 0)
        return;
    var free = freeTrackers(zone);
    if (free.length === 0)
        return;
    t.trackerUid = free[0].uid;
    console.log(t.name + " follows tracker " + free[0].uid);
});
