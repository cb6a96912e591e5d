// Tesmir contributors
// MIT License
// Name : Send String
// Category : OSC
// Description : Send String via OSC
// Version : 1

function onUpdate() {
    send(params.address, String(params.value));
}
