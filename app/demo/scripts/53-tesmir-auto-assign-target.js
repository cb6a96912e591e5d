// Tesmir contributors
// MIT License
// Name : Auto assign Target
// Category : Tesmir
// Description : Use an Action Area to automaticaly assign a Tracker to a desired Target
// Version : 2

function onUpdate() {
    if (area.isInside(tracker.position)) target.trackerUid = tracker.uid;
}
