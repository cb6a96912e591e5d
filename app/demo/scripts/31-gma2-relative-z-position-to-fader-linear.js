// Tesmir contributors
// MIT License
// Name : Relative Z position to fader linear
// Category : GMA2
// Description : Relative Z position to fader linear on a grandMA2 console, driven by targets and areas
// Version : 1

function onUpdate() {
    command("Fader " + params.executor + " At " + Math.round(100 * target.validity));
}
