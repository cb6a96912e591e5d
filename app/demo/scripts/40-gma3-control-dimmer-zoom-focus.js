// Tesmir contributors
// MIT License
// Name : Control dimmer zoom focus
// Category : GMA3
// Description : Control dimmer zoom focus on a grandMA3 console, driven by targets and areas
// Version : 1

function onUpdate() {
    command("Fixture " + params.fixture + " At " + Math.round(100 * target.validity));
}
