// Tesmir contributors
// MIT License
// Name : Send String
// Category : OSC
// Description : Send String via OSC
// Version : 1

var osc = action.addModule({ name: "osc", description: "The OSC module that sends the message" });
var address = action.addString({ name: "address", value: "/tesmir/string", description: "The OSC address of the message" });
var value = action.addString({ name: "value", value: "Hello", description: "The string sent, at each change and at enable" });

function sendValue() {
    osc.value.send({ address: address.value, args: [{ type: "s", value: value.value }] });
}

value.onChange(sendValue);
action.onEnable(sendValue);
