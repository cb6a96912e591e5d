// Tesmir contributors
// MIT License
// Name : Target position XYZ
// Category : ADM-OSC
// Description : Send the coordinates of a target to ADM-OSC
// Version : 1

function onUpdate() {
    send("/adm/obj/" + params.index + "/xyz", [target.position.x, target.position.y, target.position.z]);
}
