// Tesmir contributors
// MIT License
// Name : Target position X absolute
// Category : DS100
// Description : Send the absolute X coordinates of a target to a DS100 via OSC
// Version : 1

function onUpdate() {
    const p = target.position; send("/dbaudio1/coordinatemapping/source_position_x/" + params.mapping + "/" + params.index, [p.x]);
}
