// Tesmir contributors
// MIT License
// Name : Send command
// Category : GMA3
// Description : Send command on a grandMA3 console, driven by targets and areas
// Version : 1

var ma = action.addModule({ name: "grandMA3", description: "The OSC module that sends to the OSC input of the grandMA3" });
var command = action.addString({ name: "command", value: "Go+ Page 1.201", description: "The command line sent" });
var trigger = action.addTrigger({ name: "send", description: "Sends the command" });

// One command line to the console, as its OSC input takes it.
function send(text) {
    ma.value.send({ address: "/cmd", args: [{ type: "s", value: text }] });
}

trigger.onTrigger(function () {
    send(command.value);
});
