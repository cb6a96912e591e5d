// Tesmir contributors
// MIT License
// Name : All params
// Category : Documentation
// Description : List of all parameters usable in a script
// Version : 1

function onUpdate() {
    for (const name in params) console.log(name + " = " + params[name]);
}
