// Tesmir contributors
// MIT License
// Name : Target Overlap
// Category : OSC
// Description : Target Overlap via OSC
// Version : 2

var osc = action.addModule({ name: "osc", description: "The OSC module that sends the message" });
var area = action.addActionArea({ name: "area", description: "The action area whose overlaps are sent" });
var address = action.addString({ name: "address", value: "/tesmir/overlap", description: "The OSC address: the target's name, then 1 on entry and 0 on exit" });

// The script keeps the area's view, which holds the functions, for as long as it runs.
var zone = area.value;

function sendOverlap(target, inside) {
    osc.value.send({ address: address.value, args: [{ type: "s", value: target.name }, { type: "i", value: inside ? 1 : 0 }] });
}

zone.onTargetBeginOverlap(function (target) {
    sendOverlap(target, true);
});
zone.onTargetEndOverlap(function (target) {
    sendOverlap(target, false);
});
