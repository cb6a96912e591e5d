import QtQuick 2.15

// Shows and edits the saturation of `color` (HSV or HSL).
ColorHueSlider {
    id: control

    function withSaturation(saturation, alpha) {
        return hsv ? Qt.hsva(color.hsvHue, saturation, color.hsvValue, alpha)
            : Qt.hsla(color.hslHue, saturation, color.hslLightness, alpha)
    }
    function getNewColor() { return withSaturation(value, color.a) }

    value: hsv ? color.hsvSaturation : color.hslSaturation
    gradient: Gradient {
        GradientStop { position: 0.0; color: Qt.rgba(1, 1, 1, control.color.a) }
        GradientStop { position: 1.0; color: control.withSaturation(1, control.color.a) }
    }
}
