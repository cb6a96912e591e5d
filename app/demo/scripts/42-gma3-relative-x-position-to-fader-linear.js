// Tesmir contributors
// MIT License
// Name : Relative X position to fader linear
// Category : GMA3
// Description : Relative X position to fader linear on a grandMA3 console, driven by targets and areas
// Version : 1

function onUpdate() {
    command("Fader " + params.executor + " At " + Math.round(100 * target.validity));
}
