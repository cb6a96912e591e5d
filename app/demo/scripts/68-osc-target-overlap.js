// Tesmir contributors
// MIT License
// Name : Target Overlap
// Category : OSC
// Description : Target Overlap via OSC
// Version : 2

function onUpdate() {
    send(params.address, area.isInside(target.position) ? 1 : 0);
}
