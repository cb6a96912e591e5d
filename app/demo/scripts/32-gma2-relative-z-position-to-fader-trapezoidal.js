// Tesmir contributors
// MIT License
// Name : Relative Z position to fader trapezoidal
// Category : GMA2
// Description : Relative Z position to fader trapezoidal on a grandMA2 console, driven by targets and areas
// Version : 1

var ma = action.addModule({ name: "grandMA2", description: "The grandMA2 telnet module" });
var target = action.addTarget({ name: "target", description: "The target that drives the console" });
var area = action.addActionArea({ name: "area", description: "The action area that drives the console" });
var page = action.addInt({ name: "page", value: 1, from: 1, to: 9999, description: "The page of the executor" });
var executor = action.addInt({ name: "executor", value: 1, from: 1, to: 9999, description: "The executor whose fader is set" });
var ramp = action.addDouble({ name: "ramp", value: 0.25, from: 0.01, to: 0.5,
    description: "The share of the area, from each side, over which the fader rises to full" });

// 0 on both sides of the area, full in its middle, rising over the ramp.
function level(u) {
    return Math.round(100 * unit(Math.min(u, 1 - u) / ramp.value));
}
// One command line to the console.
function send(text) {
    ma.value.send(text);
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


// The Z of the target across the area, from 0 to 1, sets the fader.
action.onUpdate(function () {
    var t = target.value;
    var a = area.value;
    if (!t || !t.isValid || !a.isValid)
        return;
    hold("fader", "Executor " + page.value + "." + executor.value + " At " + level(unit(a.worldToLocal(t.position).z)));
});
