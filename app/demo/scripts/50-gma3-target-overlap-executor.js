// Tesmir contributors
// MIT License
// Name : Target overlap executor
// Category : GMA3
// Description : Target overlap executor on a grandMA3 console, driven by targets and areas
// Version : 1

var ma = action.addModule({ name: "grandMA3", description: "The OSC module that sends to the OSC input of the grandMA3" });
var area = action.addActionArea({ name: "area", description: "The action area that drives the console" });
var page = action.addInt({ name: "page", value: 1, from: 1, to: 9999, description: "The page of the executor" });
var executor = action.addInt({ name: "executor", value: 201, from: 1, to: 9999, description: "The executor that runs while a target is in the area" });

// One command line to the console, as its OSC input takes it.
function send(text) {
    ma.value.send({ address: "/cmd", args: [{ type: "s", value: text }] });
}

// The executor runs while at least one target is in the area. The script keeps the area's view,
// which holds the functions, for as long as it runs.
var zone = area.value;
var inside = {};
function count() {
    return Object.keys(inside).length;
}
zone.onTargetBeginOverlap(function (target) {
    inside[target.uid] = true;
    if (count() === 1)
        send("Go+ Page " + page.value + "." + executor.value);
});
zone.onTargetEndOverlap(function (target) {
    if (!inside[target.uid])
        return;
    delete inside[target.uid];
    if (count() === 0)
        send("Off Page " + page.value + "." + executor.value);
});
