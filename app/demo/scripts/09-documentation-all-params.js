// Tesmir contributors
// MIT License
// Name : All params
// Category : Documentation
// Description : List of all parameters usable in a script
// Version : 1

// Every kind of parameter a script can declare through `action`. A declaration names the
// parameter and may give its description, its first value and, for numbers, its range; the
// operator then edits it among the action's parameters, and the script reads `value`.
var bool = action.addBool({ name: "bool", description: "A switch", value: true, useSwitch: true });
var int = action.addInt({ name: "int", description: "A whole number from 0 to 10", value: 3, from: 0, to: 10 });
var double = action.addDouble({ name: "double", description: "A number from 0 to 1", value: 0.5, from: 0, to: 1 });
var string = action.addString({ name: "string", description: "A text", value: "Hello" });
var trigger = action.addTrigger({ name: "trigger", description: "A button, which calls the function given to onTrigger" });
var color = action.addColor({ name: "color", description: "A colour", value: "#ff8800" });
var vector2D = action.addVector2D({ name: "vector2D", description: "A point on the floor, in metres", value: new Vector2D(1, 2) });
var vector3D = action.addVector3D({ name: "vector3D", description: "A point in space, in metres", value: new Vector3D(1, 2, 3) });
var target = action.addTarget({ name: "target", description: "A target of the show" });
var module = action.addModule({ name: "module", description: "A module of the show" });
var actionArea = action.addActionArea({ name: "actionArea", description: "An action area of the show" });

var params = [bool, int, double, string, color, vector2D, vector3D, target, module, actionArea];

// Vectors are objects with x, y (and z); targets, modules and areas are views of show objects,
// with a name while one is chosen.
function text(value) {
    if (value === null || value === undefined)
        return "nothing";
    if (value.isValid !== undefined)
        return value.isValid ? value.name : "none";
    if (value.z !== undefined)
        return "(" + value.x + ", " + value.y + ", " + value.z + ")";
    if (value.x !== undefined)
        return "(" + value.x + ", " + value.y + ")";
    return String(value);
}

// Each parameter calls the function given to onChange with its new value.
params.forEach(function (param) {
    param.onChange(function (value) {
        console.log(param.name + " is now " + text(value));
    });
});
trigger.onTrigger(function () {
    console.log("trigger pressed");
});

action.onEnable(function () {
    params.forEach(function (param) {
        console.log(param.name + " (" + param.description + "): " + text(param.value));
    });
});
action.onUpdate(function (elapsed) {
    // Called at every tick with the milliseconds since the last one.
});
action.onDisable(function () {
    console.log("disabled");
});
