// Tesmir contributors
// MIT License
// Name : Command on swap
// Category : GMA2
// Description : Command on swap on a grandMA2 console, driven by targets and areas
// Version : 1

function onUpdate() {
    command(params.command);
}
