// Tesmir contributors
// MIT License
// Name : Relative Z position to fader trapezoidal
// Category : GMA3
// Description : Relative Z position to fader trapezoidal on a grandMA3 console, driven by targets and areas
// Version : 1

function onUpdate() {
    command("Fader " + params.executor + " At " + Math.round(100 * target.validity));
}
