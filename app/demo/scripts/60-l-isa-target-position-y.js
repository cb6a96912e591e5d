// Tesmir contributors
// MIT License
// Name : Target position Y
// Category : L-ISA
// Description : Send the Y coordinate of a target to L-ISA
// Version : 1

function onUpdate() {
    send("/ext/src/" + params.index + "/y", target.position.y);
}
