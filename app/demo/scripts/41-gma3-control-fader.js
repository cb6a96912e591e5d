// Tesmir contributors
// MIT License
// Name : Control fader
// Category : GMA3
// Description : Control fader on a grandMA3 console, driven by targets and areas
// Version : 1

function onUpdate() {
    command("Fader " + params.executor + " At " + Math.round(100 * target.validity));
}
