// Tesmir contributors
// MIT License
// Name : Target overlap
// Category : Documentation
// Description : The overlap functions of an action area
// Version : 1

// An action area calls the function given to onTargetBeginOverlap when a target comes into it,
// and the one given to onTargetEndOverlap when it leaves, with the target as argument.
var area = action.addActionArea({ name: "area", description: "The action area whose overlaps are logged" });

// The script keeps the area's view, which holds the functions, for as long as it runs.
var zone = area.value;

zone.onTargetBeginOverlap(function (target) {
    // worldToLocal gives the place in the area, from 0 to 1 along each side.
    var local = zone.worldToLocal(target.position);
    console.log(target.name + " enters " + zone.name + " at " + local.x.toFixed(2) + ", " + local.y.toFixed(2));
});
zone.onTargetEndOverlap(function (target) {
    console.log(target.name + " leaves " + zone.name);
});
