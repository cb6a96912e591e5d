// Tesmir contributors
// MIT License
// Name : Send message target in area
// Category : OSC
// Description : Send message target in area via OSC
// Version : 3

function onUpdate() {
    if (area.isInside(target.position)) send(params.address, params.message);
}
