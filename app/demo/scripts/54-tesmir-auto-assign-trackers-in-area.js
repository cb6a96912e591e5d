// Tesmir contributors
// MIT License
// Name : Auto assign Trackers in area
// Category : Tesmir
// Description : Assign every tracker entering an area to a free target
// Version : 1

var area = action.addActionArea({ name: "area", description: "The action area in which trackers are given to targets" });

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

// Each free tracker in the area goes to a target that follows none, in the order of the targets.
action.onUpdate(function () {
    var zone = area.value;
    if (!zone.isValid)
        return;
    var free = freeTrackers(zone);
    var idle = show.targets.filter(function (target) {
        return target.trackerUid === 0;
    });
    for (var i = 0; i < free.length && i < idle.length; ++i) {
        idle[i].trackerUid = free[i].uid;
        console.log(idle[i].name + " follows tracker " + free[i].uid);
    }
});
