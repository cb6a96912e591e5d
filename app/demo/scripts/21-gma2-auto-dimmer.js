// Tesmir contributors
// MIT License
// Name : Auto dimmer
// Category : GMA2
// Description : Auto dimmer on a grandMA2 console, driven by targets and areas
// Version : 1

var ma = action.addModule({ name: "grandMA2", description: "The grandMA2 telnet module" });
var fixture = action.addInt({ name: "fixture", value: 1, from: 1, to: 99999, description: "The fixture number on the console" });
var target = action.addTarget({ name: "target", description: "The target that drives the console" });
var area = action.addActionArea({ name: "area", description: "The action area that drives the console" });
var level = action.addDouble({ name: "level", value: 100, from: 0, to: 100, description: "The dimmer level while the target is in the area" });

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

// The fixture lights up while the target is in the area, and goes dark when it leaves.
action.onUpdate(function () {
    var t = target.value;
    var inside = t && t.isValid && area.value.isInside(t);
    hold("dimmer", "Fixture " + fixture.value + " At " + (inside ? Math.round(level.value) : 0));
});
