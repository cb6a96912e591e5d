// Tesmir contributors
// MIT License
// Name : Tracker count in Area
// Category : OSC
// Description : Tracker count in Area via OSC
// Version : 1

var osc = action.addModule({ name: "osc", description: "The OSC module that sends the message" });
var area = action.addActionArea({ name: "area", description: "The action area whose trackers are counted" });
var address = action.addString({ name: "address", value: "/tesmir/area/trackers", description: "The OSC address of the count" });

// The count goes out when it changes, and at the first tick after an enable.
var count = -1;
action.onEnable(function () {
    count = -1;
});

action.onUpdate(function () {
    var zone = area.value;
    var now = show.trackers.filter(function (tracker) {
        return tracker.validity > 0 && zone.isInside(tracker.position);
    }).length;
    if (now === count)
        return;
    count = now;
    osc.value.send({ address: address.value, args: [{ type: "i", value: count }] });
});
