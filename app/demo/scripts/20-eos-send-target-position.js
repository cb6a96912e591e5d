// Tesmir contributors
// MIT License
// Name : Send Target position
// Category : EOS
// Description : Send the position of a target to an EOS console
// Version : 1

var osc = action.addModule({ name: "osc", description: "The OSC module that sends to the Eos console" });
var target = action.addTarget({ name: "target", description: "The target the channel follows" });
var channel = action.addInt({ name: "channel", value: 1, from: 1, to: 99999, description: "The Eos channel whose focus follows the target" });

// The channel's X, Y and Z focus, in metres on the stage that Eos knows.
action.onUpdate(function () {
    var t = target.value;
    if (!t || !t.isValid)
        return;
    var p = t.position;
    osc.value.send({ address: "/eos/chan/" + channel.value + "/param/x_focus/y_focus/z_focus",
        args: [{ type: "f", value: p.x }, { type: "f", value: p.y }, { type: "f", value: p.z }] });
});
