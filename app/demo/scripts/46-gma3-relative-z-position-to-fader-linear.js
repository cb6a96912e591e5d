// Tesmir contributors
// MIT License
// Name : Relative Z position to fader linear
// Category : GMA3
// Description : Relative Z position to fader linear on a grandMA3 console, driven by targets and areas
// Version : 1

var ma = action.addModule({ name: "grandMA3", description: "The OSC module that sends to the OSC input of the grandMA3" });
var target = action.addTarget({ name: "target", description: "The target that drives the console" });
var area = action.addActionArea({ name: "area", description: "The action area that drives the console" });
var page = action.addInt({ name: "page", value: 1, from: 1, to: 9999, description: "The page of the executor" });
var executor = action.addInt({ name: "executor", value: 201, from: 1, to: 9999, description: "The executor whose fader is set" });

// One command line to the console, as its OSC input takes it.
function send(text) {
    ma.value.send({ address: "/cmd", args: [{ type: "s", value: text }] });
}

// A value the console holds goes out only when it changes, not at every tick; all again after an enable.
// Nothing is held while no console module is picked, so the one picked later gets every value.
var held = {};
function hold(key, text) {
    if (held[key] === text || !ma.value.isValid)
        return;
    held[key] = text;
    send(text);
}
action.onEnable(function () {
    held = {};
});

function unit(v) {
    return Math.max(0, Math.min(1, v));
}

// 0 on one side of the area, 100 on the other.
function level(u) {
    return Math.round(100 * u);
}

// The Z of the target across the area, from 0 to 1, sets the fader.
action.onUpdate(function () {
    var t = target.value;
    var a = area.value;
    if (!t || !t.isValid || !a.isValid)
        return;
    hold("fader", "FaderMaster Page " + page.value + "." + executor.value + " At " + level(unit(a.worldToLocal(t.position).z)));
});
