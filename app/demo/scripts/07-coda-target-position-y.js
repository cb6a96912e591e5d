// Tesmir contributors
// MIT License
// Name : Target position Y
// Category : Coda
// Description : Send the Y coordinate of a target to Coda
// Version : 1

function onUpdate() {
    send("/coda/source/" + params.index + "/y", target.position.y);
}
