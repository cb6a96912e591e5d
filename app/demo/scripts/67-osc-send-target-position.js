// Tesmir contributors
// MIT License
// Name : Send Target position
// Category : OSC
// Description : Send Target position via OSC
// Version : 4

var osc = action.addModule({ name: "osc", description: "The OSC module that sends the message" });
var target = action.addTarget({ name: "target", description: "The target whose position is sent" });
var address = action.addString({ name: "address", value: "/tesmir/target/position", description: "The OSC address of the message" });

// X, Y and Z in metres, at every tick while the target exists.
action.onUpdate(function () {
    var t = target.value;
    if (!t || !t.isValid)
        return;
    var p = t.position;
    osc.value.send({ address: address.value,
        args: [{ type: "f", value: p.x }, { type: "f", value: p.y }, { type: "f", value: p.z }] });
});
