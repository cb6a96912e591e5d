// Tesmir contributors
// MIT License
// Name : Target overlap
// Category : GMA3
// Description : Target overlap on a grandMA3 console, driven by targets and areas
// Version : 1

function onUpdate() {
    if (area.isInside(target.position)) command("Go Executor " + params.executor);
}
