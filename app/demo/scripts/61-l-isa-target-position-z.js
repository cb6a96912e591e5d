// Tesmir contributors
// MIT License
// Name : Target position Z
// Category : L-ISA
// Description : Send the Z coordinate of a target to L-ISA
// Version : 1

var osc = action.addModule({ name: "osc", description: "The OSC module that sends to L-ISA" });
var target = action.addTarget({ name: "target", description: "The target whose Z coordinate is sent" });
var object = action.addInt({ name: "object", value: 1, from: 1, to: 128, description: "The L-ISA source, as an ADM-OSC object that follows the target" });
var range = action.addDouble({ name: "range", value: 10, from: 0.1, to: 100,
    description: "Distance in metres from the origin that L-ISA reads as 1 (or -1)" });

// A coordinate of the stage in the normalised range of the protocol.
function normalised(metres) {
    return Math.max(-1, Math.min(1, metres / range.value));
}

// Sent at every tick, so that the renderer follows the target and a restarted renderer catches up.
action.onUpdate(function () {
    var t = target.value;
    if (!t || !t.isValid)
        return;
    var p = t.position;
    osc.value.send({ address: "/adm/obj/" + object.value + "/z", args: [{ type: "f", value: normalised(p.z) }] });
});
