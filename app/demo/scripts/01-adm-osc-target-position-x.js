// Tesmir contributors
// MIT License
// Name : Target position X
// Category : ADM-OSC
// Description : Send the X coordinate of a target to ADM-OSC
// Version : 1

function onUpdate() {
    send("/adm/obj/" + params.index + "/x", target.position.x);
}
