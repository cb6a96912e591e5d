import QtQuick 2.15

ColorHueSlider {
    hsv: true
}
