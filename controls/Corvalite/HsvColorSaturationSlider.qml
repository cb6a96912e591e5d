import QtQuick 2.15

ColorSaturationSlider {
    hsv: true
}
