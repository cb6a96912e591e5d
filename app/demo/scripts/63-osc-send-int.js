// Tesmir contributors
// MIT License
// Name : Send Int
// Category : OSC
// Description : Send Int via OSC
// Version : 1

function onUpdate() {
    send(params.address, Math.round(params.value));
}
