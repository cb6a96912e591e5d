// Tesmir contributors
// MIT License
// Name : Release tracking
// Category : Tesmir
// Description : Release the tracker of a target
// Version : 1

function onUpdate() {
    target.trackerUid = 0;
}
