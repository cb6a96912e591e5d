// Tesmir contributors
// MIT License
// Name : Enabled param
// Category : Documentation
// Description : The enabled property of a parameter
// Version : 1

function onUpdate() {
    if (params.output.enabled) console.log("output is enabled");
}
