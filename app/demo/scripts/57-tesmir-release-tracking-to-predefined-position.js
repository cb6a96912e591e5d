// Tesmir contributors
// MIT License
// Name : Release tracking to predefined position
// Category : Tesmir
// Description : Release the tracker of a target and move it to a position
// Version : 1

var target = action.addTarget({ name: "target", description: "The target that lets go of its tracker" });
var position = action.addVector3D({ name: "position", description: "Where the target goes once released, in metres" });
var release = action.addTrigger({ name: "release", description: "Releases the target's tracker and moves the target" });

release.onTrigger(function () {
    var t = target.value;
    if (!t || !t.isValid)
        return;
    console.log(t.name + " releases tracker " + t.trackerUid);
    t.trackerUid = 0;
    t.position = position.value;
});
