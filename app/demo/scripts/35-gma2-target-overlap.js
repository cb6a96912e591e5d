// Tesmir contributors
// MIT License
// Name : Target overlap
// Category : GMA2
// Description : Target overlap on a grandMA2 console, driven by targets and areas
// Version : 1

var ma = action.addModule({ name: "grandMA2", description: "The grandMA2 telnet module" });
var area = action.addActionArea({ name: "area", description: "The action area that drives the console" });
var begin = action.addString({ name: "begin", value: "Go Executor 1", description: "The command sent when a target starts overlapping the area" });
var end = action.addString({ name: "end", value: "Off Executor 1", description: "The command sent when a target stops overlapping the area (none when empty)" });

// One command line to the console.
function send(text) {
    ma.value.send(text);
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
