// Tesmir contributors
// MIT License
// Name : Auto assign Trackers in area
// Category : Tesmir
// Description : Assign every tracker entering an area to a free target
// Version : 1

function onUpdate() {
    if (area.isInside(tracker.position) && target.trackerUid === 0) target.trackerUid = tracker.uid;
}
