import QtQuick 2.15

// Shows and edits the HSV value of `color`, or its HSL lightness when `hsv` is false.
ColorHueSlider {
    id: control

    function withValue(level, alpha) {
        return hsv ? Qt.hsva(color.hsvHue, color.hsvSaturation, level, alpha)
            : Qt.hsla(color.hslHue, color.hslSaturation, level, alpha)
    }
    function getNewColor() { return withValue(value, color.a) }

    value: hsv ? color.hsvValue : color.hslLightness
    gradient: Gradient {
        GradientStop { position: 0.0; color: Qt.rgba(0, 0, 0, control.color.a) }
        GradientStop { position: 1.0; color: control.withValue(1, control.color.a) }
    }
}
