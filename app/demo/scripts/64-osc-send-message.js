// Tesmir contributors
// MIT License
// Name : Send message
// Category : OSC
// Description : Send message via OSC
// Version : 1

function onUpdate() {
    send(params.address, params.message);
}
