// Tesmir contributors
// MIT License
// Name : Target position Z
// Category : ADM-OSC
// Description : Send the Z coordinate of a target to ADM-OSC
// Version : 1

function onUpdate() {
    send("/adm/obj/" + params.index + "/z", target.position.z);
}
