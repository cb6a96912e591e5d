// Tesmir contributors
// MIT License
// Name : Control fader
// Category : GMA2
// Description : Control fader on a grandMA2 console, driven by targets and areas
// Version : 1

var ma = action.addModule({ name: "grandMA2", description: "The grandMA2 telnet module" });
var page = action.addInt({ name: "page", value: 1, from: 1, to: 9999, description: "The page of the executor" });
var executor = action.addInt({ name: "executor", value: 1, from: 1, to: 9999, description: "The executor whose fader is set" });
var level = action.addDouble({ name: "level", value: 0, from: 0, to: 100, description: "The fader level, in percent" });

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

// The fader follows the parameter, which the operator or an action group sets.
action.onUpdate(function () {
    hold("fader", "Executor " + page.value + "." + executor.value + " At " + Math.round(level.value));
});
