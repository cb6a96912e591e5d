// Tesmir contributors
// MIT License
// Name : Send Target position
// Category : EOS
// Description : Send the position of a target to an EOS console
// Version : 1

function onUpdate() {
    send("/eos/user/1/cmd", "Chan " + params.channel + " X " + target.position.x + " Y " + target.position.y);
}
