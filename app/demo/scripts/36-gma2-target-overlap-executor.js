// Tesmir contributors
// MIT License
// Name : Target overlap executor
// Category : GMA2
// Description : Target overlap executor on a grandMA2 console, driven by targets and areas
// Version : 1

var ma = action.addModule({ name: "grandMA2", description: "The grandMA2 telnet module" });
var area = action.addActionArea({ name: "area", description: "The action area that drives the console" });
var page = action.addInt({ name: "page", value: 1, from: 1, to: 9999, description: "The page of the executor" });
var executor = action.addInt({ name: "executor", value: 1, from: 1, to: 9999, description: "The executor that runs while a target is in the area" });

// One command line to the console.
function send(text) {
    ma.value.send(text);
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
        send("Go Executor " + page.value + "." + executor.value);
});
zone.onTargetEndOverlap(function (target) {
    if (!inside[target.uid])
        return;
    delete inside[target.uid];
    if (count() === 0)
        send("Off Executor " + page.value + "." + executor.value);
});
