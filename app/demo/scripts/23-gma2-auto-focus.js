// Tesmir contributors
// MIT License
// Name : Auto focus
// Category : GMA2
// Description : Auto focus on a grandMA2 console, driven by targets and areas
// Version : 1

var ma = action.addModule({ name: "grandMA2", description: "The grandMA2 telnet module" });
var fixture = action.addInt({ name: "fixture", value: 1, from: 1, to: 99999, description: "The fixture number on the console" });
var target = action.addTarget({ name: "target", description: "The target that drives the console" });
var place = action.addVector3D({ name: "place", description: "Where the fixture hangs, in metres" });
var near = action.addDouble({ name: "near", value: 2, from: 0, to: 100, description: "The distance in metres at which the focus is 0" });
var far = action.addDouble({ name: "far", value: 20, from: 0, to: 100, description: "The distance in metres at which the focus is 100" });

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

// 0 at the near distance from the fixture, 1 at the far one.
function reach(t) {
    var p = t.position;
    var f = place.value;
    var d = Math.sqrt(Math.pow(p.x - f.x, 2) + Math.pow(p.y - f.y, 2) + Math.pow(p.z - f.z, 2));
    return far.value > near.value ? unit((d - near.value) / (far.value - near.value)) : 0;
}

// The focus follows the distance from the fixture to the target, so that the beam stays sharp.
action.onUpdate(function () {
    var t = target.value;
    if (t && t.isValid)
        hold("focus", "Fixture " + fixture.value + " Attribute \"Focus\" At " + Math.round(100 * reach(t)));
});
