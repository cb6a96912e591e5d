// Tesmir contributors
// MIT License
// Name : Target position XYZ absolute
// Category : DS100
// Description : Send the absolute XYZ coordinates of a target to a DS100 via OSC
// Version : 1

var osc = action.addModule({ name: "osc", description: "The OSC module that sends to the DS100 (port 50010)" });
var target = action.addTarget({ name: "target", description: "The target whose coordinates are sent" });
var channel = action.addInt({ name: "channel", value: 1, from: 1, to: 64, description: "The input channel of the DS100 (the sound object)" });

// Absolute positions, in metres from the origin of the DS100, which is the origin of the stage.
action.onUpdate(function () {
    var t = target.value;
    if (!t || !t.isValid)
        return;
    var p = t.position;
    osc.value.send({ address: "/dbaudio1/positioning/source_position/" + channel.value, args: [{ type: "f", value: p.x }, { type: "f", value: p.y }, { type: "f", value: p.z }] });
});
