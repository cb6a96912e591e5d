// Tesmir contributors
// MIT License
// Name : Copy Target's position
// Category : Tesmir
// Description : Copy the position of one target to another
// Version : 1

var source = action.addTarget({ name: "source", description: "The target whose position is copied" });
var destination = action.addTarget({ name: "destination", description: "The target placed where the source is" });

// The destination is placed by hand at the source's position whenever the source moves.
action.onUpdate(function () {
    var from = source.value;
    var to = destination.value;
    if (!from || !to || !from.isValid || !to.isValid || from.equals(to))
        return;
    var p = from.position;
    var q = to.position;
    if (p.x !== q.x || p.y !== q.y || p.z !== q.z)
        to.position = p;
});
