// Tesmir contributors
// MIT License
// Name : Target position Z
// Category : Coda
// Description : Send the Z coordinate of a target to Coda
// Version : 1

function onUpdate() {
    send("/coda/source/" + params.index + "/z", target.position.z);
}
