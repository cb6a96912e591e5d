// Tesmir contributors
// MIT License
// Name : Copy Target's position
// Category : Tesmir
// Description : Copy the position of one target to another
// Version : 1

function onUpdate() {
    params.destination.position = params.source.position;
}
