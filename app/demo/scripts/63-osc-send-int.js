// Tesmir contributors
// MIT License
// Name : Send Int
// Category : OSC
// Description : Send Int via OSC
// Version : 1

var osc = action.addModule({ name: "osc", description: "The OSC module that sends the message" });
var address = action.addString({ name: "address", value: "/tesmir/int", description: "The OSC address of the message" });
var value = action.addInt({ name: "value", value: 1, from: 0, to: 100, description: "The int sent, at each change and at enable" });

function sendValue() {
    osc.value.send({ address: address.value, args: [{ type: "i", value: value.value }] });
}

value.onChange(sendValue);
action.onEnable(sendValue);
