// Tesmir contributors
// MIT License
// Name : Target position XYZ
// Category : L-ISA
// Description : Send the coordinates of a target to L-ISA
// Version : 1

function onUpdate() {
    send("/ext/src/" + params.index + "/xyz", [target.position.x, target.position.y, target.position.z]);
}
