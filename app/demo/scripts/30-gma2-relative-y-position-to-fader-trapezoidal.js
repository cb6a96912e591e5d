// Tesmir contributors
// MIT License
// Name : Relative Y position to fader trapezoidal
// Category : GMA2
// Description : Relative Y position to fader trapezoidal on a grandMA2 console, driven by targets and areas
// Version : 1

function onUpdate() {
    command("Fader " + params.executor + " At " + Math.round(100 * target.validity));
}
