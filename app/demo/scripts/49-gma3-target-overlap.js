// Tesmir contributors
// MIT License
// Name : Target overlap
// Category : GMA3
// Description : Target overlap on a grandMA3 console, driven by targets and areas
// Version : 1

var ma = action.addModule({ name: "grandMA3", description: "The OSC module that sends to the OSC input of the grandMA3" });
var area = action.addActionArea({ name: "area", description: "The action area that drives the console" });
var begin = action.addString({ name: "begin", value: "Go+ Page 1.201", description: "The command sent when a target starts overlapping the area" });
var end = action.addString({ name: "end", value: "Off Page 1.201", description: "The command sent when a target stops overlapping the area (none when empty)" });

// One command line to the console, as its OSC input takes it.
function send(text) {
    ma.value.send({ address: "/cmd", args: [{ type: "s", value: text }] });
}

// The script keeps the area's view, which holds the functions, for as long as it runs.
var zone = area.value;

// Whichever target it is: the area tells each entry and each exit.
zone.onTargetBeginOverlap(function (target) {
    if (begin.value)
        send(begin.value);
});
zone.onTargetEndOverlap(function (target) {
    if (end.value)
        send(end.value);
});
