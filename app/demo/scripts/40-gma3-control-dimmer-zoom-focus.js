// Tesmir contributors
// MIT License
// Name : Control dimmer zoom focus
// Category : GMA3
// Description : Control dimmer zoom focus on a grandMA3 console, driven by targets and areas
// Version : 1

var ma = action.addModule({ name: "grandMA3", description: "The OSC module that sends to the OSC input of the grandMA3" });
var fixture = action.addInt({ name: "fixture", value: 1, from: 1, to: 99999, description: "The fixture number on the console" });
var target = action.addTarget({ name: "target", description: "The target that drives the console" });
var place = action.addVector3D({ name: "place", description: "Where the fixture hangs, in metres" });
var near = action.addDouble({ name: "near", value: 2, from: 0, to: 100, description: "The distance in metres at which the zoom is widest and the focus 0" });
var far = action.addDouble({ name: "far", value: 20, from: 0, to: 100, description: "The distance in metres at which the zoom is narrowest and the focus 100" });
var level = action.addDouble({ name: "level", value: 100, from: 0, to: 100, description: "The dimmer level while the target is tracked" });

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

// 0 at the near distance from the fixture, 1 at the far one.
function reach(t) {
    var p = t.position;
    var f = place.value;
    var d = Math.sqrt(Math.pow(p.x - f.x, 2) + Math.pow(p.y - f.y, 2) + Math.pow(p.z - f.z, 2));
    return far.value > near.value ? unit((d - near.value) / (far.value - near.value)) : 0;
}

// Lit while the target is tracked; the further it is, the narrower the zoom and the further the focus.
action.onUpdate(function () {
    var t = target.value;
    var tracked = t && t.isValid && t.validity > 0;
    var f = "Fixture " + fixture.value;
    hold("dimmer", f + " At " + (tracked ? Math.round(level.value) : 0));
    if (!tracked)
        return;
    var r = reach(t);
    hold("zoom", f + " Attribute \"Zoom\" At " + Math.round(100 * (1 - r)));
    hold("focus", f + " Attribute \"Focus\" At " + Math.round(100 * r));
});
