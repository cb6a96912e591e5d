// Tesmir contributors
// MIT License
// Name : Send Float
// Category : OSC
// Description : Send Float via OSC
// Version : 1

var osc = action.addModule({ name: "osc", description: "The OSC module that sends the message" });
var address = action.addString({ name: "address", value: "/tesmir/float", description: "The OSC address of the message" });
var value = action.addDouble({ name: "value", value: 0.5, from: 0, to: 1, description: "The float sent, at each change and at enable" });

function sendValue() {
    osc.value.send({ address: address.value, args: [{ type: "f", value: value.value }] });
}

value.onChange(sendValue);
action.onEnable(sendValue);
