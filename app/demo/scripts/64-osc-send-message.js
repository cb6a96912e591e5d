// Tesmir contributors
// MIT License
// Name : Send message
// Category : OSC
// Description : Send message via OSC
// Version : 1

var osc = action.addModule({ name: "osc", description: "The OSC module that sends the message" });
var address = action.addString({ name: "address", value: "/tesmir/go", description: "The OSC address of the message, sent without arguments" });
var trigger = action.addTrigger({ name: "send", description: "Sends the message" });

trigger.onTrigger(function () {
    osc.value.send({ address: address.value });
});
