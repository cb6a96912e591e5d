// Tesmir contributors
// MIT License
// Name : X Y mapping plus dimmer
// Category : GMA2
// Description : X Y mapping plus dimmer on a grandMA2 console, driven by targets and areas
// Version : 1

function onUpdate() {
    command("Fixture " + params.fixture + " At " + Math.round(100 * target.validity));
}
