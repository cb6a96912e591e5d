// Tesmir contributors
// MIT License
// Name : Auto dimmer any Tracker
// Category : GMA2
// Description : Auto dimmer any Tracker on a grandMA2 console, driven by targets and areas
// Version : 1

function onUpdate() {
    command("Fixture " + params.fixture + " At " + Math.round(100 * target.validity));
}
