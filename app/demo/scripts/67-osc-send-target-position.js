// Tesmir contributors
// MIT License
// Name : Send Target position
// Category : OSC
// Description : Send Target position via OSC
// Version : 4

function onUpdate() {
    send(params.address, [target.position.x, target.position.y, target.position.z]);
}
