// Tesmir contributors
// MIT License
// Name : Target position Y absolute
// Category : DS100
// Description : Send the absolute Y coordinates of a target to a DS100 via OSC
// Version : 1

function onUpdate() {
    const p = target.position; send("/dbaudio1/coordinatemapping/source_position_y/" + params.mapping + "/" + params.index, [p.y]);
}
