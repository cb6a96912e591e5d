// Tesmir contributors
// MIT License
// Name : Target position Y
// Category : Coda
// Description : Send the Y coordinate of a target to Coda
// Version : 1

var osc = action.addModule({ name: "osc", description: "The OSC module that sends to Coda" });
var target = action.addTarget({ name: "target", description: "The target whose Y coordinate is sent" });
var object = action.addInt({ name: "object", value: 1, from: 1, to: 128, description: "The Coda source that follows the target" });

// Coordinates in metres, sent at every tick.
action.onUpdate(function () {
    var t = target.value;
    if (!t || !t.isValid)
        return;
    var p = t.position;
    osc.value.send({ address: "/coda/source/" + object.value + "/position/y", args: [{ type: "f", value: p.y }] });
});
