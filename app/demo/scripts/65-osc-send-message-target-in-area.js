// Tesmir contributors
// MIT License
// Name : Send message target in area
// Category : OSC
// Description : Send message target in area via OSC
// Version : 3

var osc = action.addModule({ name: "osc", description: "The OSC module that sends the message" });
var target = action.addTarget({ name: "target", description: "The target watched" });
var area = action.addActionArea({ name: "area", description: "The action area the target enters" });
var address = action.addString({ name: "address", value: "/tesmir/enter", description: "The OSC address of the message" });
var message = action.addString({ name: "message", value: "Hello", description: "The text the message carries" });

// Once at each entry of the target into the area, not at every tick while it stays there.
var inside = false;
action.onEnable(function () {
    inside = false;
});

action.onUpdate(function () {
    var t = target.value;
    var now = t && t.isValid && area.value.isInside(t);
    if (now && !inside)
        osc.value.send({ address: address.value, args: [{ type: "s", value: message.value }] });
    inside = now;
});
