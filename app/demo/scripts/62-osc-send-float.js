// Tesmir contributors
// MIT License
// Name : Send Float
// Category : OSC
// Description : Send Float via OSC
// Version : 1

function onUpdate() {
    send(params.address, params.value);
}
