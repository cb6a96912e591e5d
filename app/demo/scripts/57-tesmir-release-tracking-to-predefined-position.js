// Tesmir contributors
// MIT License
// Name : Release tracking to predefined position
// Category : Tesmir
// Description : Release the tracker of a target and move it to a position
// Version : 1

function onUpdate() {
    target.trackerUid = 0; target.position = params.position;
}
