// Tesmir contributors
// MIT License
// Name : Send command
// Category : GMA2
// Description : Send command on a grandMA2 console, driven by targets and areas
// Version : 1

function onUpdate() {
    command(params.command);
}
