// Tesmir contributors
// MIT License
// Name : Send message target in area
// Category : GMA2
// Description : Send message target in area on a grandMA2 console, driven by targets and areas
// Version : 1

function onUpdate() {
    command(params.command);
}
