// Tesmir contributors
// MIT License
// Name : Target position X
// Category : Coda
// Description : Send the X coordinate of a target to Coda
// Version : 1

function onUpdate() {
    send("/coda/source/" + params.index + "/x", target.position.x);
}
