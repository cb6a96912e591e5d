// Tesmir contributors
// MIT License
// Name : Target overlap
// Category : Documentation
// Description : The overlap functions of an action area
// Version : 1

function onUpdate() {
    if (area.isInside(target.position)) console.log(target.name + " is inside " + area.name);
}
