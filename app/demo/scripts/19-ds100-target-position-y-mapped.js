// Tesmir contributors
// MIT License
// Name : Target position Y mapped
// Category : DS100
// Description : Send the mapped Y coordinates of a target to a DS100 via OSC
// Version : 1

var osc = action.addModule({ name: "osc", description: "The OSC module that sends to the DS100 (port 50010)" });
var target = action.addTarget({ name: "target", description: "The target whose Y coordinate is sent" });
var area = action.addActionArea({ name: "area", description: "The action area laid over the DS100 coordinate mapping area" });
var mapping = action.addInt({ name: "mapping", value: 1, from: 1, to: 4, description: "The coordinate mapping area of the DS100" });
var channel = action.addInt({ name: "channel", value: 1, from: 1, to: 64, description: "The input channel of the DS100 (the sound object)" });

// The mapping takes 0 to 1 across the area; outside it the object stays at the edge.
function unit(v) {
    return Math.max(0, Math.min(1, v));
}

action.onUpdate(function () {
    var t = target.value;
    var a = area.value;
    if (!t || !t.isValid || !a || !a.isValid)
        return;
    var local = a.worldToLocal(t.position);
    osc.value.send({ address: "/dbaudio1/coordinatemapping/source_position_y/" + mapping.value + "/" + channel.value,
        args: [{ type: "f", value: unit(local.y) }] });
});
