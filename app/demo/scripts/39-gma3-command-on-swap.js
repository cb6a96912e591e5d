// Tesmir contributors
// MIT License
// Name : Command on swap
// Category : GMA3
// Description : Command on swap on a grandMA3 console, driven by targets and areas
// Version : 1

var ma = action.addModule({ name: "grandMA3", description: "The OSC module that sends to the OSC input of the grandMA3" });
var target = action.addTarget({ name: "target", description: "The target that drives the console" });
var command = action.addString({ name: "command", value: "Go+ Page 1.201", description: "The command sent when the target takes another tracker" });

// One command line to the console, as its OSC input takes it.
function send(text) {
    ma.value.send({ address: "/cmd", args: [{ type: "s", value: text }] });
}

// The tracker the target followed at the last tick; null before the first one.
var tracker = null;
action.onEnable(function () {
    tracker = null;
});

// A swap: the target follows another tracker than at the last tick.
action.onUpdate(function () {
    var t = target.value;
    var now = t && t.isValid ? t.trackerUid : 0;
    if (tracker !== null && now !== tracker && now !== 0)
        send(command.value);
    tracker = now;
});
