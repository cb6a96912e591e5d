import QtQuick 2.15

// Shows and edits one channel of `color`: red, green, blue or alpha, or the cyan, magenta or
// yellow ink that is the complement of red, green or blue.
ColorHueSlider {
    id: control

    // "r", "g", "b" or "a".
    property string channel: "r"
    // The slider's value is 1 - the channel.
    property bool complement: false

    function withChannel(level) {
        const channels = { r: color.r, g: color.g, b: color.b, a: color.a }
        channels[channel] = complement ? 1 - level : level
        return Qt.rgba(channels.r, channels.g, channels.b, channels.a)
    }
    function getNewColor() { return withChannel(value) }

    value: complement ? 1 - color[channel] : color[channel]
    gradient: Gradient {
        GradientStop { position: 0.0; color: control.withChannel(0) }
        GradientStop { position: 1.0; color: control.withChannel(1) }
    }
}
