// Tesmir contributors
// MIT License
// Name : Target position XYZ
// Category : Coda
// Description : Send the coordinates of a target to Coda
// Version : 1

function onUpdate() {
    send("/coda/source/" + params.index + "/xyz", [target.position.x, target.position.y, target.position.z]);
}
