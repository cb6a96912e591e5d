// Tesmir contributors
// MIT License
// Name : Command on swap
// Category : GMA3
// Description : Command on swap on a grandMA3 console, driven by targets and areas
// Version : 1

function onUpdate() {
    command(params.command);
}
