// Tesmir contributors
// MIT License
// Name : Target position XYZ absolute
// Category : DS100
// Description : Send the absolute XYZ coordinates of a target to a DS100 via OSC
// Version : 1

function onUpdate() {
    const p = target.position; send("/dbaudio1/coordinatemapping/source_position_xyz/" + params.mapping + "/" + params.index, [p.x, p.y, p.z]);
}
