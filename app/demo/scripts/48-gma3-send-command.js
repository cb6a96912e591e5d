// Tesmir contributors
// MIT License
// Name : Send command
// Category : GMA3
// Description : Send command on a grandMA3 console, driven by targets and areas
// Version : 1

function onUpdate() {
    command(params.command);
}
