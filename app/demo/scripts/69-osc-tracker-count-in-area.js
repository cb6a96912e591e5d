// Tesmir contributors
// MIT License
// Name : Tracker count in Area
// Category : OSC
// Description : Tracker count in Area via OSC
// Version : 1

function onUpdate() {
    send(params.address, trackers.filter(t => area.isInside(t.position)).length);
}
