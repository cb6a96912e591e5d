// Tesmir contributors
// MIT License
// Name : Target position X
// Category : L-ISA
// Description : Send the X coordinate of a target to L-ISA
// Version : 1

function onUpdate() {
    send("/ext/src/" + params.index + "/x", target.position.x);
}
