// Tesmir contributors
// MIT License
// Name : Target overlap executor
// Category : GMA2
// Description : Target overlap executor on a grandMA2 console, driven by targets and areas
// Version : 1

function onUpdate() {
    if (area.isInside(target.position)) command("Go Executor " + params.executor);
}
