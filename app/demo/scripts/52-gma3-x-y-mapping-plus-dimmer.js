// Tesmir contributors
// MIT License
// Name : X Y mapping plus dimmer
// Category : GMA3
// Description : X Y mapping plus dimmer on a grandMA3 console, driven by targets and areas
// Version : 1

var ma = action.addModule({ name: "grandMA3", description: "The OSC module that sends to the OSC input of the grandMA3" });
var fixture = action.addInt({ name: "fixture", value: 1, from: 1, to: 99999, description: "The fixture number on the console" });
var target = action.addTarget({ name: "target", description: "The target that drives the console" });
var area = action.addActionArea({ name: "area", description: "The action area that drives the console" });
var pan = action.addVector2D({ name: "pan", value: new Vector2D(-90, 90), description: "The pan in degrees at the left and right sides of the area" });
var tilt = action.addVector2D({ name: "tilt", value: new Vector2D(-45, 45), description: "The tilt in degrees at the front and back of the area" });
var level = action.addDouble({ name: "level", value: 100, from: 0, to: 100, description: "The dimmer level while the target is in the area" });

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

function between(range, u) {
    return Math.round(range.x + (range.y - range.x) * u);
}

// The fixture follows the target across the area, and is lit only while it is in the area.
action.onUpdate(function () {
    var t = target.value;
    var a = area.value;
    var f = "Fixture " + fixture.value;
    var inside = t && t.isValid && a.isInside(t);
    hold("dimmer", f + " At " + (inside ? Math.round(level.value) : 0));
    if (!inside)
        return;
    var local = a.worldToLocal(t.position);
    hold("pan", f + " Attribute \"Pan\" At " + between(pan.value, local.x));
    hold("tilt", f + " Attribute \"Tilt\" At " + between(tilt.value, local.y));
});
