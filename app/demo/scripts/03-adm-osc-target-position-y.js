// Tesmir contributors
// MIT License
// Name : Target position Y
// Category : ADM-OSC
// Description : Send the Y coordinate of a target to ADM-OSC
// Version : 1

function onUpdate() {
    send("/adm/obj/" + params.index + "/y", target.position.y);
}
