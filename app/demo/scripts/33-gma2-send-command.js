// Tesmir contributors
// MIT License
// Name : Send command
// Category : GMA2
// Description : Send command on a grandMA2 console, driven by targets and areas
// Version : 1

var ma = action.addModule({ name: "grandMA2", description: "The grandMA2 telnet module" });
var command = action.addString({ name: "command", value: "Go Executor 1", description: "The command line sent" });
var trigger = action.addTrigger({ name: "send", description: "Sends the command" });

// One command line to the console.
function send(text) {
    ma.value.send(text);
}

trigger.onTrigger(function () {
    send(command.value);
});
