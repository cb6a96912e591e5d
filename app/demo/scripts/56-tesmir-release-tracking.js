// Tesmir contributors
// MIT License
// Name : Release tracking
// Category : Tesmir
// Description : Release the tracker of a target
// Version : 1

var target = action.addTarget({ name: "target", description: "The target that lets go of its tracker" });
var release = action.addTrigger({ name: "release", description: "Releases the target's tracker" });

// The target stays where it was; another target or an assignment can take the tracker.
release.onTrigger(function () {
    var t = target.value;
    if (!t || !t.isValid)
        return;
    console.log(t.name + " releases tracker " + t.trackerUid);
    t.trackerUid = 0;
});
