// Tesmir contributors
// MIT License
// Name : Send message target in area
// Category : GMA2
// Description : Send message target in area on a grandMA2 console, driven by targets and areas
// Version : 1

var ma = action.addModule({ name: "grandMA2", description: "The grandMA2 telnet module" });
var target = action.addTarget({ name: "target", description: "The target that drives the console" });
var area = action.addActionArea({ name: "area", description: "The action area that drives the console" });
var enter = action.addString({ name: "enter", value: "Go Executor 1", description: "The command sent when the target enters the area" });
var leave = action.addString({ name: "leave", value: "", description: "The command sent when it leaves the area (none when empty)" });

// One command line to the console.
function send(text) {
    ma.value.send(text);
}

var inside = false;
action.onEnable(function () {
    inside = false;
});

action.onUpdate(function () {
    var t = target.value;
    var now = Boolean(t && t.isValid && area.value.isInside(t));
    if (now === inside)
        return;
    inside = now;
    var text = inside ? enter.value : leave.value;
    if (text)
        send(text);
});
