import QtQuick 2.15

// Shows and edits the hue of `color` (HSV or HSL): the owner writes getNewColor() back when the
// operator moves it.
GradientSlider {
    id: control

    property bool hsv: true

    function getNewColor() {
        return hsv ? Qt.hsva(value, color.hsvSaturation, color.hsvValue, color.a)
            : Qt.hsla(value, color.hslSaturation, color.hslLightness, color.a)
    }

    // A grey has no hue (-1): the lowest position.
    value: Math.max(0, hsv ? color.hsvHue : color.hslHue)
    backgroundColor: "white"
    rippleColor: "transparent"
    inlineBorderWidth: 0
    handleRadius: 4
    gradient: Gradient {
        GradientStop { position: 0.0; color: "#FF0000" }
        GradientStop { position: 0.167; color: "#FFFF00" }
        GradientStop { position: 0.333; color: "#00FF00" }
        GradientStop { position: 0.5; color: "#00FFFF" }
        GradientStop { position: 0.667; color: "#0000FF" }
        GradientStop { position: 0.833; color: "#FF00FF" }
        GradientStop { position: 1.0; color: "#FF0000" }
    }
}
