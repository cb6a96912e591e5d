// Tesmir contributors
// MIT License
// Name : Validity to fader
// Category : GMA2
// Description : Validity to fader on a grandMA2 console, driven by targets and areas
// Version : 1

function onUpdate() {
    command("Fader " + params.executor + " At " + Math.round(100 * target.validity));
}
