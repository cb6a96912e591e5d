// Tesmir contributors
// MIT License
// Name : Target position Z
// Category : L-ISA
// Description : Send the Z coordinate of a target to L-ISA
// Version : 1

function onUpdate() {
    send("/ext/src/" + params.index + "/z", target.position.z);
}
